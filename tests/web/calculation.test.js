// Every page gives the desktop's digits, with the decimal mark of the browser's language.
import { expect, test } from "@playwright/test";
import { MainWindow } from "./zvenar.js";

// Results in the page's rows, top to bottom (page 3 shows L1, L2, C1; page 4 L1, L2, C1, C2).
//   order  frequency   resistance  results
const CASES = [
  [1, "1000", "50", ["7.95798185580137"]],
  [2, "1000", "50", ["15.9159637116027", "1.59159637116027"]],
  [3, "1000", "50", ["11.9369727837021", "3.97899092790068", "4.24319592551329"]],
  [4, "1000", "50", ["15.0087537800414", "7.50437689002069", "5.06445965303199", "1.12685023078147"]],
  [1, "50", "4", ["12.7327709692822"]],
  [3, "50", "4", ["19.0991564539233", "6.3663854846411", "1060.79898137832"]], // L2 differs in doubles
  [2, "1e6", "0.5", ["0.000159159637116027", "0.159159637116027"]], // fixed notation below 0.001
  [4, "2.5E3", "75", ["9.00525226802483", "4.50262613401241", "1.35052257414186", "0.30049339487506"]],
  [1, " -1000 ", "+50", ["-7.95798185580137"]], // spaces around, signs
  [2, "1E308", "1E308", ["318.319274232055", "0"]], // a capacitance too small to show
];

for (const [locale, mark] of [["en-US", "."], ["de-DE", ","]]) {
  test.describe(`decimal mark "${mark}" (${locale})`, () => {
    test.use({ locale });

    test("each page calculates its elements", async ({ page }) => {
      const window = new MainWindow(page);
      await window.open();
      for (const [order, frequency, resistance, expected] of CASES) {
        await window.calculate(order, frequency.replace(".", mark), resistance.replace(".", mark));
        await expect.poll(() => window.resultValues(order), `${order}: ${frequency} Hz, ${resistance} Ω`)
          .toEqual(expected.map((text) => text.replace(".", mark)));
      }
    });

    test("the other decimal mark is refused", async ({ page }) => {
      const window = new MainWindow(page);
      await window.open();
      const other = mark === "." ? "," : ".";
      await window.calculate(1, `1000${other}5`, "50");
      await expect(window.errorBox()).toContainText(`'1000${other}5' is not a valid floating point value.`);
    });
  });
}

test.describe("a page keeps its own fields", () => {
  test("calculating on one page leaves the others untouched", async ({ page }) => {
    const window = new MainWindow(page);
    await window.open();
    await window.calculate(1, "1000", "50");
    await window.calculate(2, "500", "8");
    await expect(window.results(2)[0]).not.toHaveValue("");
    await window.tab(1).click();
    await expect(window.frequency(1)).toHaveValue("1000");
    await expect(window.results(1)[0]).toHaveValue("7.95798185580137");
    await window.tab(3).click();
    for (const field of window.results(3)) await expect(field).toHaveValue("");
  });
});
