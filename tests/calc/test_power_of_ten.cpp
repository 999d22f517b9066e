// The table written at build time against the same powers of ten found by Boost's exact integers.
#include "calc/power_of_ten.h"
#include "power_of_ten_reference.h"

#include <gtest/gtest.h>

#include <string>

namespace zvenar {
namespace {

void expectSame(const ExtendedFloat& built, const ExtendedFloat& reference, const char* which, std::size_t k) {
    EXPECT_EQ(built.exponentField(), reference.exponentField()) << which << " " << k;
    EXPECT_EQ(built.significand(), reference.significand()) << which << " " << k;
    EXPECT_FALSE(built.isNegative());
}

TEST(PowerOfTenTest, TheBuildsTableIsBoostsNearestValues) {
    const PowerOfTenTable reference = powersOfTenByBoost();
    const PowerOfTenTable& built = powersOfTen();
    for (std::size_t k = 0; k < built.units.size(); ++k) expectSame(built.units[k], reference.units[k], "10^k", k);
    for (std::size_t k = 0; k < built.thirtyTwos.size(); ++k) {
        expectSame(built.thirtyTwos[k], reference.thirtyTwos[k], "10^(32k)", k);
    }
    for (std::size_t k = 0; k < built.fiveTwelves.size(); ++k) {
        expectSame(built.fiveTwelves[k], reference.fiveTwelves[k], "10^(512k)", k);
    }
    // 10^27, the largest that is exact, independently of Boost.
    EXPECT_EQ(built.units[27].significand(), 0xCECB8F27F4200F3Au);
    EXPECT_EQ(built.units[27].exponentField(), 16383 + 89);
}

}  // namespace
}  // namespace zvenar
