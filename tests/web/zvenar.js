// The main window as a user finds it: by roles and accessible names, never by ids or classes.
import { expect } from "@playwright/test";
import { readFileSync } from "node:fs";

// The version and its release date as the build takes them: project() in CMakeLists.txt and
// ZVENAR_RELEASE_DATE beside it.
const cmakeLists = readFileSync(new URL("../../CMakeLists.txt", import.meta.url), "utf8");
export const VERSION = cmakeLists.match(/^project\([^)]* VERSION ([0-9.]+)/m)[1];
const [releaseYear, releaseMonth, releaseDay] = cmakeLists.match(/^set\(ZVENAR_RELEASE_DATE (\d+)-(\d+)-(\d+)\)/m).slice(1);
export const RELEASE_DATE = `${releaseDay}.${releaseMonth}.${releaseYear}`;

export const PAGES = ["I порядка", "II порядка", "III порядка", "IV порядка"];
// The result fields of each page, by accessible name, top to bottom.
export const RESULTS = [
  ["L1, мГн"],
  ["L1, мГн", "С1, мкФ"],
  ["L1, мГн", "L2, мГн", "С1, мкФ"],
  ["L1, мГн", "L2, мГн", "С1, мкФ", "С2, мкФ"],
];

export class MainWindow {
  constructor(page) {
    this.page = page;
  }

  async open() {
    await this.page.goto("./");
    await expect(this.page.getByRole("tab", { name: "I порядка", exact: true })).toHaveAttribute("aria-selected", "true");
  }

  tab(order) {
    return this.page.getByRole("tab", { name: PAGES[order - 1], exact: true });
  }

  panel(order) {
    return this.page.getByRole("tabpanel", { name: PAGES[order - 1], exact: true });
  }

  frequency(order) {
    return this.panel(order).getByRole("textbox", { name: "Частота среза, Гц" });
  }

  resistance(order) {
    return this.panel(order).getByRole("textbox", { name: "Сопротивление нагрузки R, Ом" });
  }

  results(order) {
    return RESULTS[order - 1].map((name) => this.panel(order).getByRole("textbox", { name, exact: true }));
  }

  button(order) {
    return this.panel(order).getByRole("button", { name: "Рассчитать" });
  }

  errorBox() {
    return this.page.getByRole("alertdialog", { name: "Звенар" });
  }

  async calculate(order, frequency, resistance) {
    await this.tab(order).click();
    await this.frequency(order).fill(frequency);
    await this.resistance(order).fill(resistance);
    await this.button(order).click();
  }

  async resultValues(order) {
    return Promise.all(this.results(order).map((field) => field.inputValue()));
  }

  // The values of every field on every page, to prove that nothing else changed.
  async allFields() {
    return this.page.locator("input").evaluateAll((inputs) => inputs.map((input) => `${input.id}=${input.value}`));
  }
}

// The filter's response window («Характеристика фильтра») as a user finds it.
export class ResponseWindow {
  constructor(page) {
    this.page = page;
    this.dialog = page.getByRole("dialog", { name: "Характеристика фильтра" });
  }

  menuButton() {
    return this.page.getByRole("navigation", { name: "Меню" }).getByRole("button", { name: "Характеристика" });
  }

  plotKind() {
    return this.dialog.getByRole("combobox", { name: "График" });
  }

  series() {
    return this.dialog.getByRole("combobox", { name: "Ряд номиналов" });
  }

  source() {
    return this.dialog.getByRole("textbox", { name: "Сопротивление источника, Ом" });
  }

  tolerance() {
    return this.dialog.getByRole("textbox", { name: "Допуск, %" });
  }

  plot() {
    return this.dialog.getByRole("img");
  }

  table() {
    return this.dialog.getByRole("table", { name: "Номиналы элементов" });
  }

  // The line of figures that begins with the given words.
  line(start) {
    return this.dialog.getByRole("paragraph").filter({ hasText: new RegExp(`^${start}`) });
  }

  // The table's rows as arrays of their cells' texts, without the header row.
  async rows() {
    return this.table().locator("tbody tr").evaluateAll((rows) =>
      rows.map((row) => [...row.cells].map((cell) => cell.textContent)));
  }

  async open() {
    await this.menuButton().click();
    await expect(this.dialog).toBeVisible();
  }
}

// The designer («Синтез фильтра») as a user finds it.
export class DesignerWindow {
  constructor(page) {
    this.page = page;
    this.dialog = page.getByRole("dialog", { name: "Синтез фильтра" });
  }

  menuButton() {
    return this.page.getByRole("navigation", { name: "Меню" }).getByRole("button", { name: "Синтез фильтра" });
  }

  // A text field, list or check box by its accessible name.
  field(name) {
    return this.dialog.getByRole("textbox", { name, exact: true });
  }

  choice(name) {
    return this.dialog.getByRole("combobox", { name, exact: true });
  }

  check(name) {
    return this.dialog.getByRole("checkbox", { name, exact: true });
  }

  calculateButton() {
    return this.dialog.getByRole("button", { name: "Рассчитать" });
  }

  plot() {
    return this.dialog.getByRole("img", { name: /^График/ });
  }

  schematic() {
    return this.dialog.getByRole("img", { name: "Схема фильтра" });
  }

  table() {
    return this.dialog.getByRole("table", { name: "Элементы фильтра" });
  }

  // The line of figures that begins with the given words.
  line(start) {
    return this.dialog.getByRole("paragraph").filter({ hasText: new RegExp(`^${start}`) });
  }

  // The table's rows as arrays of the texts of their shown cells, without the header row.
  async rows() {
    return this.table().locator("tbody tr").evaluateAll((rows) =>
      rows.map((row) => [...row.cells].filter((cell) => cell.checkVisibility()).map((cell) => cell.textContent)));
  }

  // The accessible names of the text fields shown, top to bottom.
  async shownFields() {
    return this.dialog.getByRole("textbox").evaluateAll((fields) =>
      fields.filter((field) => field.checkVisibility()).map((field) => field.getAttribute("aria-label")));
  }

  // The plot's box, busy while the tolerance band of the design shown is on its way.
  plotBox() {
    return this.dialog.locator("#FilterDesignWindow-Plot");
  }

  // Once a design is shown: until its band and yield have come too.
  async settled() {
    await expect(this.plotBox()).not.toHaveAttribute("aria-busy", "true", { timeout: 30_000 });
  }

  // «Рассчитать» pressed, until the design made and its band have been shown.
  async calculate() {
    const plot = await this.plotBox().elementHandle();
    const banded = plot.evaluate((box) => new Promise((resolve) => {
      new MutationObserver((_, observer) => {
        if (box.hasAttribute("aria-busy")) return;
        observer.disconnect();
        resolve();
      }).observe(box, { attributes: true, attributeFilter: ["aria-busy"] });
    }));
    await this.calculateButton().click();
    await banded;
  }

  // Opened from the menu, with the design of its fields calculated (or kept from before) and its band.
  async open() {
    await this.menuButton().click();
    await expect(this.dialog).toBeVisible();
    await expect(this.table()).toBeVisible();
    await this.settled();
  }

  // The text of the file a download button saves, and its name.
  async download(name) {
    const [file] = await Promise.all([this.page.waitForEvent("download"),
                                      this.dialog.getByRole("button", { name }).click()]);
    const chunks = [];
    for await (const chunk of await file.createReadStream()) chunks.push(chunk);
    return { name: file.suggestedFilename(), text: Buffer.concat(chunks).toString("utf8") };
  }
}
