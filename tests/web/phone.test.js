// On a 360-pixel phone screen everything fits without sideways scrolling, the text is readable and each
// control of the window is large enough to tap; on a high-density screen the pictures come sharp.
import { expect, test } from "@playwright/test";
import { DesignerWindow, MainWindow, ResponseWindow } from "./zvenar.js";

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
    // The picture is drawn, not a bitmap scaled up: sharp at the phone's density (and decoded).
    const picture = window.panel(order).getByRole("img");
    await expect(picture).toHaveJSProperty("complete", true);
    expect(await picture.evaluate((img) => img.currentSrc)).toMatch(/\/page\d\.svg$/);
    expect(await picture.evaluate((img) => img.naturalWidth)).toBeGreaterThan(0);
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

test("the designer's every control can be reached, read and tapped, its circuit scrolled", async ({ page }) => {
  await new MainWindow(page).open();
  const designer = new DesignerWindow(page);
  await designer.open();
  await designer.choice("Ряд номиналов").selectOption("E24");
  await expect(designer.table().locator("th", { hasText: "Номинал" })).toBeVisible();
  const dialog = await designer.dialog.boundingBox();
  expect(dialog.x).toBeGreaterThanOrEqual(0);
  expect(dialog.x + dialog.width).toBeLessThanOrEqual(360);
  expect(await page.evaluate(() => document.documentElement.scrollWidth)).toBeLessThanOrEqual(360);
  // Each control shown, scrolled to within the dialog: on the screen, large enough to tap, its text
  // readable; a check box by its label, which takes the tap too.
  for (const control of await designer.dialog.locator("input, select, button").all()) {
    if (!(await control.isVisible())) continue;
    const what = await control.evaluate((e) => e.outerHTML.slice(0, 80));
    await control.scrollIntoViewIfNeeded();
    const target = (await control.getAttribute("type")) === "checkbox" ? control.locator("xpath=..") : control;
    const box = await target.boundingBox();
    expect(box.height, what).toBeGreaterThanOrEqual(44);
    expect(box.x, what).toBeGreaterThanOrEqual(0);
    expect(box.x + box.width, what).toBeLessThanOrEqual(360);
    expect(box.y, what).toBeGreaterThanOrEqual(0);
    expect(box.y + box.height, what).toBeLessThanOrEqual(740);
    expect(await target.evaluate((e) => parseFloat(getComputedStyle(e).fontSize)), what).toBeGreaterThanOrEqual(16);
  }
  // The plot and the table within the screen's width, the plot drawn for its box; the circuit at its
  // natural size, wider than the screen, scrolls sideways in its box.
  for (const part of [designer.plot(), designer.table()]) {
    const box = await part.boundingBox();
    expect(box.x + box.width).toBeLessThanOrEqual(360);
  }
  const plot = await designer.plot().boundingBox();
  expect(Number(await designer.plot().getAttribute("width"))).toBeCloseTo(plot.width, 0);
  const schematic = designer.schematic();
  const { clientWidth, scrollWidth } = await schematic.evaluate((box) => ({ clientWidth: box.clientWidth,
                                                                            scrollWidth: box.scrollWidth }));
  expect(scrollWidth).toBeGreaterThan(clientWidth);
  await schematic.focus();
  await page.keyboard.press("ArrowRight");
  await expect.poll(() => schematic.evaluate((box) => box.scrollLeft)).toBeGreaterThan(0);
  expect(await schematic.locator("text").first().evaluate((text) => parseFloat(getComputedStyle(text).fontSize)))
    .toBeGreaterThanOrEqual(11);
});
