/*
 * Checks how numbers become text. One table pins rounding to a count of significant digits with a
 * chosen decimal mark, another pins frequencies with a hertz prefix, and the exact form must read
 * back to the same double, tried on fixed values and on random bit patterns.
 */
#include "analysis/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>

namespace zvenar::analysis {
namespace {

// Digits past the count become zeros and trailing zeros after the mark go: 123456789 at 4 digits
// gives 123500000, and 1000 at 6 stays 1000.
TEST(NumberFormatTest, SignificantDigitsForPeople) {
    const struct {
        double value;
        int digits;
        // A char32_t because the mark may lie outside ASCII: U+066B comes out as the two UTF-8
        // bytes D9 AB.
        char32_t mark;
        const char* text;
    } cases[] = {
        {644.291234, 6, U',', "644,291"},
        {801.9993535, 6, U'.', "801.999"},
        {1000, 6, U'.', "1000"},
        {0.5, 3, U'.', "0.5"},
        {-0.00012345678, 3, U'.', "-0.000123"},
        {1.5e-5, 6, U'.', "1.5E-5"},
        {1e15, 6, U'.', "1E15"},
        {999999.7, 6, U'.', "1000000"},      // rounding carries into a new digit
        {99999.96, 6, U',', "100000"},
        {0.0001, 4, U'.', "0.0001"},
        {0.00012, 2, U'\u066B', "0\xD9\xAB" "00012"},
        {0, 6, U'.', "0"},
        {123456789, 4, U'.', "123500000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(significantText(c.value, c.digits, c.mark), c.text) << c.value;
    }
}

// Digits are counted on the scaled number, so 0.5 Hz reads as 500 of the milli unit.
TEST(NumberFormatTest, FrequenciesWithTheirPrefix) {
    const struct {
        double hz;
        int digits;
        const char* text;
    } cases[] = {
        {1e-3, 3, "1 мГц"},
        {0.01, 3, "10 мГц"},
        {0.5, 3, "500 мГц"},
        {1e-5, 3, "0,01 мГц"},             // below the smallest prefix
        {1, 3, "1 Гц"},
        {801.9993535, 6, "801,999 Гц"},
        {999.9996, 6, "1 кГц"},            // rounding carries into the next prefix
        {999.9994, 6, "999,999 Гц"},
        {1234.5, 3, "1,23 кГц"},
        {1e6, 6, "1 МГц"},
        {801999000000, 6, "801,999 ГГц"},
        {1e12, 6, "1 ТГц"},
        {1e14, 3, "100 ТГц"},
        {1e15, 3, "1000 ТГц"},             // above the largest
        {0, 6, "0 Гц"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(frequencyText(c.hz, c.digits, U','), c.text) << c.hz;
    }
}

TEST(NumberFormatTest, ExactTextReadsBackToTheSameDouble) {
    EXPECT_EQ(exactText(0.015), "0.015");
    EXPECT_EQ(exactText(1e-7), "1e-07");
    EXPECT_EQ(exactText(-3.0102999566398121), "-3.010299956639812");
    EXPECT_EQ(exactText(-0.0), "0");  // a level of -0 dB, which -10 log10 1 gives
    std::mt19937_64 random(3);
    for (int k = 0; k < 10000; ++k) {
        double value;
        // Random bits reach the whole exponent range, which a uniform draw of values would hardly
        // do.
        const std::uint64_t bits = random();
        std::memcpy(&value, &bits, sizeof value);
        // A NaN never equals itself, so it would fail the comparison below.
        if (!std::isfinite(value)) continue;
        EXPECT_EQ(std::strtod(exactText(value).c_str(), nullptr), value) << exactText(value);
    }
}

}  // namespace
}  // namespace zvenar::analysis
