// Where the standard library cannot write a double's digits, our own arithmetic does: the same texts.
#include "analysis/decimal_digits.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

namespace zvenar::analysis {
namespace {

std::string toChars(double value) {
    char buffer[400];
    // to_chars writes no terminating NUL; the string is built from the range that ends at the
    // returned pointer. Without a precision it gives the shortest text that reads back to the same
    // double.
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr};
}

std::string toChars(double value, int precision) {
    char buffer[400];
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, precision).ptr};
}

// Reinterprets 64 random bits, so the result may be infinite or NaN; callers must filter with
// isfinite.
double randomDouble(std::mt19937_64& random) {
    double value;
    const std::uint64_t bits = random();
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

TEST(OwnDigitsTest, ShortestTextsAreThoseOfToChars) {
    // Picked for the edges: both zeros, the largest double, the smallest subnormal, the two sides
    // of the border between subnormal and normal, integers a double cannot hold exactly, and sizes
    // around the switch between plain and exponent notation.
    for (const double value : {0.0, -0.0, 0.015, 1e-7, 1e20, 123456.0, 100000.0, 1e15, 1e16, 0.0001, 1e-5, 5.1e-6,
                               -3.0102999566398121, 1.7976931348623157e308, 4.9e-324, 2.2250738585072014e-308,
                               2.2250738585072009e-308, 9007199254740993.0, 123456789012345678.0, 0x1p60, 0.3,
                               5e-324, 1e23, 8.41e21, 9.5, 0.95, 999999999999999.9}) {
        EXPECT_EQ(shortestDigits(value), toChars(value));
    }
    std::mt19937_64 random(11);
    for (int k = 0; k < 20000; ++k) {
        const double any = randomDouble(random);
        if (std::isfinite(any)) {
            EXPECT_EQ(shortestDigits(any), toChars(any));
        }
        // Values of the size the analysis writes: frequencies, decibels, henries, and powers of two.
        const double ordinary = std::ldexp(static_cast<double>(random() >> 11), -53) * std::pow(10.0, k % 40 - 20);
        EXPECT_EQ(shortestDigits(ordinary), toChars(ordinary));
        // Runs through each power of two a double can hold, from 2^-1074 to 2^1023. For most of
        // them the next double below is half as far away as the next above, a case that
        // shortest-digit arithmetic must treat apart.
        const double power = std::ldexp(1.0, k % 2098 - 1074);
        EXPECT_EQ(shortestDigits(power), toChars(power));
    }
}

TEST(OwnDigitsTest, RoundedDigitsAreThoseOfToChars) {
    EXPECT_EQ(scientificDigits(801.9993535, 5), "8.01999e+02");
    EXPECT_EQ(scientificDigits(-0.000123456, 2), "-1.23e-04");
    EXPECT_EQ(scientificDigits(0.0, 3), "0.000e+00");
    // Rounding 9.9996 to four digits carries through all of them, so the exponent has to go up as
    // well.
    EXPECT_EQ(scientificDigits(9.9996, 3), "1.000e+01");
    EXPECT_EQ(scientificDigits(0.125, 1), "1.2e-01");  // a tie, to even
    // Also an exact tie, but here the even digit lies above: together with 0.125 it tells
    // ties-to-even from always rounding down or up.
    EXPECT_EQ(scientificDigits(0.375, 1), "3.8e-01");
    std::mt19937_64 random(5);
    for (int k = 0; k < 20000; ++k) {
        const double any = randomDouble(random);
        // Gives 0 to 16 digits after the point, that is up to 17 significant digits, enough to
        // tell any two doubles apart.
        const int precision = static_cast<int>(random() % 17);
        if (std::isfinite(any)) {
            EXPECT_EQ(scientificDigits(any, precision), toChars(any, precision)) << any;
        }
    }
}

}  // namespace
}  // namespace zvenar::analysis
