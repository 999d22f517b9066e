// What a first visit to the web page costs, in one run of headless Chromium:
//   - the bytes the server sends for a first visit (every file the page and its service worker ask
//     for), raw and as gzip would send them;
//   - the time from navigation to the first result shown after a scripted calculation, next to the time
//     a blank page takes to fetch and instantiate the same .wasm file (its imports stubbed), the floor
//     that any page carrying this calculation has to pay;
//   - the floor the page's own markup and style sheets set: the same page with its scripts replaced by
//     the blank page's instantiation, which then writes a result. No script of the page can show a
//     result before that;
//   - the browser's first number format in a new page (where the page reads its decimal mark), which
//     the first result cannot do without: it costs the same in any page, and the blank page does not
//     pay it.
// Every page is loaded the same way, in turn, each in a fresh browser context (an empty cache), and
// the medians reported.
//
//   node bench/web_load.mjs [ROUNDS]          (tools/bench-web builds the page and runs this)
import { createServer } from "node:http";
import { readFileSync, statSync } from "node:fs";
import { createRequire } from "node:module";
import { extname, join, normalize } from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";

const root = fileURLToPath(new URL("..", import.meta.url));
const { chromium } = createRequire(join(root, "tests/web/package.json"))("@playwright/test");
const { chromiumLaunch } = await import(join(root, "tests/web/playwright.config.js"));
const site = process.env.ZVENAR_WEB_SITE ?? join(root, "build/web");
const rounds = Number(process.argv[2] ?? 15);

const TYPES = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css", ".wasm": "application/wasm",
  ".png": "image/png", ".jpg": "image/jpeg", ".svg": "image/svg+xml", ".webmanifest": "application/manifest+json",
};

// Fetches and instantiates the page's .wasm with every import a stub.
const INSTANTIATE = `const module = await WebAssembly.compileStreaming(fetch("zvenar-calc.wasm"));
const imports = {};
for (const { module: name, name: field, kind } of WebAssembly.Module.imports(module)) {
  imports[name] ??= {};
  imports[name][field] = kind === "function" ? () => 0
    : kind === "memory" ? new WebAssembly.Memory({ initial: 256 })
    : kind === "table" ? new WebAssembly.Table({ initial: 4096, element: "anyfunc" })
    : new WebAssembly.Global({ value: "i32", mutable: true }, 0);
}
await WebAssembly.instantiate(module, imports);`;

// The blank page: the instantiation, then the time noted; after that, apart, the first number format
// of the page's process.
const BLANK = `<!DOCTYPE html><html lang="en"><title>blank</title><script type="module">
${INSTANTIATE}
window.benchDone = performance.now();
const start = performance.now();
new Intl.NumberFormat().formatToParts(1.5);
window.numberFormatTime = performance.now() - start;
</script>`;

// The page with its scripts, module preloads and security policy (which would not allow an inline
// script) taken out, and the instantiation at the end of its body, writing a result where the page's
// calculation would as soon as it can: run as soon as the body is parsed, not waiting for the style
// sheets.
const FLOOR = readFileSync(join(site, "index.html"), "utf8")
  .replace(/<meta http-equiv="Content-Security-Policy"[^>]*>/, "")
  .replace(/<script\b[^>]*>[\s\S]*?<\/script>/g, "")
  .replace(/<link rel="modulepreload"[^>]*>/g, "")
  .replace("</body>", `<script type="module" async>
${INSTANTIATE}
document.querySelector("[data-element]").value = "1";
</script>
</body>`);

// A static server that counts what it sends.
let sent = new Map();
const server = createServer((request, response) => {
  const path = decodeURIComponent(new URL(request.url, "http://x").pathname);
  if (path === "/blank.html") {
    response.writeHead(200, { "Content-Type": TYPES[".html"] }).end(BLANK);
    return;
  }
  if (path === "/floor.html") {
    response.writeHead(200, { "Content-Type": TYPES[".html"] }).end(FLOOR);
    return;
  }
  const file = join(site, normalize(path.endsWith("/") ? `${path}index.html` : path));
  let body;
  try {
    if (!file.startsWith(site) || !statSync(file).isFile()) throw new Error();
    body = readFileSync(file);
  } catch {
    response.writeHead(404).end();
    return;
  }
  sent.set(path, body);
  response.writeHead(200, { "Content-Type": TYPES[extname(file)] ?? "application/octet-stream" }).end(body);
});
await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
const base = `http://127.0.0.1:${server.address().port}/`;

