// The ways texts cross into a module of the page (an instance of emscripten's runtime) and back: as
// UTF-8 bytes in its memory, and as the texts its entries keep (kept_texts.h).
export function moduleTexts(module) {
  const encoder = new TextEncoder(); // lone surrogates become U+FFFD, as any UTF-8 text would hold them
  const decoder = new TextDecoder();

  // Runs use(pointer, length) with the text's UTF-8 bytes (or the bytes given) in the module's memory,
  // aligned for any number.
  function withBytes(text, use) {
    const bytes = typeof text === "string" ? encoder.encode(text) : text;
    const pointer = module._malloc(bytes.length + 1);
    if (!pointer) throw new Error("out of memory");
    try {
      module.HEAPU8.set(bytes, pointer);
      return use(pointer, bytes.length);
    } finally {
      module._free(pointer);
    }
  }

  // Runs use([[pointer, length], ...]) with each text's UTF-8 bytes in the module's memory.
  function withTexts(texts, use, placed = []) {
    if (placed.length === texts.length) return use(placed);
    return withBytes(texts[placed.length], (pointer, length) => withTexts(texts, use, [...placed, [pointer, length]]));
  }

  function keptText(index) {
    const pointer = module._zvenar_text(index);
    return decoder.decode(module.HEAPU8.subarray(pointer, pointer + module._zvenar_text_length(index)));
  }

  // The kept texts from index `first` on, as an object with the given names.
  function keptTexts(names, first = 0) {
    return Object.fromEntries(names.map((name, index) => [name, keptText(first + index)]));
  }

  return { withBytes, withTexts, keptText, keptTexts };
}
