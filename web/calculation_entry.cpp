// The page's way into the calculation: C functions over bytes, because a WebAssembly module can hand
// only numbers to JavaScript. Texts go in and out as UTF-8 with explicit lengths, so that a NUL typed
// into a field is quoted in its error message like any other character.
//
//   zvenar_calculate(order, frequency, length, resistance, length, mark)
//       CalculateLadder with the given decimal mark. Returns the number of result texts (1 to 4) and
//       keeps them, in slot order, for zvenar_text(0..n-1); or, when the calculation raises, returns
//       -1 and keeps two texts: the error's class ("EConvertError", ...) and its message as the error
//       box shows it (with the final full stop). The filter's analysis calculates the design again in
//       its own module (analysis_entry.cpp), from the same texts.
//   zvenar_slot_element(order, slot)    which element (0 L1, 1 C1, 2 L2, 3 C2) a result slot holds
//   zvenar_text(i), zvenar_text_length(i)   the kept texts (kept_texts.h), valid until the next call
//   zvenar_decimal_mark_of(symbol, length)  the mark a browser's decimal symbol gives
//                                           (DecimalMarkFromSymbol, exactly one character), 0 for none
#include "calc/errors.h"
#include "calc/ladder.h"
#include "calc/ladder_design.h"
#include "calc/ladder_order.h"
#include "calc/number_text.h"
#include "kept_texts.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using zvenar::web::keepTexts;

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int zvenar_calculate(int order, const char* frequency, std::size_t frequencyLength,
                                          const char* resistance, std::size_t resistanceLength,
                                          std::uint32_t decimalMark) {
    if (!zvenar::IsLadderOrder(order)) {
        keepTexts({std::string(zvenar::kBadOrderClass), zvenar::withFinalFullStop(std::string(zvenar::kBadOrderMessage))});
        return -1;
    }
    try {
        const zvenar::LadderDesign design = zvenar::CalculateLadderDesign(
            order, std::string_view(frequency, frequencyLength), std::string_view(resistance, resistanceLength),
            decimalMark);
        std::vector<std::string> texts;
        for (const zvenar::Element element : zvenar::LadderElements(order)) {
            texts.push_back(design.parts[static_cast<std::size_t>(element)].text);  // the parts go from the source
        }
        const int count = static_cast<int>(texts.size());
        keepTexts(std::move(texts));
        return count;
    } catch (const zvenar::ECalcError& error) {
        keepTexts({error.className(), zvenar::withFinalFullStop(error.message())});
        return -1;
    }
}

EMSCRIPTEN_KEEPALIVE int zvenar_slot_element(int order, int slot) {
    if (!zvenar::IsLadderOrder(order) || slot < 0 || static_cast<std::size_t>(slot) >= zvenar::LadderElements(order).size()) {
        return -1;
    }
    return static_cast<int>(zvenar::LadderElements(order)[static_cast<std::size_t>(slot)]);
}

EMSCRIPTEN_KEEPALIVE std::uint32_t zvenar_decimal_mark_of(const char* symbol, std::size_t length) {
    return zvenar::DecimalMarkFromSymbol(std::string_view(symbol, length), zvenar::DecimalSymbolRule::ExactlyOneCharacter)
        .value_or(0);
}

}  // extern "C"
