// How the page starts: its inline script, which its security policy allows by the script's hash alone,
// starts compiling the calculation before the page's own scripts arrive, and the calculation uses
// that; «Рассчитать» pressed before the page's script has run is calculated once it has; a host that sends the .wasm file under another type, which refuses that compilation, still
// gets a page that calculates.
import { expect, test } from "@playwright/test";
import { fileURLToPath } from "node:url";
import { MainWindow } from "./zvenar.js";

const wasm = fileURLToPath(new URL("../../build/web/zvenar-calc.wasm", import.meta.url));

test("the inline script runs under the page's security policy and compiles the calculation", async ({ page }) => {
  const errors = [];
  page.on("console", (message) => message.type() === "error" && errors.push(message.text()));
  const window = new MainWindow(page);
  await window.open();
  expect(await page.evaluate(async () => (await globalThis.calculationModule) instanceof WebAssembly.Module)).toBe(true);
  await window.calculate(1, "1000", "50");
  await expect.poll(() => window.resultValues(1)).toEqual(["7.95798185580137"]);
  expect(errors).toEqual([]);
});

test("a host that sends the .wasm file as application/octet-stream still gets a page that calculates", async ({ page }) => {
  await page.route("**/zvenar-calc.wasm", (route) => route.fulfill({ path: wasm, contentType: "application/octet-stream" }));
  const window = new MainWindow(page);
  await window.open();
  await window.calculate(1, "1000", "50");
  await expect.poll(() => window.resultValues(1)).toEqual(["7.95798185580137"]);
  await expect(window.errorBox()).toBeHidden();
});

test("«Рассчитать» pressed before the page's script has run is calculated once it has, once", async ({ page }) => {
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  await page.route("**/app.js", async (route) => {
    await held;
    await route.continue();
  });
  await page.goto("./", { waitUntil: "domcontentloaded" });
  const window = new MainWindow(page);
  await window.frequency(1).fill("abc");
  await window.resistance(1).fill("50");
  await window.button(1).click();
  await window.button(1).click();
  release();
  await expect(window.errorBox()).toBeVisible();
  await page.keyboard.press("Enter");
  await expect(window.errorBox()).toBeHidden();
  await window.frequency(1).fill("1000");
  await window.button(1).click();
  await expect.poll(() => window.resultValues(1)).toEqual(["7.95798185580137"]);
  await expect(window.errorBox()).toBeHidden(); // the early presses were answered once
});
