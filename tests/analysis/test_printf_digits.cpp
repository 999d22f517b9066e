// Where the standard library cannot write a double's digits, printf does: the same texts either way.
#include "analysis/decimal_digits.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <random>

namespace zvenar::analysis {
namespace {

std::string toChars(double value) {
    char buffer[64];
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr};
}

TEST(PrintfDigitsTest, ShortestTextsAreThoseOfToChars) {
    for (const double value : {0.0, -0.0, 0.015, 1e-7, 1e20, 123456.0, 100000.0, 1e15, 1e16, 0.0001, 1e-5,
                               5.1e-6, -3.0102999566398121, 1.7976931348623157e308, 4.9e-324}) {
        EXPECT_EQ(shortestDigits(value), toChars(value));
    }
    std::mt19937_64 random(11);
    for (int k = 0; k < 20000; ++k) {
        double value;
        const std::uint64_t bits = random();
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value)) {
            EXPECT_EQ(shortestDigits(value), toChars(value));
        }
        // Values of the size the analysis writes: frequencies, decibels, henries.
        const double ordinary = std::ldexp(static_cast<double>(bits >> 11), -53) * std::pow(10.0, k % 40 - 20);
        EXPECT_EQ(shortestDigits(ordinary), toChars(ordinary));
    }
}

TEST(PrintfDigitsTest, RoundedDigits) {
    EXPECT_EQ(scientificDigits(801.9993535, 5), "8.01999e+02");
    EXPECT_EQ(scientificDigits(-0.000123456, 2), "-1.23e-04");
    EXPECT_EQ(fixedDigits(10.126, 2), "10.13");
}

}  // namespace
}  // namespace zvenar::analysis
