// How long the page's designer takes for designs of order 20 (and, beside them, the dialog's own
// elliptic low-pass of order 5), in one run of headless Chromium, two ways, each the median of CALLS
// calls after 10 to warm up, timed inside the page so that no round trip of the test driver is
// counted:
//   - the designer module's entries (WebAssembly, their texts in and out): design(), the design with
//     its self-check, its analysis at 201 points, its figures, and its plot and schematic drawn as
//     SVG; then band(), the 1,000-sample tolerance run with the mask's yield, which the page runs in
//     a worker, and takeBand(), the design shown again with it;
//   - «Рассчитать» in the open dialog until the page has laid out the design (the fields read, the
//     pictures and the table put into the page, its style and layout worked out), and until it has
//     laid it out again with the band and the yield from the worker.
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
  let shownTimes = [];
  for (const [name, approximation, type, equalTerminations, fields, series] of cases) {
    const form = { approximation, type, findOrder: false, first: 0, equalTerminations, fields, tolerance: "5", series };
    const module = await timed(() => {
      designer.setForm(form);
      const outcome = designer.design(".", 0, 640, 400);
      if (outcome.message !== undefined) throw new Error(outcome.message);
    });
    const band = await timed(() => {
      designer.setForm(form);
      if (!designer.takeBand(designer.band(".", false), ".", 0, 640, 400)) throw new Error("no band");
    });

    // The same in the dialog, its fields set as a user would have them.
    part("ApproximationBox").value = String(approximation);
    part("TypeBox").value = String(type);
    part("EqualTerminationsBox").checked = equalTerminations;
    part("SeriesBox").value = [...part("SeriesBox").options].find((option) => option.textContent === series).value;
    FIELDS.forEach((field, index) => { part(field).value = fields[index]; });
    shownTimes = [];
    const rows = part("PartsTable").tBodies[0];
    const plot = part("Plot");
    let shown = 0;
    const dialog = await timed(() => new Promise((resolve) => {
      const start = performance.now();
      // Once the design has replaced the table's rows, the last of what it shows, the page's layout;
      // once the worker's band has come (the plot no longer busy) and is shown, the layout again.
      const designed = new MutationObserver(() => {
        designed.disconnect();
        document.body.getBoundingClientRect();
        shown = performance.now() - start;
      });
      const banded = new MutationObserver(() => {
        if (plot.hasAttribute("aria-busy")) return;
        banded.disconnect();
        resolve(document.body.getBoundingClientRect());
      });
      designed.observe(rows, { childList: true });
      banded.observe(plot, { attributes: true, attributeFilter: ["aria-busy"] });
      part("CalculateButton").click();
    }).then(() => { shownTimes.push(shown); }));
    times[name] = { module, band, shown: median(shownTimes.slice(WARM_UP)), dialog, elements: rows.rows.length };
  }
  return times;
}, { cases: CASES, count: calls, WARM_UP });
await browser.close();
server.close();

console.log(`a design in the page (201 points, plot and schematic; then the 1,000-sample band), median of ${calls} ` +
            `calls (goal: at most ${GOAL_MS} ms for the design with its band):`);
for (const [name, { module, band, shown, dialog, elements }] of Object.entries(results)) {
  console.log(`  ${name} (${elements} elements):\n    in the module ${module.toFixed(1)} ms, the band ${band.toFixed(1)} ms ` +
              `more;\n    in the dialog ${shown.toFixed(1)} ms to the design shown, ${dialog.toFixed(1)} ms to its band shown`);
}
