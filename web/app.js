// The page's frame: binds the calculate buttons, the menu and the windows, shows every failure in the
// one error box, and keeps the address a link to the last calculated page (or design, designer.js).
import { browserDecimalSymbol, pageCalculation } from "./calculation.js";
import { openResponseWindow } from "./analysis.js";
import { bindWindow, openWindow, showError } from "./dialogs.js";
import { activateTabs } from "./tabs.js";

const field = (sheet, selector) => sheet.querySelector(selector);

function showResults(sheet, outcome) {
  outcome.texts.forEach((text, slot) => {
    const result = field(sheet, `[data-element="${outcome.elements[slot]}"]`);
    result.value = text;
    result.setSelectionRange(0, 0); // a long value shows from its first digit
    result.scrollLeft = 0;
  });
}

// Calculates a page as its «Рассчитать» does. Resolves to the page's design, { order, frequency,
// resistance }, or to null when the error box has shown why not.
async function calculate(button) {
  const sheet = button.closest('[role="tabpanel"]');
  const design = {
    order: Number(button.dataset.order),
    frequency: field(sheet, '[data-quantity="frequency"]').value,
    resistance: field(sheet, '[data-quantity="resistance"]').value,
  };
  let outcome;
  let link;
  try {
    const calculator = await pageCalculation;
    // Read at each calculation, as the desktop reads the regional settings again when they change.
    const mark = calculator.decimalMarkOf(browserDecimalSymbol());
    outcome = calculator.calculate(design.order, design.frequency, design.resistance, mark);
    if (outcome.message === undefined) {
      link = calculator.designLink(design.order, design.frequency, design.resistance);
    }
  } catch (error) {
    outcome = { message: String(error?.message ?? error) };
  }
  if (outcome.message !== undefined) {
    await showError(outcome.message);
    return null;
  }
  showResults(sheet, outcome);
  // The address is now a link to this design; replaced, so that Back leaves the page at once. After
  // the results: a new address takes the browser longer than the calculation. A browser that limits
  // how often a page may change its address keeps the old one; the results stand.
  try {
    history.replaceState(history.state, "", `#${link}`);
  } catch {
    // the link is a convenience: nothing to report
  }
  return design;
}

// The designer's script, loaded when it is first needed: the page's first result does not wait for it.
const designer = () => import("./designer.js");

// The page an address links to, opened with its texts and, when they calculate here, its results; or
// the designer with the design it links to. An address that is no link leaves the page as it is; a
// link whose texts do not calculate here (made with another decimal mark) shows them without results.
// Neither shows the error box.
async function openLinkedDesign() {
  const calculator = await pageCalculation;
  const fragment = location.hash;
  const design = calculator.readDesignLink(fragment);
  if (!design) {
    // Any other fragment may link to a design of the designer, whose module reads it.
    if (fragment.length > 1) designer().then((script) => script.openLinkedDesigner(fragment)).catch(() => {});
    return;
  }
  const button = document.querySelector(`button.calculate[data-order="${design.order}"]`);
  const sheet = button.closest('[role="tabpanel"]');
  tabs.select(document.getElementById(sheet.getAttribute("aria-labelledby")));
  field(sheet, '[data-quantity="frequency"]').value = design.frequency;
  field(sheet, '[data-quantity="resistance"]').value = design.resistance;
  const outcome = calculator.calculate(design.order, design.frequency, design.resistance,
                                       calculator.decimalMarkOf(browserDecimalSymbol()));
  if (outcome.message === undefined) showResults(sheet, outcome);
}

let tabs;

// The page's controls bound, once the document is parsed: this script is async, and may run before.
function start() {
  for (const button of document.querySelectorAll("button.calculate")) {
    button.addEventListener("click", () => calculate(button));
  }
  tabs = activateTabs(document.querySelector('[role="tablist"]'));
  for (const dialog of document.querySelectorAll("dialog")) {
    bindWindow(dialog);
  }
  document.getElementById("N3").addEventListener("click", () => openWindow(document.getElementById("Form3")));
  document.getElementById("N4").addEventListener("click", () => openWindow(document.getElementById("Form4")));
  // The response of the page in front, calculated first as «Рассчитать» would.
  document.getElementById("N6").addEventListener("click", async () => {
    const design = await calculate(document.querySelector('[role="tabpanel"]:not([hidden]) button.calculate'));
    if (design) await openResponseWindow(design);
  });
  document.getElementById("N7").addEventListener("click", () =>
    designer().then((script) => script.openDesigner(), (error) => showError(String(error?.message ?? error))));
  openLinkedDesign();
  addEventListener("hashchange", openLinkedDesign);
  // What was pressed before this ran (index.html.in kept it), pressed now, once each.
  const pressedEarly = window.pressedEarly ?? [];
  window.pressedEarly = null;
  for (const button of new Set(pressedEarly)) calculate(button);
}
if (document.readyState === "loading") addEventListener("DOMContentLoaded", start, { once: true });
else start();

// Offline use and installation: the service worker keeps a copy of the site, fetched once the page
// has loaded and the browser is idle, so that the copy does not slow the first visit.
if ("serviceWorker" in navigator && location.protocol !== "file:") {
  const whenIdle = window.requestIdleCallback ?? setTimeout;
  addEventListener("load", () => whenIdle(() => navigator.serviceWorker.register("sw.js").catch(() => {})));
}
