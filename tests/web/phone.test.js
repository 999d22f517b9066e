// On a 360-pixel phone screen everything fits without sideways scrolling, the text is readable and each
// control of the window is large enough to tap; on a high-density screen the pictures come sharp.
import { expect, test } from "@playwright/test";
import { MainWindow, ResponseWindow } from "./zvenar.js";

test.use({ viewport: { width: 360, height: 740 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true });

test("every page fits, reads and taps", async ({ page }) => {
  const window = new MainWindow(page);
  await window.open();
  for (const order of [1, 2, 3, 4]) {
    await window.calculate(order, "1000", "50");
    const scrollWidth = await page.evaluate(() => document.documentElement.scrollWidth);
    expect(scrollWidth, `page ${order}`).toBeLessThanOrEqual(360);
    const controls = window.panel(order).locator("input, button");
    for (const control of await controls.all()) {
      const box = await control.boundingBox();
      expect(box.height, await control.evaluate((e) => e.outerHTML.slice(0, 60))).toBeGreaterThanOrEqual(44);
      expect(box.x).toBeGreaterThanOrEqual(0);
      expect(box.x + box.width).toBeLessThanOrEqual(360);
      const fontSize = await control.evaluate((e) => parseFloat(getComputedStyle(e).fontSize));
      expect(fontSize).toBeGreaterThanOrEqual(16);
    }
    const tab = await window.tab(order).boundingBox();
    expect(tab.height).toBeGreaterThanOrEqual(44);
    // The picture is the one drawn at twice the resolution.
    const picture = window.panel(order).getByRole("img");
    await expect(picture).toHaveJSProperty("complete", true);
    expect(await picture.evaluate((img) => img.currentSrc)).toMatch(/@2x\.jpg$/);
  }
});

test("the dialogs fit the screen", async ({ page }) => {
  await new MainWindow(page).open();
  for (const name of ["О программе", "Справка"]) {
    await page.getByRole("button", { name }).click();
    const box = await page.getByRole("dialog", { name }).boundingBox();
    expect(box.x).toBeGreaterThanOrEqual(0);
    expect(box.x + box.width).toBeLessThanOrEqual(360);
    await page.keyboard.press("Escape");
  }
});

test("the response window fits, reads and taps, its plot within the screen's width", async ({ page }) => {
  const window = new MainWindow(page);
  const response = new ResponseWindow(page);
  await window.open();
  await window.calculate(4, "1000", "50");
  await response.open();
  await response.series().selectOption("E24");
  await expect(response.table()).toBeVisible();
  for (const part of [response.dialog, response.plot(), response.table()]) {
    const box = await part.boundingBox();
    expect(box.x).toBeGreaterThanOrEqual(0);
    expect(box.x + box.width).toBeLessThanOrEqual(360);
  }
  expect(await page.evaluate(() => document.documentElement.scrollWidth)).toBeLessThanOrEqual(360);
  // Drawn for its box, not scaled down from a wider one: its text stays at its size.
  const plot = await response.plot().boundingBox();
  expect(Number(await response.plot().getAttribute("width"))).toBeCloseTo(plot.width, 0);
  for (const control of await response.dialog.locator("input, select, button").all()) {
    const box = await control.boundingBox();
    expect(box.height, await control.evaluate((e) => e.outerHTML.slice(0, 60))).toBeGreaterThanOrEqual(44);
    expect(box.x + box.width).toBeLessThanOrEqual(360);
    expect(await control.evaluate((e) => parseFloat(getComputedStyle(e).fontSize))).toBeGreaterThanOrEqual(16);
  }
});
