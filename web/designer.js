// The filter designer («Синтез фильтра»), opened from the menu or by a link to a design: the window
// design's fields, read as the desktop window reads them and designed by the same code (the designer's
// module, designer_entry.cpp), which also says which fields apply; the circuit, the plot and the
// elements of the design in force, and its files saved where the desktop copies them. «Рассчитать» or
// Enter in a field designs; a field that does not design shows the error box, and the design shown
// stays. The tolerance's band and yield follow from a worker (designer_band.js), as the window's run
// follows on a thread of its own: the plot is busy until they come. A new series or tolerance analyses
// the design in force again, as in the window; a new plot kind or size only draws again. The address
// links to the design shown.
import { analysisModule } from "./analysis_module.js";
import { browserDecimalSymbol, pageCalculation } from "./calculation.js";
import { openWindow, showError } from "./dialogs.js";
import { cell, plotSize, saveFile, showFigures, showSvg } from "./window_parts.js";

const dialog = document.getElementById("FilterDesignWindow");
const part = (name) => document.getElementById(`FilterDesignWindow-${name}`);
// The text fields in the order of DesignField (synthesis/design_form.h), as the window's form reads them.
const fields = ["OrderEdit", "StopbandEdit", "StopbandDbEdit", "CutoffEdit", "LowEdit", "HighEdit", "RippleEdit",
                "SourceEdit", "LoadEdit", "InductorQEdit", "CapacitorQEdit"].map(part);
const [orderField] = fields;
const approximation = part("ApproximationBox");
const type = part("TypeBox");
const findOrder = part("FindOrderBox");
const first = part("FirstBox");
const equalTerminations = part("EqualTerminationsBox");
const series = part("SeriesBox");
const tolerance = part("ToleranceEdit");
const plotKind = part("PlotKindBox");
const plot = part("Plot");
const schematic = part("Schematic");
const table = part("PartsTable");
const downloads = [...dialog.querySelectorAll("button.download")];
const figures = ["OrderUsedLabel", "StopbandUsedLabel", "DeviationLabel", "YieldLabel"].map(part);

let ready = null; // the designer's module, once the fields are prepared for it
let designed = null; // the design shown, as the module gave it
let inForce = null; // the series and the tolerance it was analysed with
let drawn = { width: 0, height: 0 };
let designedForm = null; // the form the design shown was made from
let bandWorker = null;
let bandRun = 0; // the latest run asked for: an earlier one's band is no longer the design's
let bandPending = false;

async function decimalMark() {
  return (await pageCalculation).decimalMarkOf(browserDecimalSymbol());
}

function form() {
  return {
    approximation: Number(approximation.value),
    type: Number(type.value),
    findOrder: findOrder.checked,
    first: Number(first.value),
    equalTerminations: equalTerminations.checked,
    fields: fields.map((field) => field.value),
    tolerance: tolerance.value,
    series: series.selectedOptions[0].textContent, // «нет», E6 ... E192: named as the window names it
  };
}

// The fields the form reads shown and the rest hidden with their labels, as the window does: the
// order's field stays but is disabled while the order is found (it shows the order found), and
// «Равные нагрузки» is disabled where it means nothing.
function showApplicableFields(designer) {
  designer.setForm(form());
  const applies = designer.applies();
  fields.forEach((field, index) => {
    if (field === orderField) field.disabled = !applies.fields[index];
    else field.closest(".form-row").hidden = !applies.fields[index];
  });
  equalTerminations.disabled = !applies.equalTerminations;
}

// The module, loaded once, with the fields' numbers of the window design (written with ".") in the
// page's decimal mark, as the window writes them in the user's.
function designerReady() {
  ready ??= (async () => {
    const designer = await analysisModule();
    const mark = await decimalMark();
    for (const field of [...fields, tolerance]) field.value = field.value.replaceAll(".", mark);
    showApplicableFields(designer);
    return designer;
  })().catch((error) => {
    ready = null;
    throw error;
  });
  return ready;
}

