// The calculation, compiled from the desktop program's own sources to WebAssembly, and the pages'
// design links. Texts go in and come out as they are: this file does no arithmetic and no number
// formatting. (The filter's analysis and the designer are a module of their own, analysis_module.js.)
import { DECIMAL_SYMBOLS } from "./decimal_symbols.js";
import { moduleTexts } from "./module_texts.js";
import createCalculationModule from "./zvenar-calc.js";

const ELEMENT_NAMES = ["L1", "C1", "L2", "C2"];

// The module's instance in emscripten's runtime, which supplies its imports. The page starts compiling
// the module as soon as it is parsed (index.html.in); without that, or where it failed (a host that
// does not send .wasm as application/wasm), the runtime fetches and compiles the module itself.
async function instantiate() {
  const compiled = await window.calculationModule?.catch(() => null);
  return new Promise((resolve, reject) => {
    createCalculationModule(compiled ? {
      instantiateWasm(imports, receiveInstance) {
        WebAssembly.instantiate(compiled, imports).then(receiveInstance, reject);
        return {}; // the exports come through receiveInstance
      },
    } : {}).then(resolve, reject);
  });
}

export async function loadCalculation() {
  const module = await instantiate();
  const { withBytes, withTexts, keptText } = moduleTexts(module);

  return {
    // The decimal mark of a locale's number format, by the calculation's one rule for a decimal
    // symbol (exactly one character that cannot be mistaken for number syntax), "." otherwise.
    decimalMarkOf(decimalSymbol) {
      const mark = withBytes(decimalSymbol ?? "", (symbol, length) => module._zvenar_decimal_mark_of(symbol, length));
      return mark === 0 ? "." : String.fromCodePoint(mark);
    },

    // { texts: [...], elements: ["L1", ...] } in slot order, or { errorClass, message } with the
    // message as the error box shows it.
    calculate(order, frequencyText, resistanceText, decimalMark) {
      const count = withTexts([frequencyText, resistanceText], ([frequency, resistance]) =>
        module._zvenar_calculate(order, ...frequency, ...resistance, decimalMark.codePointAt(0)));
      if (count < 0) {
        return { errorClass: keptText(0), message: keptText(1) };
      }
      const texts = [];
      const elements = [];
      for (let slot = 0; slot < count; ++slot) {
        texts.push(keptText(slot));
        elements.push(ELEMENT_NAMES[module._zvenar_slot_element(order, slot)]);
      }
      return { texts, elements };
    },

    // The address fragment (without "#") of a link to a page's design.
    designLink(order, frequencyText, resistanceText) {
      withTexts([frequencyText, resistanceText], ([frequency, resistance]) =>
        module._zvenar_design_link(order, ...frequency, ...resistance));
      return keptText(0);
    },

    // The design a fragment links to, { order, frequency, resistance }, or null for anything else.
    readDesignLink(fragment) {
      const order = withTexts([fragment], ([text]) => module._zvenar_read_design_link(...text));
      return order ? { order, frequency: keptText(0), resistance: keptText(1) } : null;
    },
  };
}

// The page's calculation, started as this module is first evaluated: the page runs it on its own, as
// early as it can, and app.js imports the same instance.
export const pageCalculation = loadCalculation();

// The decimal symbol of the browser's language settings, as its number format writes 1.5. Chromium
// builds the set of locales its number format knows at its first use in a page (15-60 ms), which a
// first result would wait for; there the symbol comes from a table made from Chromium's own locale
// data, keyed by the browser's language as plural rules resolve it (in a fraction of a millisecond),
// until the page has made its first number format once it is idle. Other browsers, languages outside
// the table and languages that ask for a numbering system of their own (-u-nu-...) read the number
// format at once.
export function browserDecimalSymbol() {
  return (numberFormatLoaded ? undefined : tableDecimalSymbol())
    ?? new Intl.NumberFormat().formatToParts(1.5).find((part) => part.type === "decimal")?.value;
}

function tableDecimalSymbol() {
  const chromium = navigator.userAgentData?.brands.some(({ brand }) => brand === "Chromium");
  if (!chromium || navigator.languages.some((tag) => /-u-/i.test(tag))) return undefined;
  return DECIMAL_SYMBOLS.get(new Intl.PluralRules().resolvedOptions().locale);
}

let numberFormatLoaded = false;
function loadNumberFormat() {
  new Intl.NumberFormat().formatToParts(1.5);
  numberFormatLoaded = true;
}
// Where the table cannot answer, the number format is loaded now, while the page's other files are on
// their way; elsewhere once the page is idle after loading, for every calculation after that.
if (tableDecimalSymbol() === undefined) {
  loadNumberFormat();
} else {
  const whenIdle = () => (window.requestIdleCallback ?? setTimeout)(loadNumberFormat);
  if (document.readyState === "complete") whenIdle();
  else addEventListener("load", whenIdle);
}
