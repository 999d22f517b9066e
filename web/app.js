// The page's frame: binds the calculate buttons, the menu and the windows, and shows every failure in
// the one error box.
import { browserDecimalSymbol, pageCalculation } from "./calculation.js";
import { bindWindow, openWindow, showError } from "./dialogs.js";
import { activateTabs } from "./tabs.js";

async function calculate(button) {
  const sheet = button.closest('[role="tabpanel"]');
  const field = (selector) => sheet.querySelector(selector);
  let outcome;
  try {
    const calculator = await pageCalculation;
    // Read at each calculation, as the desktop reads the regional settings again when they change.
    const mark = calculator.decimalMarkOf(browserDecimalSymbol());
    outcome = calculator.calculate(Number(button.dataset.order), field('[data-quantity="frequency"]').value,
                                   field('[data-quantity="resistance"]').value, mark);
  } catch (error) {
    outcome = { message: String(error?.message ?? error) };
  }
  if (outcome.message !== undefined) {
    await showError(outcome.message);
    return;
  }
  outcome.texts.forEach((text, slot) => {
    const result = field(`[data-element="${outcome.elements[slot]}"]`);
    result.value = text;
    result.setSelectionRange(0, 0); // a long value shows from its first digit
    result.scrollLeft = 0;
  });
}

for (const button of document.querySelectorAll("button.calculate")) {
  button.addEventListener("click", () => calculate(button));
}
activateTabs(document.querySelector('[role="tablist"]'));
for (const dialog of document.querySelectorAll("dialog")) {
  bindWindow(dialog);
}
document.getElementById("N3").addEventListener("click", () => openWindow(document.getElementById("Form3")));
document.getElementById("N4").addEventListener("click", () => openWindow(document.getElementById("Form4")));

// Offline use and installation: the service worker keeps a copy of the site, fetched once the page
// has loaded so that the copy does not slow the first visit.
if ("serviceWorker" in navigator && location.protocol !== "file:") {
  addEventListener("load", () => navigator.serviceWorker.register("sw.js").catch(() => {}));
}