function showElements(elements) {
  table.tBodies[0].replaceChildren(...elements.map((element) => {
    const line = document.createElement("tr");
    line.append(cell("th", element.name), cell("td", element.value), cell("td", element.standard),
                cell("td", element.deviation));
    return line;
  }));
  // The standard values and their deviations only with a series.
  table.classList.toggle("designed-only", elements.every((element) => element.standard === ""));
  table.hidden = false;
}

function showPlot(picture, size) {
  if (showSvg(plot, picture.svg)) drawn = size;
}

function show(outcome, size) {
  showPlot(outcome, size);
  if (showSvg(schematic, outcome.schematicSvg)) {
    schematic.firstElementChild.setAttribute("aria-hidden", "true"); // the box is the image
    schematic.setAttribute("aria-label", outcome.schematicName);
    part("Schematic-description").textContent = outcome.schematicDescription;
  }
  if (orderField.disabled) orderField.value = outcome.order; // the order found, to start from
  const [orderUsed, stopbandUsed, deviation, maskYield] = figures;
  showFigures(orderUsed, outcome.order);
  showFigures(stopbandUsed, outcome.stopband);
  showFigures(deviation, outcome.deviation);
  showFigures(maskYield, outcome.tolerance, outcome.maskYield);
  orderUsed.hidden = false;
  stopbandUsed.hidden = outcome.stopband === "";
  deviation.hidden = false;
  maskYield.hidden = outcome.maskYield === "";
  showElements(outcome.elements);
  for (const button of downloads) button.disabled = false;
  designed = outcome;
  inForce = { series: series.value, tolerance: tolerance.value };
  plot.setAttribute("aria-busy", "true"); // until its band comes
}

function newBandWorker() {
  const worker = new Worker(new URL("./designer_band.js", import.meta.url), { type: "module" });
  worker.addEventListener("message", ({ data }) => takeBand(data));
  worker.addEventListener("error", () => { // without the band, as the window without its run
    bandWorker = null;
    bandPending = false;
    plot.removeAttribute("aria-busy");
  });
  return worker;
}

// The tolerance run of the design just made, of its form with the series and the tolerance of the
// fields, started before the page shows the design so that the worker runs it meanwhile. A run still
// going is of a design no longer shown: its worker is stopped, not waited for.
function startBand(bandForm, mark, seriesTolerance) {
  if (bandPending) {
    bandWorker.terminate();
    bandWorker = null;
  }
  bandWorker ??= newBandWorker();
  bandPending = true;
  bandWorker.postMessage({ run: ++bandRun, form: { ...bandForm, series: form().series, tolerance: tolerance.value },
                           decimalMark: mark, seriesTolerance });
}

// The band and the yield come: the plot and the figures again, the rest as it is.
async function takeBand({ run, numbers }) {
  if (run !== bandRun) return;
  bandPending = false;
  const designer = await designerReady();
  const mark = await decimalMark();
  if (run !== bandRun) return;
  plot.removeAttribute("aria-busy");
  const size = plotSize(plot);
  const outcome = numbers && designer.takeBand(numbers, mark, Number(plotKind.value), size.width, size.height);
  if (!outcome) return;
  showPlot(outcome, size);
  showFigures(figures[3], outcome.tolerance, outcome.maskYield);
  figures[3].hidden = outcome.maskYield === "";
  designed = outcome;
}

// The address is now a link to the design shown, replaced as the pages' link is.
function writeLink(designer) {
  try {
    history.replaceState(history.state, "", `#${designer.designLink(Number(plotKind.value))}`);
  } catch {
    // the link is a convenience: nothing to report
  }
}

// Designs the form and shows it. Resolves to whether it did; when it did not, the error box has shown
// why (unless quiet) and the design shown stays.
async function calculate({ quiet = false } = {}) {
  const designer = await designerReady();
  const designing = form();
  designer.setForm(designing);
  const size = plotSize(plot);
  const mark = await decimalMark();
  const outcome = designer.design(mark, Number(plotKind.value), size.width, size.height);
  if (outcome.message !== undefined) {
    if (!quiet) await showError(outcome.message);
    return false;
  }
  designedForm = designing;
  startBand(designing, mark, false);
  show(outcome, size);
  writeLink(designer);
  return true;
}