const browser = await chromium.launch(chromiumLaunch);

// Loads an address in a fresh context, every page alike, and resolves to the milliseconds from
// navigation to the first result written into a result field, or for the blank page to its own mark.
// The calculation is scripted inside the page once it is interactive (after every handler of
// DOMContentLoaded), so that no round trip of the test driver is counted.
async function load(address, settle = async () => {}) {
  const context = await browser.newContext({ locale: "en-US", serviceWorkers: "allow" });
  const page = await context.newPage();
  await page.addInitScript(() => {
    const value = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value");
    Object.defineProperty(HTMLInputElement.prototype, "value", {
      ...value,
      set(text) {
        if (text && this.dataset.element && window.benchDone === undefined) window.benchDone = performance.now();
        value.set.call(this, text);
      },
    });
    addEventListener("DOMContentLoaded", () => setTimeout(() => {
      const sheet = document.querySelector('[role="tabpanel"]');
      if (!sheet) return;
      sheet.querySelector('[data-quantity="frequency"]').value = "1000";
      sheet.querySelector('[data-quantity="resistance"]').value = "50";
      sheet.querySelector("button").click();
    }));
  });
  await page.goto(address);
  await page.waitForFunction(() => window.benchDone !== undefined);
  const time = await page.evaluate(() => window.benchDone);
  await settle(page);
  await context.close();
  return time;
}

// Let the service worker finish keeping its copy, so that its bytes are counted too.
const pageRun = () => load(base, (page) => page.evaluate(() => navigator.serviceWorker.ready));
const floorRun = () => load(`${base}floor.html`);
const numberFormatTimes = [];
const blankRun = () => load(`${base}blank.html`, async (page) => {
  await page.waitForFunction(() => window.numberFormatTime !== undefined);
  numberFormatTimes.push(await page.evaluate(() => window.numberFormatTime));
});

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
await pageRun(); // warm the browser process and the server alike, not measured
await blankRun();
await floorRun();
numberFormatTimes.length = 0;
const pageTimes = [];
const blankTimes = [];
const floorTimes = [];
let firstVisit;
for (let round = 0; round < rounds; ++round) {
  sent = new Map();
  pageTimes.push(await pageRun());
  firstVisit ??= sent;
  blankTimes.push(await blankRun());
  floorTimes.push(await floorRun());
}
await browser.close();
server.close();

const kib = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;
let raw = 0;
let gzip = 0;
console.log("first visit, file by file (raw, gzip -9):");
for (const [path, body] of [...firstVisit].sort()) {
  const packed = gzipSync(body, { level: 9 }).length;
  raw += body.length;
  gzip += packed;
  console.log(`  ${path.padEnd(24)} ${String(body.length).padStart(7)} ${String(packed).padStart(7)}`);
}
// 180 since the page carries the designer: its module (the analysis with the synthesis) is fetched by
// the service worker for the offline copy, so every first visit counts it.
console.log(`total: ${kib(raw)} raw, ${kib(gzip)} gzip (goal: at most 180 KiB gzip)`);
const pageMedian = median(pageTimes);
const blankMedian = median(blankTimes);
console.log(`navigation to first result: median ${pageMedian.toFixed(1)} ms over ${rounds} rounds`);
console.log(`blank page instantiating the same .wasm: median ${blankMedian.toFixed(1)} ms`);
console.log(`ratio: ${(pageMedian / blankMedian).toFixed(2)}`);
const floorMedian = median(floorTimes);
console.log(`the page's markup and style sheets with the blank page's instantiation, to its result: median ${floorMedian.toFixed(1)} ms`);
console.log(`floor ratio: ${(floorMedian / blankMedian).toFixed(2)} (what no script of the page can go below)`);
console.log(`the page against the floor: ${(pageMedian / floorMedian).toFixed(2)} (goal: at most 1.10)`);
const numberFormatMedian = median(numberFormatTimes);
console.log(`the browser's first number format in a new page: median ${numberFormatMedian.toFixed(1)} ms, ` +
            `${(numberFormatMedian / blankMedian).toFixed(2)} of the blank page (the page needs it for its decimal mark)`);
