#include "decimal_digits.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

#include <cmath>

namespace zvenar::analysis {

// ZVENAR_DIGITS_FROM_PRINTF: the second way on a platform that has the first, for its test.
#if defined(__cpp_lib_to_chars) && !defined(ZVENAR_DIGITS_FROM_PRINTF)

std::string scientificDigits(double value, int precision) {
    char buffer[400];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, precision);
    return {buffer, end.ptr};
}

std::string fixedDigits(double value, int precision) {
    char buffer[400];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
    return {buffer, end.ptr};
}

std::string shortestDigits(double value) {
    char buffer[400];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, end.ptr};
}

#else

std::string scientificDigits(double value, int precision) {
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*e", precision, value);
    return buffer;
}

std::string fixedDigits(double value, int precision) {
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", precision, value);
    return buffer;
}

// The fewest significant digits that read back, then the shorter of the two notations, as to_chars.
std::string shortestDigits(double value) {
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    std::string scientific;
    for (int precision = 0; precision <= 16; ++precision) {
        scientific = scientificDigits(value, precision);
        if (std::strtod(scientific.c_str(), nullptr) == value) break;
    }
    // "-d.ddde+XX": the digits and the exponent.
    const std::size_t e = scientific.find('e');
    const bool negative = scientific.front() == '-';
    std::string digits;
    for (std::size_t k = negative ? 1 : 0; k < e; ++k) {
        if (scientific[k] != '.') digits += scientific[k];
    }
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    std::string fixed = negative ? "-" : "";
    const int count = static_cast<int>(digits.size());
    if (exponent < 0) {
        fixed += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else if (exponent + 1 >= count) {
        // A whole number: its exact digits, as to_chars writes them (2^60 as 1152921504606846976).
        fixed = fixedDigits(value, 0);
    } else {
        fixed += digits.substr(0, static_cast<std::size_t>(exponent) + 1) + "." +
                 digits.substr(static_cast<std::size_t>(exponent) + 1);
    }
    return fixed.size() <= scientific.size() ? fixed : scientific;
}

#endif

}  // namespace zvenar::analysis
