#include "number_format.h"

#include "calc/utf8.h"
#include "decimal_digits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace zvenar::analysis {

namespace {

// A value rounded once to its significant digits: the digits without trailing zeros ("801999") and
// the power of ten of the first one.
struct Rounded {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

Rounded rounded(double value, int digits) {
    // "-d.ddde-07": the digits rounded once, by the standard library, to the nearest.
    const std::string text = scientificDigits(value, digits - 1);
    const std::size_t e = text.find('e');
    Rounded result;
    result.negative = text.front() == '-';
    for (const char c : std::string_view(text).substr(0, e)) {
        if (c >= '0' && c <= '9') result.digits += c;
    }
    while (result.digits.size() > 1 && result.digits.back() == '0') result.digits.pop_back();
    result.exponent = std::atoi(text.c_str() + e + 1);
    return result;
}

// The digits with their first worth 10^exponent: fixed notation from 10^-4 up to 10^15, where a
// person still counts the zeros, and scientific ("1.5E-5") outside.
std::string placed(const Rounded& number, int exponent, const std::string& mark) {
    const std::string& digits = number.digits;
    std::string out = number.negative ? "-" : "";
    if (exponent < -4 || exponent >= 15) {
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += mark + digits.substr(1);
        return out + "E" + std::to_string(exponent);
    }
    const auto whole = static_cast<std::size_t>(exponent + 1);
    if (exponent < 0) return out + "0" + mark + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    if (digits.size() <= whole) return out + digits + std::string(whole - digits.size(), '0');
    return out + digits.substr(0, whole) + mark + digits.substr(whole);
}

}  // namespace

// + 0.0 turns -0 into 0 and leaves every other value as it is.
std::string exactText(double value) { return shortestDigits(value + 0.0); }

std::string significantText(double value, int digits, char32_t decimalMark) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (value == 0) return "0";
    const Rounded number = rounded(value, digits);
    return placed(number, number.exponent, encodeUtf8(decimalMark));
}

std::string prefixedText(double value, int digits, char32_t decimalMark, std::string_view unit, int lowest,
                         int highest) {
    static constexpr std::array<const char*, 13> kPrefixes = {"и", "з", "а", "ф", "п", "н", "мк",
                                                              "м", "",  "к", "М", "Г", "Т"};
    constexpr int kFirst = -8;
    const std::string unitText(unit);
    if (!std::isfinite(value) || value == 0) return significantText(value, digits, decimalMark) + " " + unitText;
    // The prefix follows the rounded number, so that 999.9996 Hz to 6 digits reads "1 кГц".
    const Rounded number = rounded(value, digits);
    const int thousands = number.exponent >= 0 ? number.exponent / 3 : -((2 - number.exponent) / 3);
    const int prefix = std::clamp(thousands, std::max(lowest, kFirst), std::min(highest, kFirst + 12));
    return placed(number, number.exponent - 3 * prefix, encodeUtf8(decimalMark)) + " " +
           kPrefixes[static_cast<std::size_t>(prefix - kFirst)] + unitText;
}

std::string frequencyText(double hz, int digits, char32_t decimalMark) {
    return prefixedText(hz, digits, decimalMark, "Гц", -1, 4);
}

}  // namespace zvenar::analysis
