// How long the page's designer takes for designs of order 20 (and, beside them, the dialog's own
// elliptic low-pass of order 5), in one run of headless Chromium, two ways, each the median of CALLS
// calls after 10 to warm up, timed inside the page so that no round trip of the test driver is
// counted:
//   - the designer module's design() (the WebAssembly entry, its texts in and out): the design with
//     its self-check, its analysis (201 points, the 1,000-sample tolerance band with the mask's
//     yield), its figures, and its plot and schematic drawn as SVG;
//   - «Рассчитать» in the open dialog until the page has laid out what it shows: the same, and the
//     fields read, the pictures and the table put into the page, and its style and layout worked out.
//
//   node bench/web_designer.mjs [CALLS]          (tools/bench-web builds the page and runs this)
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
// The goal: a design computed and drawn within one frame at 60 frames a second.
const GOAL_MS = 16;
const WARM_UP = 10;

const TYPES = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
                ".css": "text/css" };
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

// The designs, as the dialog's lists (indices in the window design's) and fields (DesignField's
// order: order, stop band's edge and attenuation, cutoff, low, high, ripple, source, load, Qs) take
// them, and the series.
//   name                                                     approximation type  equal   fields                                                  series
const CASES = [
  ["elliptic band-pass, 0.1 dB, 80 dB, equal terminations", 5, 2, true, ["20", "", "80", "", "900", "1100", "0.1", "50", "50", "", ""], "нет"],
  ["Chebyshev low-pass, 0.5 dB, E24", 1, 0, true, ["20", "", "", "1000", "", "", "0.5", "50", "50", "", ""], "E24"],
  ["Butterworth low-pass", 0, 0, false, ["20", "", "", "1000", "", "", "", "50", "50", "", ""], "нет"],
  ["beside them: elliptic low-pass of order 5, 0.1 dB, 60 dB", 5, 0, false, ["5", "", "60", "1000", "", "", "0.1", "50", "50", "", ""], "нет"],
];

const browser = await chromium.launch(chromiumLaunch);
const page = await browser.newPage({ viewport: { width: 1280, height: 800 }, locale: "en-US" });
await page.goto(`http://127.0.0.1:${server.address().port}/`);
await page.getByRole("button", { name: "Синтез фильтра" }).click();
await page.getByRole("table", { name: "Элементы фильтра" }).waitFor();
const results = await page.evaluate(async ({ cases, count, WARM_UP }) => {
  const { analysisModule } = await import("./analysis_module.js");
  const designer = await analysisModule();
  const part = (name) => document.getElementById(`FilterDesignWindow-${name}`);
  const FIELDS = ["OrderEdit", "StopbandEdit", "StopbandDbEdit", "CutoffEdit", "LowEdit", "HighEdit", "RippleEdit",
                  "SourceEdit", "LoadEdit", "InductorQEdit", "CapacitorQEdit"];
  const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
  async function timed(run) {
    for (let call = 0; call < WARM_UP; ++call) await run(); // until the engine has optimised the hot code
    const each = [];
    for (let call = 0; call < count; ++call) {
      const start = performance.now();
      await run();
      each.push(performance.now() - start);
    }
    return median(each);
  }
  const times = {};
  for (const [name, approximation, type, equalTerminations, fields, series] of cases) {
    const form = { approximation, type, findOrder: false, first: 0, equalTerminations, fields, tolerance: "5", series };
    const module = await timed(() => {
      designer.setForm(form);
      const outcome = designer.design(".", 0, 640, 400);
      if (outcome.message !== undefined) throw new Error(outcome.message);
    });

    // The same in the dialog, its fields set as a user would have them.
    part("ApproximationBox").value = String(approximation);
    part("TypeBox").value = String(type);
    part("EqualTerminationsBox").checked = equalTerminations;
    part("SeriesBox").value = [...part("SeriesBox").options].find((option) => option.textContent === series).value;
    FIELDS.forEach((field, index) => { part(field).value = fields[index]; });
    const rows = part("PartsTable").tBodies[0];
    const dialog = await timed(() => new Promise((resolve) => {
      // Once the design has replaced the table's rows, the last of what it shows, the page's layout.
      const observer = new MutationObserver(() => {
        observer.disconnect();
        resolve(document.body.getBoundingClientRect());
      });
      observer.observe(rows, { childList: true });
      part("CalculateButton").click();
    }));
    times[name] = { module, dialog, elements: rows.rows.length };
  }
  return times;
}, { cases: CASES, count: calls, WARM_UP });
await browser.close();
server.close();

console.log(`a design in the page (201 points, 1,000 samples, plot and schematic), median of ${calls} calls:`);
for (const [name, { module, dialog, elements }] of Object.entries(results)) {
  console.log(`  ${name.padEnd(56)} ${module.toFixed(1)} ms in the module, ${dialog.toFixed(1)} ms in the dialog ` +
              `(${elements} elements; goal: at most ${GOAL_MS} ms)`);
}
