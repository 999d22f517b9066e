// The decimal symbol that Chromium's number format writes for each locale of its own locale data, when
// that locale is the browser's language: the table that lets the page read its visitor's decimal mark
// without loading the number format first (web/decimal_symbols.js). The locales are those of the ICU
// data file that Chromium carries; each is made the language of a fresh browser context in turn, and
// the page's own key for it (the locale that plural rules resolve, the one cheap way a page learns
// its language) is stored with the symbol of `new Intl.NumberFormat()` there.
//
//   node tools/web/decimal_symbols.mjs [FILE]      (default web/decimal_symbols.js; writes the table)
//
// tests/web/decimal_symbols.test.js asks the browser under test for each locale of the table and
// fails where one writes another symbol: run this again when Chromium's locale data change.
import { existsSync, readFileSync, realpathSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const root = fileURLToPath(new URL("../..", import.meta.url));

// The locales of an ICU common data file, as BCP 47 tags: its top-level resource bundles named as a
// language, with a script and a region where they have one (variants such as en_US_POSIX are no
// browser's language).
export function icuDataLocales(file) {
  const data = readFileSync(file);
  if (data[2] !== 0xda || data[3] !== 0x27) throw new Error(`${file} is not an ICU data file`);
  const toc = data.readUInt16LE(0);
  const count = data.readUInt32LE(toc);
  const locales = [];
  for (let entry = 0; entry < count; ++entry) {
    const name = toc + data.readUInt32LE(toc + 4 + 8 * entry);
    const bundle = data.toString("latin1", name, data.indexOf(0, name))
      .match(/^[^/]+\/([a-z]{2,3}(?:_[A-Z][a-z]{3})?(?:_(?:[A-Z]{2}|[0-9]{3}))?)\.res$/);
    if (bundle) locales.push(bundle[1].replaceAll("_", "-"));
  }
  return locales;
}

// The ICU data file beside the browser's executable (Debian's /usr/bin/chromium starts the one in
// /usr/lib/chromium).
export function browserLocaleData(executable) {
  const file = [dirname(realpathSync(executable)), "/usr/lib/chromium"].map((folder) => join(folder, "icudtl.dat"))
    .find((candidate) => existsSync(candidate));
  if (!file) throw new Error(`no icudtl.dat beside ${executable}`);
  return file;
}

// { key: symbol } for each locale made the language of a fresh context of the browser, a few contexts
// at a time. A key that two locales give with different symbols is left out: the page then asks the
// number format, as for any locale that is not in the table.
export async function decimalSymbols(browser, locales, atOnce = 4) {
  const found = [];
  const queue = [...locales];
  async function work() {
    for (let locale = queue.shift(); locale !== undefined; locale = queue.shift()) {
      const context = await browser.newContext({ locale });
      const page = await context.newPage();
      found.push(await page.evaluate(() => [
        new Intl.PluralRules().resolvedOptions().locale,
        new Intl.NumberFormat().formatToParts(1.5).find((part) => part.type === "decimal")?.value,
      ]));
      await context.close();
    }
  }
  await Promise.all(Array.from({ length: atOnce }, work));
  const symbols = new Map();
  const clashes = new Set();
  for (const [key, symbol] of found) {
    if (symbols.has(key) && symbols.get(key) !== symbol) clashes.add(key);
    symbols.set(key, symbol);
  }
  for (const key of clashes) symbols.delete(key);
  return Object.fromEntries([...symbols].sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0)));
}

// The module the page imports: the keys grouped by symbol, each group one string of tags.
export function tableModule(symbols, browserVersion) {
  const groups = new Map();
  for (const [key, symbol] of Object.entries(symbols)) groups.set(symbol, [...(groups.get(symbol) ?? []), key]);
  const lines = [];
  for (const [symbol, keys] of [...groups].sort(([, a], [, b]) => b.length - a.length)) {
    let line = "";
    const wrapped = [];
    for (const key of keys) {
      if (line.length + key.length > 90) {
        wrapped.push(line);
        line = "";
      }
      line += `${key} `;
    }
    wrapped.push(line);
    lines.push(`  ${JSON.stringify(symbol)}:\n${wrapped.map((part) => `    ${JSON.stringify(part)}`).join(" +\n")},`);
  }
  return `// Made by tools/web/decimal_symbols.mjs from the locale data of Chromium ${browserVersion}: the decimal
// symbol its number format writes for each of its locales when that locale is the browser's language,
// by the locale that plural rules resolve there. tests/web/decimal_symbols.test.js checks it against
// the browser under test.
const TAGS_BY_SYMBOL = {
${lines.join("\n")}
};

export const DECIMAL_SYMBOLS = new Map(Object.entries(TAGS_BY_SYMBOL).flatMap(
  ([symbol, tags]) => tags.trim().split(" ").map((tag) => [tag, symbol])));
`;
}

if (process.argv[1] && realpathSync(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const file = process.argv[2] ?? join(root, "web/decimal_symbols.js");
  const { chromium } = createRequire(join(root, "tests/web/package.json"))("@playwright/test");
  const { chromiumLaunch } = await import(join(root, "tests/web/playwright.config.js"));
  const browser = await chromium.launch(chromiumLaunch);
  const locales = icuDataLocales(browserLocaleData(chromiumLaunch.executablePath));
  const symbols = await decimalSymbols(browser, locales);
  writeFileSync(file, tableModule(symbols, browser.version()));
  await browser.close();
  console.log(`${file}: ${Object.keys(symbols).length} locales of ${locales.length}`);
}
