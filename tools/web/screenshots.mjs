// Screenshots of the web page for README.md and docs/web.md, from headless Chromium: page 4 calculated at desktop
// width and at phone width (both at twice the pixel density, as most screens today), the error box,
// and the filter's response window with the E24 parts at both widths, and at desktop width for designs of
// a millihertz and of a terahertz (typed with the Russian decimal comma, as the page reads it here); the
// designer with an elliptic low-pass and a Chebyshev band-pass (the desktop's screenshots' designs) at
// both widths, on a phone scrolled to what it designed.
//   node tools/web/screenshots.mjs URL FOLDER      (tools/screenshots-web serves the page and runs this)
import { createRequire } from "node:module";
import { join } from "node:path";
import { fileURLToPath } from "node:url";

const root = fileURLToPath(new URL("../..", import.meta.url));
const { chromium, expect } = createRequire(join(root, "tests/web/package.json"))("@playwright/test");
const { chromiumLaunch } = await import(join(root, "tests/web/playwright.config.js"));
const { DesignerWindow, MainWindow } = await import(join(root, "tests/web/zvenar.js"));
const [url, folder] = process.argv.slice(2);

const browser = await chromium.launch(chromiumLaunch);
async function shoot(name, viewport, act, frequency = "1000") {
  const context = await browser.newContext({ baseURL: url, viewport, deviceScaleFactor: 2, locale: "ru-RU" });
  const window = new MainWindow(await context.newPage());
  await window.open();
  await window.calculate(4, frequency, "50");
  await expect(window.results(4)[0]).not.toHaveValue("");
  await act?.(window);
  await window.page.evaluate(() => document.fonts.ready);
  await window.page.screenshot({ path: join(folder, `${name}.png`) });
  await context.close();
}

await shoot("web-desktop", { width: 560, height: 400 });
await shoot("web-phone", { width: 360, height: 740 });
await shoot("web-error", { width: 560, height: 400 }, async (window) => {
  await window.frequency(4).fill("1000.5");
  await window.button(4).click();
  await window.errorBox().waitFor();
});
//   name                      viewport                      frequency
for (const [name, viewport, frequency] of [["web-analysis-desktop", { width: 960, height: 560 }, "1000"],
                                           ["web-analysis-phone", { width: 360, height: 740 }, "1000"],
                                           ["web-analysis-1mhz", { width: 960, height: 560 }, "0,001"],
                                           ["web-analysis-1thz", { width: 960, height: 560 }, "1e12"]]) {
  await shoot(name, viewport, async (window) => {
    await window.page.getByRole("button", { name: "Характеристика" }).click();
    const dialog = window.page.getByRole("dialog", { name: "Характеристика фильтра" });
    await dialog.getByRole("combobox", { name: "Ряд номиналов" }).selectOption("E24");
    await expect(dialog.getByRole("table", { name: "Номиналы элементов" })).toBeVisible();
    await expect(dialog.getByRole("img")).toBeVisible();
  }, frequency);
}
//   name                          viewport                        approximation    type
for (const [name, viewport, approximation, type] of [
  ["web-design-elliptic", { width: 1240, height: 760 }, "Эллиптический", "ФНЧ"],
  ["web-design-elliptic-phone", { width: 360, height: 740 }, "Эллиптический", "ФНЧ"],
  ["web-design-bandpass", { width: 1240, height: 760 }, "Чебышев", "Полосовой"],
  ["web-design-bandpass-phone", { width: 360, height: 740 }, "Чебышев", "Полосовой"]]) {
  await shoot(name, viewport, async (window) => {
    const designer = new DesignerWindow(window.page);
    await designer.open();
    await designer.choice("Аппроксимация").selectOption(approximation);
    await designer.choice("Тип фильтра").selectOption(type);
    await designer.calculate();
    await window.page.mouse.move(0, 0); // nothing shown as hovered
    await expect(designer.line("Порядок фильтра")).toBeVisible();
    await expect(designer.plot()).toBeVisible();
    if (viewport.width < 560) {
      await designer.line("Порядок фильтра").evaluate((line) => line.scrollIntoView({ block: "start" }));
    }
  });
}
await browser.close();
