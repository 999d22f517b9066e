// axe-core finds no violation on any page of the window, in any of its dialogs, at desktop and phone
// width.
import AxeBuilder from "@axe-core/playwright";
import { expect, test } from "@playwright/test";
import { DesignerWindow, MainWindow, ResponseWindow } from "./zvenar.js";

async function expectNoViolations(page, where) {
  const { violations } = await new AxeBuilder({ page }).analyze();
  const summary = violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
  expect(summary, where).toEqual([]);
}

for (const [width, height] of [[800, 600], [360, 740]]) {
  test(`no violations at ${width} pixels`, async ({ page }) => {
    await page.setViewportSize({ width, height });
    const window = new MainWindow(page);
    await window.open();
    for (const order of [1, 2, 3, 4]) {
      await window.calculate(order, "1000", "50");
      await expectNoViolations(page, `page ${order}`);
    }
    await window.calculate(1, "abc", "50");
    await expect(window.errorBox()).toBeVisible();
    await expectNoViolations(page, "error box");
    await page.keyboard.press("Escape");
    for (const name of ["О программе", "Справка"]) {
      await page.getByRole("button", { name }).click();
      await expect(page.getByRole("dialog", { name })).toBeVisible();
      await expectNoViolations(page, name);
      await page.keyboard.press("Escape");
    }
    // The response window with every part it shows: the plot, the figures and the parts' table.
    const response = new ResponseWindow(page);
    await window.calculate(4, "1000", "50");
    await response.open();
    await response.series().selectOption("E24");
    await expect(response.table()).toBeVisible();
    await expect(response.plot()).toBeVisible();
    await expectNoViolations(page, "Характеристика фильтра");
    await page.keyboard.press("Escape");
    // The designer with every part it shows: the circuit, the plot with its mask, the figures with
    // the yield, the table with the standard values.
    const designer = new DesignerWindow(page);
    await designer.open();
    await designer.choice("Аппроксимация").selectOption("Эллиптический");
    await designer.choice("Тип фильтра").selectOption("Полосовой");
    await designer.choice("Ряд номиналов").selectOption("E24");
    await designer.calculateButton().click();
    await expect(designer.line("Годных")).toBeVisible();
    await expect(designer.table().locator("tbody tr")).toHaveCount(14);
    await expectNoViolations(page, "Синтез фильтра");
  });
}
