#include "number_format.h"

#include "calc/utf8.h"
#include "decimal_digits.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

namespace zvenar::analysis {

// + 0.0 turns -0 into 0 and leaves every other value as it is.
std::string exactText(double value) { return shortestDigits(value + 0.0); }

std::string significantText(double value, int digits, char32_t decimalMark) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (value == 0) return "0";
    // "-d.ddde-07": the digits rounded once, by the standard library, to the nearest.
    const std::string rounded = scientificDigits(value, digits - 1);
    const std::string_view text(rounded);
    const std::size_t e = text.find('e');
    const bool negative = text.front() == '-';
    std::string significand;
    for (const char c : text.substr(0, e)) {
        if (c >= '0' && c <= '9') significand += c;
    }
    while (significand.size() > 1 && significand.back() == '0') significand.pop_back();
    const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    const std::string mark = encodeUtf8(decimalMark);

    std::string out = negative ? "-" : "";
    if (exponent >= -4 && exponent < 15) {
        if (exponent < 0) {
            out += "0" + mark + std::string(static_cast<std::size_t>(-exponent - 1), '0') + significand;
        } else if (significand.size() <= static_cast<std::size_t>(exponent) + 1) {
            out += significand + std::string(static_cast<std::size_t>(exponent) + 1 - significand.size(), '0');
        } else {
            out += significand.substr(0, static_cast<std::size_t>(exponent) + 1) + mark +
                   significand.substr(static_cast<std::size_t>(exponent) + 1);
        }
        return out;
    }
    out += significand.substr(0, 1);
    if (significand.size() > 1) out += mark + significand.substr(1);
    return out + "E" + std::to_string(exponent);
}

}  // namespace zvenar::analysis
