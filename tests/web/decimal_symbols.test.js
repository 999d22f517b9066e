// The decimal mark of a first result: in Chromium the page reads it from a table made from Chromium's
// own locale data (web/decimal_symbols.js) instead of waiting for the browser's number format, which
// it makes once it is idle; in a language outside the table, or one that asks for its own numbering
// system, it asks the number format at once. Either way the mark is the one the number format writes.
import { expect, test } from "@playwright/test";
import { decimalSymbols } from "../../tools/web/decimal_symbols.mjs";
import { MainWindow } from "./zvenar.js";

// Each of the table's locales made the browser's language: the symbol its number format writes there
// must be the table's. A locale the browser has and the table lacks is no fault (the page asks the
// number format there), so a newer browser with more locales passes; one whose data write another
// symbol for a locale of the table fails, and tools/web/decimal_symbols.mjs makes the table again.
test("every locale of the site's table writes the table's symbol in this browser", async ({ browser, page }) => {
  test.setTimeout(300_000);
  await page.goto("./");
  const table = await page.evaluate(async () => Object.fromEntries((await import("./decimal_symbols.js")).DECIMAL_SYMBOLS));
  expect(Object.keys(table).length).toBeGreaterThan(600);
  expect(await decimalSymbols(browser, Object.keys(table))).toEqual(table);
});

// Counts the number formats the page makes, and holds back what the page does once it is idle, as
// on a page still busy: the first result then shows before the page would make one of its own.
async function countNumberFormats(page, { idle = false } = {}) {
  await page.addInitScript((idle) => {
    const NumberFormat = Intl.NumberFormat;
    window.numberFormatsMade = 0;
    Intl.NumberFormat = new Proxy(NumberFormat, {
      construct(target, args) {
        ++window.numberFormatsMade;
        return new target(...args);
      },
    });
    if (!idle) window.requestIdleCallback = () => 0;
  }, idle);
}

const L1_AT_1000_5_HZ = "7.95400485337468"; // page 1, 50 ohms

//   locale              mark  from the table
const FIRST_RESULTS = [
  ["en-US", ".", true],
  ["de-DE", ",", true],
  ["de-CH", ".", true], // a region that writes otherwise than its language
  ["fa", "٫", true],
  ["zz-QQ", ".", false], // no locale of the browser: its number format falls back to the root's
  ["de-DE-u-nu-arab", "٫", false], // a numbering system of its own
];

for (const [locale, mark, fromTable] of FIRST_RESULTS) {
  test.describe(`${locale}`, () => {
    test.use({ locale });

    test(`the first result reads "${mark}"${fromTable ? " before any number format is made" : ""}`, async ({ page }) => {
      await countNumberFormats(page);
      const window = new MainWindow(page);
      await window.open();
      await window.calculate(1, `1000${mark}5`, "50");
      await expect.poll(() => window.resultValues(1)).toEqual([L1_AT_1000_5_HZ.replace(".", mark)]);
      expect(await page.evaluate(() => window.numberFormatsMade > 0)).toBe(!fromTable);
    });
  });
}

test.describe("de-CH, once the page is idle", () => {
  test.use({ locale: "de-CH" });

  test("the number format is made, and calculations read it", async ({ page }) => {
    await countNumberFormats(page, { idle: true });
    const window = new MainWindow(page);
    await window.open();
    await page.waitForFunction(() => window.numberFormatsMade === 1);
    await window.calculate(1, "1000.5", "50");
    await expect.poll(() => window.resultValues(1)).toEqual([L1_AT_1000_5_HZ]);
    expect(await page.evaluate(() => window.numberFormatsMade)).toBeGreaterThan(1);
  });
});
