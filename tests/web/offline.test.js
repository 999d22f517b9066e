// Offline and updates: after one visit the page loads, calculates, analyses and designs with the server
// gone (the modules of the analysis and the designer, which no page of the first visit loaded, too); a
// new site reaches a returning visitor on the next load, and the offline copy becomes the new site's
// files, every one. Each test serves its own copy of the site, so that it can stop the server or change
// the files.
import { expect, test } from "@playwright/test";
import { spawn } from "node:child_process";
import { createHash } from "node:crypto";
import { appendFileSync, cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, utimesSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { extname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { DesignerWindow, MainWindow, VERSION } from "./zvenar.js";

const root = fileURLToPath(new URL("../..", import.meta.url));

test.use({ serviceWorkers: "allow" });

// serveOptions: tools/serve-web's, e.g. how long a browser may keep the files.
async function serveCopy(serveOptions = []) {
  const folder = mkdtempSync(join(tmpdir(), "zvenar-site-"));
  cpSync(join(root, "build/web"), folder, { recursive: true });
  const server = spawn(join(root, "tools/serve-web"), [...serveOptions, "0", folder],
                       { stdio: ["ignore", "pipe", "inherit"] });
  const url = await new Promise((resolve, reject) => {
    server.stdout.once("data", (data) => resolve(String(data).trim()));
    server.once("exit", (code) => reject(new Error(`serve-web ended with ${code}`)));
  });
  const stop = async () => {
    if (server.exitCode === null && server.signalCode === null) {
      server.kill();
      await new Promise((resolve) => server.once("exit", resolve));
    }
  };
  return { folder, url, stop, remove: () => rmSync(folder, { recursive: true, force: true }) };
}

async function visitUntilKept(page, url) {
  await page.goto(url);
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((resolve) => navigator.serviceWorker.addEventListener("controllerchange", resolve));
    }
  });
}

// A new release in place of the old one: another page text, and so another digest in the service
// worker. Returns the name of the new site's offline copy.
function publishNext(folder) {
  const index = join(folder, "index.html");
  writeFileSync(index, readFileSync(index, "utf8").replace(`<title>Звенар  ${VERSION}</title>`, "<title>Звенар  next</title>"));
  const worker = join(folder, "sw.js");
  writeFileSync(worker, readFileSync(worker, "utf8").replace(/const VERSION = "[0-9a-f]+"/, 'const VERSION = "0000000000000002"'));
  // Released later than the first visit, as any real release is: the server answers the browser's
  // "changed since?" by the files' times to the second, and the test may change them within the
  // second the first visit fetched them.
  const later = new Date(Date.now() + 2000);
  for (const name of readdirSync(folder)) utimesSync(join(folder, name), later, later);
  return "zvenar-0000000000000002";
}

// Until the new site's worker has taken over: its copy is then the only one. It fetches the whole site
// before it does, which takes seconds on a busy machine (up to 4.5 s seen at a load average of 9).
async function untilOnlyCopy(page, name) {
  await expect.poll(() => page.evaluate(() => caches.keys()), { timeout: 30_000 }).toEqual([name]);
}

// The SHA-256 of every file of the site folder but the service worker, by name.
function siteDigests(folder) {
  return Object.fromEntries(readdirSync(folder).filter((name) => name !== "sw.js")
    .map((name) => [name, createHash("sha256").update(readFileSync(join(folder, name))).digest("hex")]));
}

// The SHA-256 of every file in the page's offline copies, by name ("./" is index.html).
function keptDigests(page) {
  return page.evaluate(async () => {
    const digests = {};
    for (const name of await caches.keys()) {
      const cache = await caches.open(name);
      for (const request of await cache.keys()) {
        const bytes = await (await cache.match(request)).arrayBuffer();
        const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
        digests[new URL(request.url).pathname.slice(1) || "index.html"] =
          Array.from(digest, (byte) => byte.toString(16).padStart(2, "0")).join("");
      }
    }
    return digests;
  });
}

test("after one visit the page works with the network gone", async ({ page }) => {
  const site = await serveCopy();
  try {
    await visitUntilKept(page, site.url);
    await site.stop();
    await page.reload();
    const window = new MainWindow(page);
    await window.calculate(4, "1000", "50");
    await expect.poll(() => window.resultValues(4)).toEqual(
      ["15.0087537800414", "7.50437689002069", "5.06445965303199", "1.12685023078147"]);
    await page.getByRole("button", { name: "Характеристика" }).click();
    const response = page.getByRole("dialog", { name: "Характеристика фильтра" });
    await expect(response.getByRole("img")).toBeVisible();
    await page.keyboard.press("Escape");
    const designer = new DesignerWindow(page);
    await designer.open();
    await expect(designer.plot()).toBeVisible();
    await page.keyboard.press("Escape");
    await page.getByRole("button", { name: "Справка" }).click();
    await expect(page.getByRole("dialog", { name: "Справка" })).toBeVisible();
    // The page is kept once, as "./", and opens by its other address too.
    await page.goto(`${site.url}index.html`);
    await expect(page).toHaveTitle(`Звенар ${VERSION}`);
  } finally {
    await site.stop();
    site.remove();
  }
});

test("an updated site shows on the next load, and the old copy goes", async ({ page }) => {
  const site = await serveCopy();
  try {
    await visitUntilKept(page, site.url);
    const oldCaches = await page.evaluate(() => caches.keys());
    const next = publishNext(site.folder);
    await page.reload();
    await expect(page).toHaveTitle("Звенар next");
    await untilOnlyCopy(page, next);
    expect(oldCaches).toHaveLength(1);
    expect(oldCaches[0]).not.toBe(next);
  } finally {
    await site.stop();
    site.remove();
  }
});

test("an update from a host that lets files be kept a year leaves no old file in the copy", async ({ page }) => {
  const site = await serveCopy(["--max-age", "31536000"]);
  try {
    // The first visit leaves every file of the site in the browser's HTTP cache, fresh for a year.
    await visitUntilKept(page, site.url);
    const old = siteDigests(site.folder);
    // The new release redraws every picture, those of the pages not shown yet too, and the icon: here
    // the same pictures with bytes after their end, which decoders pass over.
    const redrawn = readdirSync(site.folder).filter((name) => [".png", ".jpg", ".svg"].includes(extname(name)));
    for (const name of redrawn) {
      appendFileSync(join(site.folder, name), extname(name) === ".svg" ? "<!-- redrawn -->\n" : "redrawn");
    }
    const next = publishNext(site.folder);
    // Every file but the icon only installing shows, which the browser fetches as it installs.
    const fresh = siteDigests(site.folder);
    delete fresh["zvenar-512.png"];
    expect(redrawn).toEqual(expect.arrayContaining(["page2.svg", "page4.svg", "zvenar.svg", "zvenar-512.png"]));

    await page.reload();
    await expect(page).toHaveTitle("Звенар next");
    await untilOnlyCopy(page, next);
    // Each file of either, as the new site's, the old site's, neither or missing from the copy.
    const kept = await keptDigests(page);
    const state = (name) => (!(name in kept) ? "missing" : kept[name] === fresh[name] ? "new"
                             : kept[name] === old[name] ? "old" : "neither");
    expect(Object.fromEntries(Object.keys({ ...fresh, ...kept }).map((name) => [name, state(name)])))
      .toEqual(Object.fromEntries(Object.keys(fresh).map((name) => [name, "new"])));
  } finally {
    await site.stop();
    site.remove();
  }
});
