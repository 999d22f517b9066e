/*
 * Binds the parsing and formatting templates to ExtendedFloat and decides which characters may act
 * as the decimal mark. The conversions take the mark as a code point, hand it on as UTF-8 bytes
 * and do not check it, so a mark from outside has to pass DecimalMarkFromSymbol or
 * IsUsableDecimalMark first.
 */
#include "number_text.h"

#include "errors.h"
#include "number_text_impl.h"
#include "utf8.h"

namespace zvenar {

char32_t DecimalMark = kDefaultDecimalMark;

bool IsUsableDecimalMark(char32_t mark) {
    const bool digit = mark >= U'0' && mark <= U'9';
    const bool numberSyntax = mark == U'+' || mark == U'-' || mark == U'e' || mark == U'E' || mark == U' ';
    const bool control = mark < 0x20 || (mark >= 0x7F && mark <= 0x9F);  // C0, DEL, C1 (TAB, LF, CR, NEL)
    const bool lineBreak = mark == 0x2028 || mark == 0x2029;             // line and paragraph separators
    return !(digit || numberSyntax || control || lineBreak);
}

std::optional<char32_t> DecimalMarkFromSymbol(std::string_view symbol, DecimalSymbolRule rule) {
    std::optional<char32_t> mark;
    if (rule == DecimalSymbolRule::ExactlyOneCharacter) {
        mark = decodeSingleCodePoint(symbol);
    } else {
        // UTF-8 is prefix-free: at most one of the first one to four bytes is a whole character.
        for (std::size_t length = 1; length <= 4 && length <= symbol.size() && !mark; ++length) {
            mark = decodeSingleCodePoint(symbol.substr(0, length));
        }
    }
    // A refused first character ends the search: "5," under FirstCharacter gives none, not the
    // comma after it.
    if (mark && !IsUsableDecimalMark(*mark)) {
        return std::nullopt;
    }
    return mark;
}

ExtendedFloat TextToNumber(std::string_view text) { return TextToNumber(text, DecimalMark); }

ExtendedFloat TextToNumber(std::string_view text, char32_t decimalMark) {
    // With ',' as the mark, "12,5" accumulates 125 with one fraction digit and yields 125 / 10 =
    // 12.5.
    if (const auto value = parseNumber<ExtendedFloat>(text, encodeUtf8Char(decimalMark).view())) {
        return *value;
    }
    throw EConvertError(std::string(text));
}

std::string NumberToText(ExtendedFloat value) { return NumberToText(value, DecimalMark); }

std::string NumberToText(ExtendedFloat value, char32_t decimalMark) {
    return formatNumber(value, encodeUtf8Char(decimalMark).view());
}

}  // namespace zvenar
