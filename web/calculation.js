// The calculation, compiled from the desktop program's own sources to WebAssembly. Texts go in and
// come out as they are: this file does no arithmetic and no number formatting.
import createCalculationModule from "./zvenar-calc.js";

const ELEMENT_NAMES = ["L1", "C1", "L2", "C2"];

export async function loadCalculation() {
  const module = await createCalculationModule();
  module._zvenar_prepare();
  const encoder = new TextEncoder(); // lone surrogates become U+FFFD, as any UTF-8 text would hold them
  const decoder = new TextDecoder();

  // Runs use(pointer, length) with the text's UTF-8 bytes in the module's memory.
  function withBytes(text, use) {
    const bytes = encoder.encode(text);
    const pointer = module._malloc(bytes.length + 1);
    if (!pointer) throw new Error("out of memory");
    try {
      module.HEAPU8.set(bytes, pointer);
      return use(pointer, bytes.length);
    } finally {
      module._free(pointer);
    }
  }

  function keptText(index) {
    const pointer = module._zvenar_text(index);
    return decoder.decode(module.HEAPU8.subarray(pointer, pointer + module._zvenar_text_length(index)));
  }

  return {
    // The decimal mark of a locale's number format: its decimal symbol when that is one character
    // that cannot be mistaken for number syntax, "." otherwise.
    decimalMarkOf(decimalSymbol) {
      const codePoints = [...(decimalSymbol ?? "")];
      if (codePoints.length !== 1 || !module._zvenar_is_usable_decimal_mark(codePoints[0].codePointAt(0))) {
        return ".";
      }
      return codePoints[0];
    },

    // { texts: [...], elements: ["L1", ...] } in slot order, or { errorClass, message } with the
    // message as the error box shows it.
    calculate(order, frequencyText, resistanceText, decimalMark) {
      const count = withBytes(frequencyText, (frequency, frequencyLength) =>
        withBytes(resistanceText, (resistance, resistanceLength) =>
          module._zvenar_calculate(order, frequency, frequencyLength, resistance, resistanceLength,
                                   decimalMark.codePointAt(0))));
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
  };
}

// The page's calculation, started as this module is first evaluated: the page runs it on its own, as
// early as it can, and app.js imports the same instance.
export const pageCalculation = loadCalculation();

// The decimal symbol of the browser's language settings, as its number format writes 1.5.
export function browserDecimalSymbol() {
  return new Intl.NumberFormat().formatToParts(1.5).find((part) => part.type === "decimal")?.value;
}
