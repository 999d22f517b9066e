// Screenshots of the web page for the README, from headless Chromium: page 4 calculated at desktop
// width and at phone width (both at twice the pixel density, as most screens today), and the error box.
//   node tools/web/screenshots.mjs URL FOLDER      (tools/screenshots-web serves the page and runs this)
import { createRequire } from "node:module";
import { join } from "node:path";
import { fileURLToPath } from "node:url";

const root = fileURLToPath(new URL("../..", import.meta.url));
const { chromium } = createRequire(join(root, "tests/web/package.json"))("@playwright/test");
const { chromiumLaunch } = await import(join(root, "tests/web/playwright.config.js"));
const [url, folder] = process.argv.slice(2);

const browser = await chromium.launch(chromiumLaunch);
async function shoot(name, viewport, act) {
  const context = await browser.newContext({ viewport, deviceScaleFactor: 2, locale: "ru-RU" });
  const page = await context.newPage();
  await page.goto(url);
  await page.getByRole("tab", { name: "IV порядка" }).click();
  await page.getByRole("textbox", { name: "Частота среза, Гц" }).fill("1000");
  await page.getByRole("textbox", { name: "Сопротивление нагрузки R, Ом" }).fill("50");
  await page.getByRole("button", { name: "Рассчитать" }).click();
  await page.getByRole("textbox", { name: "L1, мГн" }).and(page.locator(":not([value=''])")).waitFor();
  await act?.(page);
  await page.evaluate(() => document.fonts.ready);
  await page.screenshot({ path: join(folder, `${name}.png`) });
  await context.close();
}

await shoot("web-desktop", { width: 560, height: 400 });
await shoot("web-phone", { width: 360, height: 740 });
await shoot("web-error", { width: 560, height: 400 }, async (page) => {
  await page.getByRole("textbox", { name: "Частота среза, Гц" }).fill("1000.5");
  await page.getByRole("button", { name: "Рассчитать" }).click();
  await page.getByRole("alertdialog").waitFor();
});
await browser.close();
