// Errors as the desktop shows them: one modal box titled "Звенар" with the message and its final full
// stop, one OK button with the focus, closed by Enter or Escape; afterwards every field holds what it
// held before.
import { expect, test } from "@playwright/test";
import { MainWindow } from "./zvenar.js";

//   order  frequency   resistance  message
const ERRORS = [
  [1, "abc", "50", "'abc' is not a valid floating point value."],
  [1, "", "50", "'' is not a valid floating point value."],
  [1, "1000", "5 0", "'5 0' is not a valid floating point value."], // the resistance is read too
  [1, "0", "50", "Floating point division by zero."],
  [1, "0", "0", "Invalid floating point operation."],
  [1, "1e4000", "50", "Floating point overflow."], // beyond a double when stored
  [2, "1000", "0", "Floating point division by zero."], // at C1, after L1 is computed
  [3, "1e-4000", "50", "Floating point division by zero."], // underflows to 0 Hz
  [4, "1E-300", "1E300", "Floating point overflow."], // L1 too large for a double
];

test("each kind of error is shown in the box and changes nothing", async ({ page }) => {
  const window = new MainWindow(page);
  await window.open();
  for (const order of [1, 2, 3, 4]) await window.calculate(order, "1000", "50");
  for (const [order, frequency, resistance, message] of ERRORS) {
    await window.tab(order).click();
    await window.frequency(order).fill(frequency);
    await window.resistance(order).fill(resistance);
    const before = await window.allFields();
    await window.button(order).click();
    const box = window.errorBox();
    await expect(box).toBeVisible();
    await expect(box.locator("p")).toHaveText(message, { useInnerText: true });
    await expect(box.getByRole("button")).toHaveCount(1);
    await expect(box.getByRole("button", { name: "OK" })).toBeFocused();
    await page.keyboard.press(order % 2 ? "Enter" : "Escape");
    await expect(box).toBeHidden();
    expect(await window.allFields()).toEqual(before);
    await expect(window.button(order)).toBeFocused(); // the focus is back where it was
  }
});

test("the box is modal: the window cannot be used while it is up", async ({ page }) => {
  const window = new MainWindow(page);
  await window.open();
  const about = await page.getByRole("button", { name: "О программе" }).boundingBox();
  await window.calculate(1, "x", "50");
  await expect(window.errorBox()).toBeVisible();
  expect(await window.errorBox().evaluate((box) => box.matches(":modal"))).toBe(true);
  await page.keyboard.press("Tab");
  await expect(window.errorBox().getByRole("button", { name: "OK" })).toBeFocused();
  // A click on the menu behind the box, clear of it, opens nothing.
  await page.mouse.click(about.x + about.width / 2, about.y + about.height / 2);
  await expect(page.getByRole("dialog", { name: "О программе" })).toBeHidden();
  await expect(window.errorBox()).toBeVisible();
  await window.errorBox().getByRole("button", { name: "OK" }).click();
  await expect(window.errorBox()).toBeHidden();
});

test("hostile input gives a clear error and the page carries on", async ({ page }) => {
  const window = new MainWindow(page);
  await window.open();
  const cases = [
    ["1\u0001", "'1\u0001' is not a valid floating point value."], // a control character
    ["\t1000", "'\t1000' is not a valid floating point value."], // a TAB is not a space
    ["1\uD800", "'1\uFFFD' is not a valid floating point value."], // a lone surrogate
    ["<b>1</b>", "'<b>1</b>' is not a valid floating point value."], // shown as text, never as markup
  ];
  for (const [text, message] of cases) {
    await window.frequency(1).fill(text);
    await window.resistance(1).fill("50");
    await window.button(1).click();
    await expect(window.errorBox().locator("p")).toHaveText(message, { useInnerText: true });
    await page.keyboard.press("Enter");
    await expect(window.errorBox()).toBeHidden();
  }
  await expect(window.errorBox().locator("b")).toHaveCount(0);
});

test("10 MB pasted into a field is cut as the desktop cuts it and reported", async ({ page }) => {
  const window = new MainWindow(page);
  await window.open();
  await window.frequency(1).focus();
  await page.keyboard.insertText("7".repeat(10_000_000) + "x");
  // A desktop field keeps 32767 characters of a paste.
  expect((await window.frequency(1).inputValue()).length).toBe(32767);
  await window.resistance(1).fill("50");
  await window.button(1).click();
  const text = await window.errorBox().locator("p").textContent();
  expect(text).toBe(`'${"7".repeat(32767)}' is not a valid floating point value.`);
  await page.keyboard.press("Escape");
  await window.frequency(1).fill("1000");
  await window.button(1).click();
  await expect(window.results(1)[0]).toHaveValue("7.95798185580137");
});
