// How long the page takes to recompute the filter's analysis, in one run of headless Chromium: the
// analysis module's own analyse() (the WebAssembly entry, its texts in and out) for the default plot,
// 201 points with the 1,000-sample tolerance band, the median of CALLS calls after 10 to warm up, each
// timed inside the page so that no round trip of the test driver is counted.
//
//   node bench/web_analysis.mjs [CALLS]          (tools/bench-web builds the page and runs this)
import { createServer } from "node:http";
import { readFileSync, statSync } from "node:fs";
import { createRequire } from "node:module";
import { extname, join, normalize } from "node:path";
import { fileURLToPath } from "node:url";

const root = fileURLToPath(new URL("..", import.meta.url));
const { chromium } = createRequire(join(root, "tests/web/package.json"))("@playwright/test");
const { chromiumLaunch } = await import(join(root, "tests/web/playwright.config.js"));
const site = process.env.ZVENAR_WEB_SITE ?? join(root, "build/web");
const calls = Math.max(Number(process.argv[2] ?? 31), 1);
// The goal: a recomputation within one frame at 60 frames a second.
const GOAL_MS = 16;
const WARM_UP = 10;

const TYPES = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm" };
const server = createServer((request, response) => {
  const path = decodeURIComponent(new URL(request.url, "http://x").pathname);
  const file = join(site, normalize(path.endsWith("/") ? `${path}index.html` : path));
  try {
    if (!file.startsWith(site) || !statSync(file).isFile()) throw new Error();
    response.writeHead(200, { "Content-Type": TYPES[extname(file)] ?? "application/octet-stream" })
      .end(readFileSync(file));
  } catch {
    response.writeHead(404).end();
  }
});
await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));

const browser = await chromium.launch(chromiumLaunch);
const page = await browser.newPage();
await page.goto(`http://127.0.0.1:${server.address().port}/`);
//   name                          order  series
const CASES = [["order 4, no series", 4, "нет"], ["order 4, E24", 4, "E24"], ["order 1, no series", 1, "нет"]];
const results = await page.evaluate(async ({ cases, count, WARM_UP }) => {
  const { analysisModule } = await import("./analysis_module.js");
  const analysis = await analysisModule();
  const times = {};
  for (const [name, order, series] of cases) {
    const options = { source: "0", tolerance: "", series, kind: 0, width: 640, height: 360 };
    const design = { order, frequency: "1000", resistance: "50" }; // the page's, which the analysis calculates
    const run = () => {
      const outcome = analysis.analyse(design, ".", options);
      if (outcome.message !== undefined) throw new Error(outcome.message);
    };
    for (let call = 0; call < WARM_UP; ++call) run(); // until the engine has optimised the hot code
    const each = [];
    for (let call = 0; call < count; ++call) {
      const start = performance.now();
      run();
      each.push(performance.now() - start);
    }
    times[name] = each;
  }
  return times;
}, { cases: CASES, count: calls, WARM_UP });
await browser.close();
server.close();

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
console.log(`analysis recomputed in the page (201 points, 1,000 samples), median of ${calls} calls:`);
for (const [name, times] of Object.entries(results)) {
  console.log(`  ${name.padEnd(20)} ${median(times).toFixed(1)} ms (goal: at most ${GOAL_MS} ms)`);
}
