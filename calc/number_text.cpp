#include "number_text.h"

#include "errors.h"
#include "number_text_impl.h"

namespace zvenar {

char32_t DecimalMark = kDefaultDecimalMark;

std::string encodeUtf8(char32_t codePoint) {
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        codePoint = 0xFFFD;
    }
    std::string bytes;
    const auto byte = [&bytes](char32_t value) { bytes += static_cast<char>(value); };
    if (codePoint < 0x80) {
        byte(codePoint);
    } else if (codePoint < 0x800) {
        byte(0xC0 | (codePoint >> 6));
        byte(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        byte(0xE0 | (codePoint >> 12));
        byte(0x80 | ((codePoint >> 6) & 0x3F));
        byte(0x80 | (codePoint & 0x3F));
    } else {
        byte(0xF0 | (codePoint >> 18));
        byte(0x80 | ((codePoint >> 12) & 0x3F));
        byte(0x80 | ((codePoint >> 6) & 0x3F));
        byte(0x80 | (codePoint & 0x3F));
    }
    return bytes;
}

ExtendedFloat TextToNumber(std::string_view text) { return TextToNumber(text, DecimalMark); }

ExtendedFloat TextToNumber(std::string_view text, char32_t decimalMark) {
    if (const auto value = parseNumber<ExtendedFloat>(text, encodeUtf8(decimalMark))) {
        return *value;
    }
    throw EConvertError(std::string(text));
}

std::string NumberToText(ExtendedFloat value) { return NumberToText(value, DecimalMark); }

std::string NumberToText(ExtendedFloat value, char32_t decimalMark) {
    return formatNumber(value, encodeUtf8(decimalMark));
}

}  // namespace zvenar
