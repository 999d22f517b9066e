// The address is a link to the last calculated page: the order and both texts as typed, percent-encoded
// UTF-8, so that the decimal mark and any other character survive; loading it opens that page with its
// texts and results. A damaged address opens the page as it is, without an error.
import { expect, test } from "@playwright/test";
import { MainWindow } from "./zvenar.js";

//   locale   order  frequency     resistance  fragment
const LINKS = [
  ["de-DE", 3, " 2,5E3 ", "+75,5", "#order=3&f=%202%2C5E3%20&r=%2B75%2C5"], // spaces, sign, ","
  ["ar-EG", 2, "1\u066B5e3", "50", "#order=2&f=1%D9%AB5e3&r=50"], // the Arabic decimal mark, two bytes
  ["en-US", 4, "1000", "50", "#order=4&f=1000&r=50"],
];

for (const [locale, order, frequency, resistance, fragment] of LINKS) {
  test.describe(`${locale}, page ${order}`, () => {
    test.use({ locale });

    test("a calculated page's address opens it again with its results", async ({ page }) => {
      const window = new MainWindow(page);
      await window.open();
      await window.calculate(order, frequency, resistance);
      await expect(window.results(order)[0]).not.toHaveValue("");
      const results = await window.resultValues(order);
      await expect(page).toHaveURL(new RegExp(`${fragment.replace(/[+]/g, "\\+")}$`));
      const historyLength = await page.evaluate(() => history.length);

      await page.reload();
      await expect(window.tab(order)).toHaveAttribute("aria-selected", "true");
      await expect(window.panel(order)).toBeVisible();
      await expect(window.frequency(order)).toHaveValue(frequency);
      await expect(window.resistance(order)).toHaveValue(resistance);
      await expect.poll(() => window.resultValues(order)).toEqual(results);
      await expect(window.errorBox()).toBeHidden();
      expect(await page.evaluate(() => history.length)).toBe(historyLength); // replaced, not added
    });
  });
}

test("a link made with another decimal mark shows its texts without results or error", async ({ page }) => {
  const window = new MainWindow(page);
  await page.goto("./#order=2&f=1000%2C5&r=50");
  await expect(window.tab(2)).toHaveAttribute("aria-selected", "true");
  await expect(window.frequency(2)).toHaveValue("1000,5");
  for (const field of window.results(2)) await expect(field).toHaveValue("");
  await expect(window.errorBox()).toBeHidden();
});

const longest = "1".repeat(32767);
//   fragment                                              why it is no link
const DAMAGED = [
  ["#order=9&f=1000&r=50", "no page 9"],
  ["#order=02&f=1000&r=50", "an order of two digits"],
  ["#order=2&f=10%G0&r=50", "not a percent escape"],
  ["#order=2&f=1000%2&r=50", "a cut percent escape"],
  ["#order=2&f=%C3%28&r=50", "not UTF-8"],
  ["#order=2&f=%ED%A0%80&r=50", "a surrogate in UTF-8"],
  ["#order=2&f=%C0%AE&r=50", "an overlong form"],
  ["#order=2&f=1000&r=50&x=1", "an unknown key"],
  ["#order=2&f=1000&f=1000&r=50", "a key twice"],
  ["#order=2&f=1000", "a key missing"],
  ["#order=2&f=1=0&r=50", "an \"=\" in a text"],
  [`#order=1&f=${longest}1&r=50`, "32,768 characters"],
  [`#order=1&f=${"%F0%9F%98%80".repeat(16384)}&r=50`, "16,384 characters beyond U+FFFF: 32,768 in a field"],
  ["#Form1", "an ordinary fragment"],
];

test("a damaged address opens the page as it is", async ({ page }) => {
  const window = new MainWindow(page);
  await window.open();
  const plain = await window.allFields();
  for (const [fragment, why] of DAMAGED) {
    await page.goto(`./${fragment}`);
    await page.reload(); // a load of its own, not a change of fragment on the loaded page
    await page.evaluate(async () => (await import("./calculation.js")).pageCalculation);
    await expect(window.tab(1), why).toHaveAttribute("aria-selected", "true");
    expect(await window.allFields(), why).toEqual(plain);
    await expect(window.errorBox(), why).toBeHidden();
  }
});

test("texts of a field's full length survive", async ({ page }) => {
  const window = new MainWindow(page);
  for (const [text, encoded] of [[longest, longest], ["\u{1F600}".repeat(16383), "%F0%9F%98%80".repeat(16383)]]) {
    await page.goto(`./#order=3&f=${encoded}&r=50`);
    await page.reload();
    await expect(window.tab(3)).toHaveAttribute("aria-selected", "true");
    await expect(window.frequency(3)).toHaveValue(text);
  }
});
