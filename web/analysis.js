// The filter's response window («Характеристика фильтра»): the analysis of the page in front, opened
// from the menu once that page has calculated. Its texts are the window design's, filled in with the
// figures the analysis writes; the plot is the analysis's own SVG; the netlist and the response are
// saved as files where the desktop copies them. A change of an option analyses again (a new plot
// kind or a new size only draws again), and an option the analysis cannot take shows the error box
// and leaves the window as it was.
import { analysisModule } from "./analysis_module.js";
import { browserDecimalSymbol, pageCalculation } from "./calculation.js";
import { openWindow, showError } from "./dialogs.js";
import { cell, filled, plotSize, saveFile, showFigures, showSvg } from "./window_parts.js";

const dialog = document.getElementById("FilterResponseWindow");
const part = (name) => document.getElementById(`FilterResponseWindow-${name}`);
const plot = part("Plot");
const plotKind = part("PlotKindBox");
const source = part("SourceEdit");
const series = part("SeriesBox");
const tolerance = part("ToleranceEdit");
const table = part("PartsTable");

let design = null; // the page analysed: { order, frequency, resistance }
let inForce = null; // the options' values the figures shown were made with
let drawn = { width: 0, height: 0 };

async function decimalMark() {
  return (await pageCalculation).decimalMarkOf(browserDecimalSymbol());
}

function showPlot(outcome, size) {
  if (showSvg(plot, outcome.svg)) drawn = size;
}

// The parts' table as shown, its header first, tab-separated: as the desktop copies it.
function tableText() {
  return [...table.rows].map((row) => [...row.cells].map((cell) => cell.textContent).join("\t") + "\n").join("");
}

// Saves a file of the analysis shown, written now (see zvenar_files).
async function download(button) {
  const extension = button.dataset.extension;
  let content = tableText();
  if (extension !== "tsv") {
    const files = (await analysisModule()).files();
    content = extension === "cir" ? files.netlist : files.csv;
  }
  saveFile(content, extension, `zvenar-order${design.order}`);
}

function showPartsTable(parts) {
  table.tBodies[0].replaceChildren(...parts.map((row) => {
    const line = document.createElement("tr");
    const unit = row.element.startsWith("L") ? table.dataset.inductor : table.dataset.capacitor;
    line.append(cell("th", filled(unit, row.element)), cell("td", row.designed), cell("td", row.standard),
                cell("td", row.deviation));
    return line;
  }));
  table.hidden = parts.length === 0;
  part("TableButton").disabled = table.hidden; // a table only with a series
}

function show(outcome, size) {
  showPlot(outcome, size);
  showFigures(part("DesignLabel"), String(design.order), outcome.frequency, outcome.load);
  showFigures(part("CutoffLabel"), outcome.cutoff);
  showFigures(part("StandardCutoffLabel"), outcome.standardCutoff);
  part("StandardCutoffLabel").hidden = outcome.standardCutoff === "";
  showFigures(part("AttenuationLabel"), outcome.frequency, outcome.attenuation);
  showFigures(part("SpreadLabel"), outcome.tolerance, outcome.cutoffLow, outcome.cutoffHigh);
  showPartsTable(outcome.parts);
}

// Analyses a design with the window's options and shows it. Resolves to the analysis, or to null when
// the error box has shown why not and the window is as it was.
async function analyse(page) {
  let outcome;
  const size = plotSize(plot);
  try {
    outcome = (await analysisModule()).analyse(page, await decimalMark(), {
      source: source.value,
      tolerance: tolerance.value,
      series: series.selectedOptions[0].textContent, // «нет», E6 ... E192: named as the window names it
      kind: Number(plotKind.value),
      ...size,
    });
  } catch (error) {
    outcome = { message: String(error?.message ?? error) }; // the module did not load
  }
  if (outcome.message !== undefined) {
    // The options show again what the figures shown were made with: nothing saved may describe
    // other values than the fields show.
    if (inForce) ({ source: source.value, series: series.value, tolerance: tolerance.value } = inForce);
    await showError(outcome.message);
    return null;
  }
  if (tolerance.value === "") tolerance.value = outcome.tolerance; // the series' own
  design = page;
  inForce = { source: source.value, series: series.value, tolerance: tolerance.value };
  show(outcome, size);
  return outcome;
}

async function redraw() {
  const size = plotSize(plot);
  if (!design || !dialog.open || (size.width === drawn.width && size.height === drawn.height)) return;
  const analysis = await analysisModule();
  showPlot(analysis.plot(Number(plotKind.value), size.width, size.height, await decimalMark()), size);
}

// Opens the window for a page's design, which has just calculated. When the analysis fails, the error
// box shows why and the window stays closed.
export async function openResponseWindow(page) {
  if (await analyse(page)) {
    openWindow(dialog, plotKind);
    redraw(); // at the size the open window gives the plot
  }
}

plotKind.addEventListener("change", () => {
  drawn = { width: 0, height: 0 };
  redraw();
});
series.addEventListener("change", () => {
  tolerance.value = ""; // the series' own, which the analysis then writes into the field
  analyse(design);
});
for (const field of [source, tolerance]) {
  field.addEventListener("change", () => analyse(design));
}
for (const button of dialog.querySelectorAll("button.download")) {
  button.addEventListener("click", () => download(button));
}
new ResizeObserver(redraw).observe(plot);