// The design in force analysed again with the series and the tolerance shown (with seriesTolerance,
// the series' own). An option the analysis cannot take shows the error box, and the options show
// again what the design shown was analysed with.
async function reanalyse(seriesTolerance) {
  if (!designed) return;
  const designer = await designerReady();
  designer.setForm(form());
  const size = plotSize(plot);
  const mark = await decimalMark();
  const outcome = designer.reanalyse(mark, Number(plotKind.value), size.width, size.height, seriesTolerance);
  if (outcome.message !== undefined) {
    ({ series: series.value, tolerance: tolerance.value } = inForce);
    await showError(outcome.message);
    return;
  }
  if (seriesTolerance) tolerance.value = outcome.tolerance;
  startBand(designedForm, mark, seriesTolerance);
  show(outcome, size);
  writeLink(designer);
}

async function redraw() {
  const size = plotSize(plot);
  if (!designed || !dialog.open || (size.width === drawn.width && size.height === drawn.height)) return;
  const designer = await designerReady();
  showPlot(designer.designPlot(Number(plotKind.value), size.width, size.height, await decimalMark()), size);
}

// Saves a file of the design in force, written now.
async function download(button) {
  const extension = button.dataset.extension;
  const file = (await designerReady()).designFile(extension);
  if (file.message !== undefined) await showError(file.message);
  else saveFile(file.content, extension, `zvenar-design-order${designed.order}`);
}

// Opens the window, the first time with the design of its fields calculated.
export async function openDesigner() {
  try {
    await designerReady();
  } catch (error) {
    await showError(String(error?.message ?? error)); // the module did not load
    return;
  }
  openWindow(dialog, approximation);
  if (designed) redraw();
  else await calculate();
}

// Opens the window with the design a fragment links to, calculated, and resolves to true; for a
// fragment that is no such link, resolves to false and opens nothing. A link whose texts do not
// design here (typed with another decimal mark) shows them without a design and without the error box.
export async function openLinkedDesigner(fragment) {
  const designer = await designerReady();
  const link = designer.readDesignLink(fragment);
  if (!link) return false;
  approximation.value = String(link.approximation);
  type.value = String(link.type);
  findOrder.checked = link.findOrder;
  first.value = String(link.first);
  equalTerminations.checked = link.equalTerminations;
  plotKind.value = String(link.plot);
  series.value = [...series.options].find((option) => option.textContent === link.series)?.value ?? "0";
  tolerance.value = link.tolerance;
  showApplicableFields(designer);
  const applies = designer.applies();
  fields.forEach((field, index) => {
    if (applies.fields[index]) field.value = link.fields[index];
  });
  showApplicableFields(designer); // the order's text may say whether «Равные нагрузки» applies
  if (!dialog.open) openWindow(dialog, approximation);
  await calculate({ quiet: true });
  return true;
}

part("CalculateButton").addEventListener("click", () => calculate());
for (const field of fields) {
  field.addEventListener("keydown", (event) => {
    if (event.key !== "Enter" || event.isComposing) return;
    event.preventDefault();
    calculate();
  });
}
for (const choice of [approximation, type, findOrder, orderField]) {
  choice.addEventListener(choice === orderField ? "input" : "change", async () =>
    showApplicableFields(await designerReady()));
}
series.addEventListener("change", () => reanalyse(true));
tolerance.addEventListener("change", () => {
  if (inForce && tolerance.value !== inForce.tolerance) reanalyse(false);
});
plotKind.addEventListener("change", async () => {
  drawn = { width: 0, height: 0 };
  await redraw();
  if (designed) writeLink(await designerReady());
});
for (const label of figures) label.hidden = true; // until there is a design
for (const button of downloads) {
  button.disabled = true; // until there is a design
  button.addEventListener("click", () => download(button));
}
new ResizeObserver(redraw).observe(plot);
