// The designer («Синтез фильтра»): opened from the menu with its fields' design calculated; every
// design of a table of them, typed with "." and with ",", is zvenar-cli's (the same designer, built
// natively): its elements and figures as the window writes them, its netlist, response and Touchstone
// file byte for byte; the fields that do not apply hidden; a bad field named in the error box with the
// design shown kept; the address a link to the design, which opens it again; Escape.
import { expect, test } from "@playwright/test";
import { spawnSync } from "node:child_process";
import { existsSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { DesignerWindow, MainWindow } from "./zvenar.js";

const root = fileURLToPath(new URL("../..", import.meta.url));
const cliPath = process.env.ZVENAR_CLI ?? `${root}/build/dev/cli/zvenar-cli`;

// zvenar-cli's output, or its error without the usage that follows it.
function cli(...args) {
  const run = spawnSync(cliPath, args, { encoding: "utf8", maxBuffer: 1 << 26 });
  return run.status === 0 ? { out: run.stdout } : { error: run.stderr.split("\n")[0] };
}

// zvenar-cli's tab-separated lines as { name: [fields...] }.
function lines(text) {
  const rows = text.trim().split("\n").map((line) => line.split("\t"));
  return Object.fromEntries(rows.map(([name, ...fields]) => [name, fields]));
}

// A figure of zvenar-cli's as the window writes it: `digits` significant digits, no trailing zeros,
// the page's decimal mark.
function figure(value, digits, mark) {
  return String(Number(Number(value).toPrecision(digits))).replace(".", mark);
}

// A value with the prefix that keeps its number from 1 to below 1000, as the window writes parts (5
// digits, from ф to Г) and frequencies (6 digits).
const PREFIXES = [[1e9, "Г"], [1e6, "М"], [1e3, "к"], [1, ""], [1e-3, "м"], [1e-6, "мк"], [1e-9, "н"], [1e-12, "п"],
                  [1e-15, "ф"]];
function prefixed(value, digits, unit, mark) {
  const rounded = Number(Number(value).toPrecision(digits));
  const [scale, prefix] = PREFIXES.find(([least]) => rounded >= least) ?? PREFIXES.at(-1);
  return `${figure(rounded / scale, digits, mark)} ${prefix}${unit}`;
}

// The deviation from the approximation as the window writes it ("3,3·10⁻¹³", or "10⁻¹⁴" for a
// mantissa of 1), as a number. It is the rounding noise of the design's check, which the C libraries'
// log10 and pow set, and so not zvenar-cli's to the digit.
function powerOfTen(text, mark) {
  const match = text.match(new RegExp(`^(?:(\\d(?:\\${mark}\\d)?)·)?10([⁻⁰¹²³⁴⁵⁶⁷⁸⁹]+)$`));
  if (!match) return NaN;
  const exponent = [...match[2]].map((c) => "-0123456789"["⁻⁰¹²³⁴⁵⁶⁷⁸⁹".indexOf(c)]).join("");
  return Number(`${(match[1] ?? "1").replace(mark, ".")}e${exponent}`);
}

// A file of numbers written by the page as zvenar-cli writes it: the same lines and words, and the same
// numbers to the last bits that the C libraries' pow, log10 and atan2 may differ in (the frequencies
// and the response). The netlist's values take no such function: it is compared byte for byte.
function expectSameNumbers(text, expected, what) {
  const ours = text.split("\n");
  const theirs = expected.split("\n");
  expect(ours.length, what).toBe(theirs.length);
  ours.forEach((line, index) => {
    const words = line.split(/([ ,\t]+)/);
    const expectedWords = theirs[index].split(/([ ,\t]+)/);
    expect(words.length, `${what}, line ${index + 1}`).toBe(expectedWords.length);
    words.forEach((word, at) => {
      const number = Number(word);
      const expectedNumber = Number(expectedWords[at]);
      if (word.trim() === "" || Number.isNaN(number) || Number.isNaN(expectedNumber)) {
        expect(word, `${what}, line ${index + 1}`).toBe(expectedWords[at]);
      } else {
        expect(Math.abs(number - expectedNumber), `${what}, line ${index + 1}: ${word}`)
          .toBeLessThanOrEqual(1e-12 * Math.max(1, Math.abs(expectedNumber)));
      }
    });
  });
}

// The window's lists and fields by zvenar-cli's options.
const CHOICES = {
  "--approximation": ["Аппроксимация", { butterworth: "Баттерворт", chebyshev: "Чебышев",
                                         "inverse-chebyshev": "Инверсный Чебышев", bessel: "Бессель",
                                         legendre: "Лежандр", elliptic: "Эллиптический" }],
  "--type": ["Тип фильтра", { lowpass: "ФНЧ", highpass: "ФВЧ", bandpass: "Полосовой", bandstop: "Режекторный" }],
  "--first": ["Первый элемент", { series: "последовательный", shunt: "параллельный" }],
};
// What the window takes without them, as zvenar-cli does (empty quality factors: ideal parts).
const DEFAULTS = { "--type": "lowpass", "--first": "series", "--inductor-q": "", "--capacitor-q": "" };
const FIELDS = {
  "--order": "Порядок",
  "--stopband": "Граница полосы задерживания, Гц",
  "--stopband-attenuation": "Затухание в полосе задерживания, дБ",
  "--cutoff": "Частота среза, Гц",
  "--low": "Нижняя граница, Гц",
  "--high": "Верхняя граница, Гц",
  "--ripple": "Неравномерность, дБ",
  "--source-resistance": "Сопротивление источника, Ом",
  "--load-resistance": "Сопротивление нагрузки, Ом",
  "--inductor-q": "Добротность катушек",
  "--capacitor-q": "Добротность конденсаторов",
  "--tolerance": "Допуск, %",
};
// The analysis's options among them, and which of them each of zvenar-cli's commands takes.
const ANALYSIS = ["--series", "--inductor-q", "--capacitor-q", "--tolerance"];
const TAKES = {
  design: [],
  parts: ["--series"],
  netlist: ["--series", "--inductor-q", "--capacitor-q"],
  response: ["--series", "--inductor-q", "--capacitor-q"],
  tolerance: ANALYSIS,
  touchstone: [],
};

// zvenar-cli's command for a design with the options of the window that it takes.
function cliFor(command, args) {
  const dropped = ANALYSIS.filter((option) => !TAKES[command].includes(option));
  return cli(command, ...args.filter((arg, at) => !dropped.includes(arg) && !dropped.includes(args[at - 1])));
}

function optionsOf(args) {
  const options = {};
  for (let at = 0; at < args.length; ++at) {
    if (args[at] === "--equal-terminations") options[args[at]] = true;
    else options[args[at]] = args[++at];
  }
  return options;
}

// The fields filled in and the design calculated as a user would: the choices first, which show the
// fields they need.
async function enter(designer, args, mark) {
  const options = optionsOf(args);
  for (const [option, [name, texts]] of Object.entries(CHOICES)) {
    await designer.choice(name).selectOption(texts[options[option] ?? DEFAULTS[option]]);
  }
  await designer.choice("Ряд номиналов").selectOption(options["--series"] ?? "нет");
  await designer.check("Подобрать порядок").setChecked(options["--order"] === undefined);
  for (const [option, name] of Object.entries(FIELDS)) {
    const text = options[option] ?? DEFAULTS[option];
    if (text !== undefined) await designer.field(name).fill(text.replace(".", mark));
  }
  await designer.check("Равные нагрузки").setChecked(options["--equal-terminations"] === true);
  await designer.calculateButton().click();
}

//   name                                   zvenar-cli's options
const DESIGNS = [
  ["elliptic low-pass of order 5, E24", ["--approximation", "elliptic", "--order", "5", "--ripple", "0.1",
    "--stopband-attenuation", "60", "--cutoff", "1000", "--source-resistance", "50", "--load-resistance", "50",
    "--series", "E24", "--tolerance", "5"]],
  ["Chebyshev low-pass, the order from its mask, some circuits within it", ["--approximation", "chebyshev",
    "--ripple", "0.5", "--cutoff", "1000", "--stopband", "2000", "--stopband-attenuation", "40",
    "--source-resistance", "50", "--load-resistance", "50", "--tolerance", "2"]],
  ["Chebyshev band-pass, the order from its mask", ["--approximation", "chebyshev", "--ripple", "0.5", "--type",
    "bandpass", "--low", "7e6", "--high", "7.3e6", "--stopband", "6.5e6", "--stopband-attenuation", "40",
    "--source-resistance", "50", "--load-resistance", "50", "--tolerance", "0.5"]],
  ["Bessel high-pass behind an ideal source", ["--approximation", "bessel", "--type", "highpass", "--cutoff", "300",
    "--order", "4", "--source-resistance", "0", "--load-resistance", "600"]],
  ["inverse Chebyshev band-stop, E96", ["--approximation", "inverse-chebyshev", "--type", "bandstop", "--order", "5",
    "--stopband-attenuation", "40", "--low", "900", "--high", "1100", "--source-resistance", "50",
    "--load-resistance", "50", "--series", "E96", "--tolerance", "1"]],
  ["Legendre, shunt first, lossy parts", ["--approximation", "legendre", "--order", "5", "--cutoff", "2500",
    "--first", "shunt", "--source-resistance", "50", "--load-resistance", "100", "--inductor-q", "50",
    "--capacitor-q", "200"]],
  ["Chebyshev of order 4 between equal terminations", ["--approximation", "chebyshev", "--order", "4", "--ripple",
    "0.5", "--cutoff", "1e6", "--equal-terminations", "--source-resistance", "75", "--load-resistance", "75",
    "--series", "E12"]],
];

for (const [locale, mark] of [["en-US", "."], ["ru-RU", ","]]) {
  test.describe(`decimal mark "${mark}" (${locale})`, () => {
    test.use({ locale, viewport: { width: 1280, height: 800 } });

    test("every design is zvenar-cli's, its files byte for byte", async ({ page }) => {
      test.skip(!existsSync(cliPath), `no ${cliPath}: build it first (tools/test does)`);
      await new MainWindow(page).open();
      const designer = new DesignerWindow(page);
      await designer.open();
      for (const [name, args] of DESIGNS) {
        await test.step(name, async () => {
          await enter(designer, args, mark);
          const options = optionsOf(args);
          const designed = lines(cliFor("design", args).out);
          const order = designed.order[0];
          await expect(designer.line("Порядок фильтра")).toHaveText(`Порядок фильтра: ${order}`);
          if (options["--order"] === undefined) await expect(designer.field("Порядок")).toHaveValue(order);
          // Within what every design's check allows, as zvenar-cli's.
          const deviation = (await designer.line("Отклонение").textContent()).match(/: (.*) дБ$/)[1];
          expect(powerOfTen(deviation, mark), deviation).toBeLessThanOrEqual(1e-6);
          expect(Number(designed.max_deviation_db[0])).toBeLessThanOrEqual(1e-6);
          if (designed.stopband_hz) {
            await expect(designer.line("Граница полосы")).toHaveText("Граница полосы задерживания: " +
              designed.stopband_hz.map((hz) => prefixed(hz, 6, "Гц", mark)).join(" и "));
            const spread = lines(cliFor("tolerance", args).out);
            await expect(designer.line("Годных")).toHaveText(`Годных при допуске ${
              figure(options["--tolerance"], 6, mark)} %: ${figure(spread.mask_yield[0] * 100, 3, mark)} %`);
          } else {
            await expect(designer.line("Граница полосы")).toBeHidden();
            await expect(designer.line("Годных")).toBeHidden();
          }

          // The elements from the source, with the standard values and their deviations with a series.
          const names = Object.keys(designed).filter((key) => /^[LC]\d/.test(key));
          const parts = options["--series"] ? lines(cliFor("parts", args).out) : {};
          expect(await designer.rows()).toEqual(names.map((element) => {
            const [value, unit] = designed[element];
            const row = [element, prefixed(value, 5, unit === "H" ? "Гн" : "Ф", mark)];
            if (!options["--series"]) return row;
            const [, standard, deviation] = parts[element];
            const scale = unit === "H" ? 1e-3 : 1e-6; // parts writes mH and µF
            const percent = figure(deviation, 3, mark);
            return [...row, prefixed(standard * scale, 5, unit === "H" ? "Гн" : "Ф", mark),
                    Number(deviation) > 0 ? `+${percent}` : percent];
          }));

          const netlist = await designer.download("Скачать для SPICE");
          expect(netlist.name).toBe(`zvenar-design-order${order}.cir`);
          expect(netlist.text).toBe(cliFor("netlist", args).out);
          const csv = await designer.download("Скачать CSV");
          expectSameNumbers(csv.text, cliFor("response", args).out, "the response");
          // zvenar-cli's Touchstone file is of ideal parts; behind an ideal source the window says why
          // there is none, as zvenar-cli does.
          const touchstone = cliFor("touchstone", args);
          if (touchstone.out !== undefined && !options["--inductor-q"]) {
            expectSameNumbers((await designer.download("Скачать Touchstone")).text, touchstone.out, "Touchstone");
          } else if (touchstone.error !== undefined) {
            expect(touchstone.error).toMatch(/no S-parameters behind an ideal source/);
            await designer.dialog.getByRole("button", { name: "Скачать Touchstone" }).click();
            const box = new MainWindow(page).errorBox();
            await expect(box.locator("p")).toHaveText(/^У фильтра нет S-параметров за идеальным источником: .*\.$/);
            await page.keyboard.press("Enter");
            await expect(box).toBeHidden();
          }
        });
      }
    });
  });
}

test("the window opens with its fields' design and the fields that do not apply hidden", async ({ page }) => {
  await new MainWindow(page).open();
  const designer = new DesignerWindow(page);
  await designer.open();
  await expect(designer.choice("Аппроксимация")).toBeFocused();
  await expect(designer.line("Порядок фильтра")).toHaveText("Порядок фильтра: 5");
  await expect(designer.schematic()).toHaveAccessibleDescription(/L1/);
  expect((await designer.rows()).map(([element]) => element)).toEqual(["L1", "C2", "L3", "C4", "L5"]);

  const COMMON = ["Сопротивление источника, Ом", "Сопротивление нагрузки, Ом", "Добротность катушек",
                  "Добротность конденсаторов", "Допуск, %"];
  //   approximation       type           find order  order  fields shown (with COMMON after them)       order's field  «Равные нагрузки»
  const CASES = [
    ["Баттерворт", "ФНЧ", false, "5", ["Порядок", "Частота среза, Гц"], true, false],
    ["Эллиптический", "ФВЧ", false, "5", ["Порядок", "Затухание в полосе задерживания, дБ", "Частота среза, Гц",
      "Неравномерность, дБ"], true, false],
    ["Эллиптический", "ФВЧ", false, "6", ["Порядок", "Затухание в полосе задерживания, дБ", "Частота среза, Гц",
      "Неравномерность, дБ"], true, true],
    ["Чебышев", "Полосовой", true, "5", ["Порядок", "Граница полосы задерживания, Гц",
      "Затухание в полосе задерживания, дБ", "Нижняя граница, Гц", "Верхняя граница, Гц", "Неравномерность, дБ"],
      false, true],
    ["Инверсный Чебышев", "Режекторный", false, "4", ["Порядок", "Затухание в полосе задерживания, дБ",
      "Нижняя граница, Гц", "Верхняя граница, Гц"], true, false],
  ];
  for (const [approximation, type, findOrder, order, shown, orderEnabled, equalEnabled] of CASES) {
    const what = `${approximation}, ${type}, ${findOrder ? "the order found" : `order ${order}`}`;
    await designer.check("Подобрать порядок").setChecked(false);
    await designer.field("Порядок").fill(order);
    await designer.choice("Аппроксимация").selectOption(approximation);
    await designer.choice("Тип фильтра").selectOption(type);
    await designer.check("Подобрать порядок").setChecked(findOrder);
    expect(await designer.shownFields(), what).toEqual([...shown, ...COMMON]);
    await expect(designer.field("Порядок"), what).toBeEnabled({ enabled: orderEnabled });
    await expect(designer.check("Равные нагрузки"), what).toBeEnabled({ enabled: equalEnabled });
  }
});

test("a design shows at once, and its band and yield follow, never an earlier design's", async ({ page }) => {
  test.skip(!existsSync(cliPath), `no ${cliPath}: build it first (tools/test does)`);
  await new MainWindow(page).open();
  const designer = new DesignerWindow(page);
  await designer.open();
  // An order-20 elliptic band-pass, whose thousand circuits take a second or more: its parts and
  // figures are shown while the plot is busy and the yield not yet there.
  const slow = ["--approximation", "elliptic", "--type", "bandpass", "--order", "20", "--ripple", "0.1",
    "--stopband-attenuation", "80", "--low", "900", "--high", "1100", "--source-resistance", "50",
    "--load-resistance", "50", "--equal-terminations", "--tolerance", "5"];
  await enter(designer, slow, ".");
  await expect(designer.line("Порядок фильтра")).toHaveText("Порядок фильтра: 20");
  await expect(designer.plotBox()).toHaveAttribute("aria-busy", "true");
  await expect(designer.line("Годных")).toBeHidden();
  expect((await designer.rows()).length).toBe(58);
  // Designed again before that band came: the band and the yield shown are the new design's.
  const quick = ["--approximation", "elliptic", "--order", "6", "--ripple", "0.1", "--stopband-attenuation", "60",
    "--cutoff", "1000", "--source-resistance", "50", "--load-resistance", "50", "--equal-terminations",
    "--tolerance", "2"];
  await enter(designer, quick, ".");
  await expect(designer.line("Порядок фильтра")).toHaveText("Порядок фильтра: 6");
  await designer.settled();
  const expected = `Годных при допуске 2 %: ${figure(lines(cliFor("tolerance", quick).out).mask_yield[0] * 100, 3, ".")} %`;
  await expect(designer.line("Годных")).toHaveText(expected);
  // As long again as the first band would take: it never lands.
  await page.waitForTimeout(2000);
  await expect(designer.line("Годных")).toHaveText(expected);
  await expect(designer.plotBox()).not.toHaveAttribute("aria-busy", "true");
});

test("a bad field is named in the error box, and the design shown stays", async ({ page }) => {
  const window = new MainWindow(page);
  await window.open();
  const designer = new DesignerWindow(page);
  await designer.open();
  // What the window shows of its design (its fields' texts aside).
  const shown = await designer.dialog.innerText();
  const link = await page.evaluate(() => location.hash);
  //   field                          text    message
  const REFUSED = [
    ["Частота среза, Гц", "1к", "В поле «Частота среза, Гц» не число: «1к»."],
    ["Порядок", "2.5", "В поле «Порядок» нужно целое число от 1 до 20."],
    ["Добротность катушек", "0", "В поле «Добротность катушек» нужно число больше 0 (пустое поле: идеальные элементы)"],
    ["Сопротивление нагрузки, Ом", "1e400", "В поле «Сопротивление нагрузки, Ом» слишком большое число: «1e400»."],
  ];
  for (const [name, text, message] of REFUSED) {
    const before = await designer.field(name).inputValue();
    await designer.field(name).fill(text);
    await designer.field(name).press("Enter"); // Enter in a field calculates, as «Рассчитать» does
    await expect(window.errorBox().locator("p"), name).toHaveText(message);
    await page.keyboard.press("Enter");
    await expect(window.errorBox()).toBeHidden();
    await expect(designer.field(name)).toBeFocused();
    await expect(designer.field(name)).toHaveValue(text);
    expect(await designer.dialog.innerText(), name).toBe(shown);
    expect(await page.evaluate(() => location.hash)).toBe(link);
    await designer.field(name).fill(before);
  }
  // An option the analysis cannot take shows again what the design shown was analysed with.
  await designer.field("Допуск, %").fill("60");
  await designer.field("Допуск, %").press("Enter");
  await expect(window.errorBox().locator("p")).toHaveText("В поле «Допуск, %» нужно число от 0 до 50.");
  await page.keyboard.press("Enter");
  await expect(designer.field("Допуск, %")).toHaveValue("5");
  // A series brings its own tolerance, and its standard values.
  await designer.choice("Ряд номиналов").selectOption("E96");
  await expect(designer.field("Допуск, %")).toHaveValue("1");
  await expect(designer.line("Годных")).toBeHidden(); // no stop band of the Butterworth design
  expect((await designer.rows())[0]).toHaveLength(4);
});

test("Escape and «Закрыть» close it, the focus returns to the menu, and Tab stays in it", async ({ page }) => {
  await new MainWindow(page).open();
  const designer = new DesignerWindow(page);
  await designer.open();
  await page.keyboard.press("Escape");
  await expect(designer.dialog).toBeHidden();
  await expect(designer.menuButton()).toBeFocused();
  await designer.open();
  // Round every control shown and enabled, the circuit and the table's frame too, and back.
  const seen = new Set();
  for (let i = 0; i < 30; ++i) {
    await page.keyboard.press("Tab");
    seen.add(await page.evaluate(() => document.activeElement.closest("dialog")?.id + " " +
      (document.activeElement.getAttribute("aria-label") ?? document.activeElement.textContent)));
  }
  expect([...seen].every((name) => name.startsWith("FilterDesignWindow "))).toBe(true);
  for (const name of ["Аппроксимация", "Схема фильтра", "Закрыть", "Скачать Touchstone"]) {
    expect([...seen].some((focused) => focused.includes(name)), name).toBe(true);
  }
  expect([...seen].some((focused) => focused.includes("Граница полосы"))).toBe(false); // hidden
  await designer.dialog.getByRole("button", { name: "Закрыть" }).click();
  await expect(designer.dialog).toBeHidden();
  await expect(designer.menuButton()).toBeFocused();
});

// A design typed with «,»: its address, as the page writes it.
const LINKED = ["--approximation", "chebyshev", "--ripple", "0.5", "--type", "bandpass", "--low", "7e6", "--high",
                "7.3e6", "--stopband", "6.5e6", "--stopband-attenuation", "40", "--source-resistance", "50",
                "--load-resistance", "50", "--series", "E24", "--tolerance", "0.5"];
const LINK = "#design=1&a=chebyshev&t=bandpass&find=1&sf=6%2C5e6&sa=40&fl=7e6&fh=7%2C3e6&rp=0%2C5&rs=50&rl=50" +
             "&first=series&ql=&qc=&e=E24&tol=0%2C5&plot=phase";

test.describe("a link to a design", () => {
  test.use({ locale: "ru-RU", viewport: { width: 1280, height: 800 } });

  test("the address opens the design again, with its fields as typed", async ({ page }) => {
    await new MainWindow(page).open();
    const designer = new DesignerWindow(page);
    await designer.open();
    await enter(designer, LINKED, ",");
    await designer.choice("График").selectOption("ФЧХ");
    await expect(page).toHaveURL(new RegExp(`${LINK.replace(/[+]/g, "\\+")}$`));
    const rows = await designer.rows();
    const fields = await designer.dialog.getByRole("textbox").evaluateAll((all) => all.map((field) => field.value));
    const historyLength = await page.evaluate(() => history.length);

    await page.reload();
    await expect(designer.dialog).toBeVisible();
    await expect.poll(() => designer.rows()).toEqual(rows);
    expect(await designer.dialog.getByRole("textbox").evaluateAll((all) => all.map((field) => field.value)))
      .toEqual(fields);
    await expect(designer.check("Подобрать порядок")).toBeChecked();
    await expect(designer.choice("Ряд номиналов")).toHaveValue("3"); // E24
    await expect(designer.plot()).toHaveAccessibleName("График ФЧХ фильтра");
    await expect(new MainWindow(page).errorBox()).toBeHidden();
    expect(await page.evaluate(() => history.length)).toBe(historyLength); // replaced, not added
    // The four pages' link still takes the address when a page calculates.
    await page.keyboard.press("Escape");
    const window = new MainWindow(page);
    await window.calculate(2, "1000", "50");
    await expect(page).toHaveURL(/#order=2&f=1000&r=50$/);
  });

  test("a link made with another decimal mark shows its fields without a design or error", async ({ browser }) => {
    const page = await browser.newPage({ locale: "en-US" });
    await page.goto(`./${LINK}`);
    const designer = new DesignerWindow(page);
    await expect(designer.dialog).toBeVisible();
    await expect(designer.field("Неравномерность, дБ")).toHaveValue("0,5");
    await expect(designer.table()).toBeHidden();
    await expect(new MainWindow(page).errorBox()).toBeHidden();
    await page.close();
  });

  //   fragment                                                          why it is no link
  const DAMAGED = [
    [LINK.replace("design=1", "design=2"), "another form"],
    [LINK.replace("a=chebyshev", "a=cauer"), "an approximation it does not name"],
    [LINK.replace("&rl=50", ""), "a field missing"],
    [`${LINK}&fc=1000`, "a field the choices do not read"],
    [LINK.replace("&find=1", ""), "the order found, but no order given"],
    [`${LINK}&a=chebyshev`, "a key twice"],
    [`${LINK}&eq=1`.replace("t=bandpass&find=1", "t=bandpass&n=5").replace("&sf=6%2C5e6&sa=40", ""),
     "equal terminations for an odd order"],
    [LINK.replace("rp=0%2C5", "rp=0%2"), "a cut percent escape"],
    [LINK.replace("rp=0%2C5", "rp=%C3%28"), "not UTF-8"],
    [LINK.replace("plot=phase", "plot="), "no plot named"],
    [`${LINK}&`, "an empty key"],
    ["#design=1", "nothing but the form's name"],
  ];

  test("a damaged link opens the page as it is", async ({ page }) => {
    const window = new MainWindow(page);
    const designer = new DesignerWindow(page);
    for (const [fragment, why] of DAMAGED) {
      await page.goto(`./${fragment}`);
      await page.reload(); // a load of its own, not a change of fragment on the loaded page
      // The designer's module, which the page loads to read the link, reads none.
      expect(await page.evaluate(async (text) => {
        const { analysisModule } = await import("./analysis_module.js");
        return (await analysisModule()).readDesignLink(text);
      }, fragment), why).toBeNull();
      await expect(window.tab(1), why).toHaveAttribute("aria-selected", "true");
      await expect(designer.dialog, why).toBeHidden();
      await expect(window.errorBox(), why).toBeHidden();
    }
    // The same link undamaged opens the designer.
    await page.goto(`./${LINK}`);
    await page.reload();
    await expect(designer.dialog).toBeVisible();
    await expect(designer.table()).toBeVisible();
  });
});
