// Offline and updates: after one visit the page loads, calculates and analyses with the server gone; a
// new site reaches a returning visitor on the next load. Each test serves its own copy of the site, so
// that it can stop the server or change the files.
import { expect, test } from "@playwright/test";
import { spawn } from "node:child_process";
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { MainWindow, VERSION } from "./zvenar.js";

const root = fileURLToPath(new URL("../..", import.meta.url));

test.use({ serviceWorkers: "allow" });

async function serveCopy() {
  const folder = mkdtempSync(join(tmpdir(), "zvenar-site-"));
  cpSync(join(root, "build/web"), folder, { recursive: true });
  const server = spawn(join(root, "tools/serve-web"), ["0", folder], { stdio: ["ignore", "pipe", "inherit"] });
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
    // A new release: another page text, and so another digest in the service worker.
    const index = join(site.folder, "index.html");
    writeFileSync(index, readFileSync(index, "utf8").replace(`<title>Звенар  ${VERSION}</title>`, "<title>Звенар  next</title>"));
    const worker = join(site.folder, "sw.js");
    writeFileSync(worker, readFileSync(worker, "utf8").replace(/const VERSION = "[0-9a-f]+"/, 'const VERSION = "0000000000000002"'));
    await page.reload();
    await expect(page).toHaveTitle("Звенар next");
    await expect.poll(() => page.evaluate(() => caches.keys())).toEqual(["zvenar-0000000000000002"]);
    expect(oldCaches).toHaveLength(1);
    expect(oldCaches[0]).not.toBe("zvenar-0000000000000002");
  } finally {
    await site.stop();
    site.remove();
  }
});
