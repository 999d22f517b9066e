// The double-double's arithmetic against exact fractions: each operation keeps about 32 digits where
// a double keeps 16.
#include "synthesis/double_double.h"

#include <gtest/gtest.h>

#include <string>

namespace zvenar::synthesis {
namespace {

TEST(DoubleDouble, KeepsTheDigitsADoubleLoses) {
    // 1 + 2^-80 is not a double, and survives a sum and a difference.
    const DoubleDouble tiny(0x1p-80);
    const DoubleDouble sum = DoubleDouble(1) + tiny;
    EXPECT_EQ(sum.hi, 1);
    EXPECT_EQ(sum.lo, 0x1p-80);
    EXPECT_EQ((sum - DoubleDouble(1)).hi, 0x1p-80);

    // (1 + 2^-30)^2 = 1 + 2^-29 + 2^-60 exactly.
    const DoubleDouble a = DoubleDouble(1) + DoubleDouble(0x1p-30);
    const DoubleDouble square = a * a;
    EXPECT_EQ(square.hi, 1 + 0x1p-29);
    EXPECT_EQ(square.lo, 0x1p-60);

    // 1/3 times 3 is 1 to within 2^-104, where a double's is off by 2^-54.
    const DoubleDouble third = DoubleDouble(1) / DoubleDouble(3);
    EXPECT_LE(std::fabs(static_cast<double>((third * DoubleDouble(3) - DoubleDouble(1)))), 0x1p-104);
    EXPECT_EQ(third.hi, 1.0 / 3);

    // sqrt 2 squared.
    const DoubleDouble root = sqrt(DoubleDouble(2));
    EXPECT_LE(std::fabs(static_cast<double>(root * root - DoubleDouble(2))), 0x1p-102);
    EXPECT_TRUE(DoubleDouble(1) < sum);
    EXPECT_TRUE(sum > DoubleDouble(1));
}

}  // namespace
}  // namespace zvenar::synthesis
