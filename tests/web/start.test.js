// How the page starts: its inline script, which its security policy allows by the script's hash alone,
// starts compiling the calculation before the page's own scripts arrive, and the calculation uses
// that; a host that sends the .wasm file under another type, which refuses that compilation, still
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
