#include "number_text.h"

#include "errors.h"
#include "number_text_impl.h"
#include "utf8.h"

namespace zvenar {

char32_t DecimalMark = kDefaultDecimalMark;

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
