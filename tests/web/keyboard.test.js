// The keyboard alone: the tabs are a tab list with arrow keys, each page's keyboard order is the
// window's (page 2 reads the resistance first), Enter on the button calculates and Enter in a field
// does not.
import { expect, test } from "@playwright/test";
import { MainWindow, PAGES } from "./zvenar.js";

async function focusedName(page) {
  return page.evaluate(() => {
    const element = document.activeElement;
    return element.getAttribute("aria-label") ?? element.textContent.trim();
  });
}

test("a whole calculation from the keyboard", async ({ page }) => {
  const window = new MainWindow(page);
  await window.open();
  const order = [];
  for (let i = 0; i < 5; ++i) {
    await page.keyboard.press("Tab");
    order.push(await focusedName(page));
  }
  expect(order).toEqual(["О программе", "Справка", "Характеристика", "Синтез фильтра", "I порядка"]);

  // Arrow keys move between the tabs and show their pages; Home and End jump.
  await page.keyboard.press("ArrowRight");
  await expect(window.tab(2)).toBeFocused();
  await expect(window.panel(2)).toBeVisible();
  await page.keyboard.press("ArrowLeft");
  await page.keyboard.press("ArrowLeft");
  await expect(window.tab(4)).toBeFocused();
  await page.keyboard.press("Home");
  await expect(window.tab(1)).toHaveAttribute("aria-selected", "true");
  await page.keyboard.press("End");
  await page.keyboard.press("ArrowRight");
  await page.keyboard.press("ArrowRight");
  await expect(window.tab(2)).toHaveAttribute("aria-selected", "true");

  const names = [];
  for (let i = 0; i < 5; ++i) {
    await page.keyboard.press("Tab");
    names.push(await focusedName(page));
  }
  expect(names).toEqual(["Сопротивление нагрузки R, Ом", "Частота среза, Гц", "L1, мГн", "С1, мкФ", "Рассчитать"]);

  await page.keyboard.press("Shift+Tab");
  await page.keyboard.press("Shift+Tab");
  await page.keyboard.press("Shift+Tab");
  await page.keyboard.type("1000");
  await page.keyboard.press("Enter"); // Enter in a field does not calculate
  await page.keyboard.press("Shift+Tab");
  await page.keyboard.type("50");
  await page.keyboard.press("Tab");
  await page.keyboard.press("Tab");
  await page.keyboard.press("Tab");
  await page.keyboard.press("Tab");
  await expect(window.results(2)[0]).toHaveValue("");
  await page.keyboard.press("Enter");
  await expect.poll(() => window.resultValues(2)).toEqual(["15.9159637116027", "1.59159637116027"]);
});

test("every page's fields in the window's order", async ({ page }) => {
  const window = new MainWindow(page);
  await window.open();
  const expected = {
    1: ["Частота среза, Гц", "Сопротивление нагрузки R, Ом", "L1, мГн", "Рассчитать"],
    3: ["Частота среза, Гц", "Сопротивление нагрузки R, Ом", "L1, мГн", "L2, мГн", "С1, мкФ", "Рассчитать"],
    4: ["Частота среза, Гц", "Сопротивление нагрузки R, Ом", "L1, мГн", "L2, мГн", "С1, мкФ", "С2, мкФ",
        "Рассчитать"],
  };
  for (const [order, names] of Object.entries(expected)) {
    await window.tab(Number(order)).click();
    const seen = [];
    for (const _ of names) {
      await page.keyboard.press("Tab");
      seen.push(await focusedName(page));
    }
    expect(seen, PAGES[order - 1]).toEqual(names);
  }
});
