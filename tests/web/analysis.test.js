// The filter's response window: opened from the menu for the page in front, which it calculates first;
// its figures are zvenar-cli's (the same analysis, built natively), rounded to the window's digits and
// written with the browser's decimal mark; its options analyse again; its files are zvenar-cli's; a
// design that does not calculate or cannot be analysed opens nothing and shows why.
import { expect, test } from "@playwright/test";
import { execFileSync } from "node:child_process";
import { existsSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { MainWindow, ResponseWindow } from "./zvenar.js";

const root = fileURLToPath(new URL("../..", import.meta.url));
const cliPath = process.env.ZVENAR_CLI ?? `${root}/build/dev/cli/zvenar-cli`;

// zvenar-cli's tab-separated lines as { name: [fields...] }.
function cli(...args) {
  const lines = execFileSync(cliPath, args, { encoding: "utf8" }).trim().split("\n");
  return Object.fromEntries(lines.map((line) => line.split("\t")).map(([name, ...fields]) => [name, fields]));
}

// A figure of zvenar-cli's (15 digits, ".") as the window writes it: `digits` significant digits, no
// trailing zeros, the page's decimal mark.
function figure(text, digits, mark) {
  return String(Number(Number(text).toPrecision(digits))).replace(".", mark);
}

// A frequency of zvenar-cli's, in Hz, as the window writes it: 6 digits and the prefix that keeps the
// number from 1 to below 1000.
function frequency(text, mark) {
  const hz = Number(Number(text).toPrecision(6));
  const [scale, unit] = [[1e12, "ТГц"], [1e9, "ГГц"], [1e6, "МГц"], [1e3, "кГц"], [1, "Гц"]]
    .find(([least]) => hz >= least) ?? [1e-3, "мГц"];
  return `${figure(hz / scale, 6, mark)} ${unit}`;
}

async function openOnPage4(page) {
  const window = new MainWindow(page);
  const response = new ResponseWindow(page);
  await window.open();
  await window.tab(4).click();
  await window.frequency(4).fill("1000");
  await window.resistance(4).fill("50");
  await response.open();
  return { window, response };
}

for (const [locale, mark] of [["en-US", "."], ["de-DE", ","]]) {
  test.describe(`decimal mark "${mark}" (${locale})`, () => {
    test.use({ locale, viewport: { width: 1000, height: 700 } });

    test("the figures and the E24 parts are zvenar-cli's", async ({ page }) => {
      test.skip(!existsSync(cliPath), `no ${cliPath}: build it first (tools/test does)`);
      const { window, response } = await openOnPage4(page);
      // The page was calculated first, as «Рассчитать» would.
      await expect(window.results(4)[0]).toHaveValue(`15${mark}0087537800414`);
      await expect(response.plotKind()).toBeFocused();
      await expect(response.line("Порядок")).toHaveText("Порядок 4; частота среза 1 кГц; нагрузка 50 Ом");
      await expect(response.table()).toBeHidden(); // no series yet

      await response.series().selectOption("E24");
      const parts = cli("parts", "4", "1000", "50", "--series", "E24");
      const spread = cli("tolerance", "4", "1000", "50", "--series", "E24");
      await expect(response.line("Частота среза по уровню")).toHaveText(
        `Частота среза по уровню −3 дБ: ${frequency(parts.cutoff[0], mark)}`);
      await expect(response.line("С номиналами")).toHaveText(`С номиналами: ${frequency(parts.cutoff[1], mark)}`);
      await expect(response.tolerance()).toHaveValue("5"); // the E24 series' own
      await expect(response.line("При допуске")).toHaveText(
        `При допуске 5 %: частота среза от ${frequency(spread.cutoff_p5[0], mark)} до ` +
        `${frequency(spread.cutoff_p95[0], mark)} (5–95 %)`);
      // The level at the entered frequency, as the native build gives it.
      await expect(response.line("Ослабление")).toHaveText(`Ослабление на частоте 1 кГц: 6${mark}023 дБ`);
      const unit = { L: "мГн", C: "мкФ" };
      expect(await response.rows()).toEqual(["L1", "C1", "L2", "C2"].map((name) => {
        const [designed, standard, deviation] = parts[name];
        const percent = figure(deviation, 3, mark);
        return [`${name}, ${unit[name[0]]}`, designed.replace(".", mark), figure(standard, 6, mark),
                Number(deviation) > 0 ? `+${percent}` : percent];
      }));
    });
  });
}

test("each option analyses again, and a bad one is named and changes nothing", async ({ page }) => {
  test.skip(!existsSync(cliPath), `no ${cliPath}: build it first (tools/test does)`);
  const { window, response } = await openOnPage4(page);
  await response.source().fill("50");
  await response.tolerance().fill("1");
  await response.tolerance().press("Enter");
  const spread = cli("tolerance", "4", "1000", "50", "--source-resistance", "50", "--tolerance", "1");
  await expect(response.line("При допуске")).toHaveText(
    `При допуске 1 %: частота среза от ${frequency(spread.cutoff_p5[0], ".")} до ` +
    `${frequency(spread.cutoff_p95[0], ".")} (5–95 %)`);
  // A series brings its own tolerance.
  await response.series().selectOption("E192");
  await expect(response.tolerance()).toHaveValue("0.5");
  await expect(response.table().locator("tbody tr")).toHaveCount(4);
  await response.series().selectOption("нет");
  await expect(response.table()).toBeHidden();
  await expect(response.line("С номиналами")).toBeHidden();

  // Another plot: the picture names what it shows.
  //   choice                 the plot's name
  const PLOTS = [
    ["ФЧХ", "График ФЧХ фильтра"],
    ["Групповая задержка", "График групповой задержки фильтра"],
    ["АЧХ", "График АЧХ фильтра"],
  ];
  for (const [choice, name] of PLOTS) {
    await response.plotKind().selectOption(choice);
    await expect(response.plot()).toHaveAccessibleName(name);
  }
  await expect(response.plot()).toHaveAccessibleDescription(/^Частота среза по уровню −3 дБ: \d/);

  const before = await response.dialog.innerText();
  await response.source().fill("abc");
  await response.source().press("Enter");
  await expect(window.errorBox()).toContainText("В поле «Сопротивление источника, Ом» не число: «abc».");
  await window.errorBox().getByRole("button", { name: "OK" }).click();
  await expect(response.dialog).toBeVisible();
  await expect(response.source()).toBeFocused();
  // The field shows again the value the figures, the plot and the files are made with.
  await expect(response.source()).toHaveValue("50");
  expect(await response.dialog.innerText()).toBe(before);
  await response.tolerance().fill("60");
  await response.tolerance().press("Enter");
  await expect(window.errorBox()).toContainText("В поле «Допуск, %» нужно число от 0 до 50.");
  await window.errorBox().getByRole("button", { name: "OK" }).click();
  await expect(response.tolerance()).toHaveValue("5");
});

test("the files are zvenar-cli's netlist and response, and the table as shown", async ({ page }) => {
  test.skip(!existsSync(cliPath), `no ${cliPath}: build it first (tools/test does)`);
  const { response } = await openOnPage4(page);
  await expect(response.dialog.getByRole("button", { name: "Скачать таблицу" })).toBeDisabled();
  await response.series().selectOption("E24");
  await expect(response.table()).toBeVisible();

  async function download(name) {
    const [file] = await Promise.all([page.waitForEvent("download"),
                                      response.dialog.getByRole("button", { name }).click()]);
    const chunks = [];
    for await (const chunk of await file.createReadStream()) chunks.push(chunk);
    return { name: file.suggestedFilename(), text: Buffer.concat(chunks).toString("utf8") };
  }

  const netlist = await download("Скачать для SPICE");
  expect(netlist.name).toBe("zvenar-order4.cir");
  expect(netlist.text).toBe(
    execFileSync(cliPath, ["netlist", "4", "1000", "50", "--series", "E24"], { encoding: "utf8" }));
  expect(netlist.text).toMatch(/^L1 in n1 /m);
  expect(netlist.text.trimEnd().split("\n").at(-1)).toBe(".end");

  const table = await download("Скачать таблицу");
  expect(table.name).toBe("zvenar-order4.tsv");
  const shown = await response.table().locator("tr").evaluateAll(
    (rows) => rows.map((row) => [...row.cells].map((cell) => cell.textContent).join("\t") + "\n").join(""));
  expect(table.text).toBe(shown);
  expect(table.text.split("\n")[0]).toBe("Элемент\tРасчёт\tНоминал\tОтклонение, %");
  expect(table.text.split("\n")[1]).toMatch(/^L1, мГн\t\d/);

  const csv = await download("Скачать АЧХ (CSV)");
  expect(csv.name).toBe("zvenar-order4.csv");
  const rows = csv.text.trimEnd().split("\n");
  expect(rows[0]).toBe("frequency_hz,magnitude_db,phase_deg,group_delay_s");
  // The same figures as the native build's, each to the last bits its C library's log10, atan2 and
  // pow may differ in.
  const expected = execFileSync(cliPath, ["response", "4", "1000", "50", "--series", "E24"], { encoding: "utf8" })
    .trimEnd().split("\n");
  expect(rows).toHaveLength(expected.length);
  expect(rows).toHaveLength(202);
  for (const [index, row] of rows.slice(1).entries()) {
    const theirs = expected[index + 1].split(",").map(Number);
    row.split(",").map(Number).forEach((value, column) => {
      expect(Math.abs(value - theirs[column]), `row ${index + 1}, column ${column}`)
        .toBeLessThanOrEqual(1e-12 * Math.max(1, Math.abs(theirs[column])));
    });
  }
});

test("Escape and «Закрыть» close it and the focus returns to the menu", async ({ page }) => {
  const { response } = await openOnPage4(page);
  await page.keyboard.press("Escape");
  await expect(response.dialog).toBeHidden();
  await expect(response.menuButton()).toBeFocused();
  await response.open();
  // Modal: Tab goes round the window's own controls.
  for (let i = 0; i < 12; ++i) {
    await page.keyboard.press("Tab");
    expect(await page.evaluate(() => document.activeElement.closest("dialog")?.id)).toBe("FilterResponseWindow");
  }
  await response.dialog.getByRole("button", { name: "Закрыть" }).click();
  await expect(response.dialog).toBeHidden();
  await expect(response.menuButton()).toBeFocused();
});

//   frequency  resistance  message
const REFUSED = [
  ["abc", "50", "'abc' is not a valid floating point value."], // the calculation's own error
  ["0", "50", "Floating point division by zero."],
  // Calculates, but is no filter: the circuit is named, not the range the user never typed.
  ["-1000", "50", "Фильтр нельзя проанализировать: значение L1 не больше нуля."],
];

test("a design that fails opens nothing and shows why", async ({ page }) => {
  const window = new MainWindow(page);
  const response = new ResponseWindow(page);
  await window.open();
  for (const [frequency, resistance, message] of REFUSED) {
    await window.frequency(1).fill(frequency);
    await window.resistance(1).fill(resistance);
    await response.menuButton().click();
    await expect(window.errorBox().locator("p")).toHaveText(message);
    await page.keyboard.press("Enter");
    await expect(window.errorBox()).toBeHidden();
    await expect(response.dialog).toBeHidden();
    await expect(response.menuButton()).toBeFocused();
  }
});
