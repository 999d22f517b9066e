// Fixed cases for the soft 80-bit float and its 128-bit helpers, on every platform. (Where the
// processor has its own 80-bit unit, the differential test compares millions more.)
#include "calc/extended_float.h"
#include "calc/wide_uint.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <random>
#include <stdexcept>
#include <string>

namespace zvenar {
namespace {

constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};

// Builds the positive value significand * 2^(exponent - 16383 - 63). The integer bit is explicit
// in this format, so the caller has to set it for a normal number: fields(16383, kIntegerBit) is
// 1. Field 0 has the same scale as field 1 but leaves that bit clear.
ExtendedFloat fields(int exponent, std::uint64_t significand) {
    return ExtendedFloat::fromFields(false, exponent, significand);
}

TEST(WideUint, PortableMatchesKnownProducts) {
    const wide::U128 square = wide::multiplyPortable(kAllOnes, kAllOnes);  // 2^128 - 2^65 + 1
    EXPECT_EQ(square.high, kAllOnes - 1);
    EXPECT_EQ(square.low, 1u);
    const wide::DivisionResult back = wide::dividePortable(square, kAllOnes);
    EXPECT_EQ(back.quotient, kAllOnes);
    EXPECT_EQ(back.remainder, 0u);
    // The numerator is {high, low}, so {1, 0} is 2^64. Its high word is below the divisor, which
    // keeps the quotient within 64 bits.
    const wide::DivisionResult third = wide::dividePortable({1, 0}, 3);  // 2^64 / 3
    EXPECT_EQ(third.quotient, 0x5555555555555555u);
    EXPECT_EQ(third.remainder, 1u);
}

TEST(WideUint, PortableMatchesNative) {
    if (!wide::kHasNativeInt128) {
        GTEST_SKIP() << "no native 128-bit integer on this compiler";
    }
    std::mt19937_64 rng(7);
    for (int k = 0; k < 100000; ++k) {
        // Shifting by a random count gives operands of many bit lengths instead of nearly all
        // full-width ones, and the | 1u keeps the divisor from being zero.
        const std::uint64_t a = rng() >> (rng() % 64), b = (rng() >> (rng() % 64)) | 1u;
        const wide::U128 p = wide::multiplyPortable(a, b), q = wide::multiply(a, b);
        ASSERT_EQ(p.high, q.high);
        ASSERT_EQ(p.low, q.low);
        // Taking a % b for the high word keeps it below b, the condition for a quotient that fits
        // in 64 bits.
        const wide::U128 numerator{a % b, rng()};
        ASSERT_EQ(wide::dividePortable(numerator, b).quotient, wide::divide(numerator, b).quotient);
        ASSERT_EQ(wide::dividePortable(numerator, b).remainder, wide::divide(numerator, b).remainder);
    }
}

TEST(ExtendedFloatTest, RoundsToNearestTiesToEven) {
    const ExtendedFloat one = ExtendedFloat::fromUint64(1);
    const ExtendedFloat three = ExtendedFloat::fromUint64(3);
    EXPECT_EQ((one / three).significand(), 0xAAAAAAAAAAAAAAABu);  // remainder above half: up
    const ExtendedFloat maxInteger = ExtendedFloat::fromUint64(kAllOnes);
    // The exact square is 2^128 - 2^65 + 1. Its upper 64 bits are 2^64 - 2 and the part cut off is
    // only 1, so nothing is added.
    EXPECT_TRUE(sameBits(maxInteger * maxInteger, fields(16383 + 127, kAllOnes - 1)));  // below half: down
    const ExtendedFloat half = fields(16382, ExtendedFloat::kIntegerBit);
    // 2^64 - 1/2 lies midway between 2^64 - 1, which is odd, and 2^64. Rounding up carries out of
    // the significand, so the exponent must grow by one and the integer bit be set again. The next
    // check reaches the same 2^64 exactly.
    EXPECT_TRUE(sameBits(maxInteger + half, fields(16383 + 64, ExtendedFloat::kIntegerBit)));  // tie: to even
    EXPECT_TRUE(sameBits(maxInteger + ExtendedFloat::fromUint64(1), fields(16383 + 64, ExtendedFloat::kIntegerBit)));
}

TEST(ExtendedFloatTest, GradualUnderflowAndOverflow) {
    const ExtendedFloat two = ExtendedFloat::fromUint64(2);
    const ExtendedFloat minNormal = fields(1, ExtendedFloat::kIntegerBit);
    EXPECT_TRUE(sameBits(minNormal / two, fields(0, ExtendedFloat::kIntegerBit >> 1)));  // exact subnormal
    const ExtendedFloat minSubnormal = fields(0, 1);
    EXPECT_TRUE((minSubnormal / two).isZero());                                                // tie to even: 0
    EXPECT_TRUE(sameBits((minSubnormal * ExtendedFloat::fromUint64(3)) / two, fields(0, 2)));  // 1.5: tie to 2
    EXPECT_TRUE(sameBits(fields(0, 3) + fields(0, 4), fields(0, 7)));
    // The largest subnormal plus the smallest sets the integer bit, so the result has to move from
    // exponent field 0 to field 1.
    EXPECT_TRUE(sameBits(fields(0, ExtendedFloat::kIntegerBit - 1) + fields(0, 1), minNormal));
    // 0x7FFE is the highest finite exponent field; 0x7FFF is kept for infinities and NaNs.
    const ExtendedFloat largest = fields(0x7FFE, kAllOnes);
    EXPECT_TRUE((largest * two).isInfinity());
    EXPECT_TRUE((largest + largest).isInfinity());
}

TEST(ExtendedFloatTest, SpecialOperands) {
    const ExtendedFloat zero, one = ExtendedFloat::fromUint64(1), inf = ExtendedFloat::infinity();
    EXPECT_TRUE((zero / zero).isNaN());
    EXPECT_TRUE((one / zero).isInfinity());
    EXPECT_TRUE((-one / zero).isNegative());
    EXPECT_TRUE((zero * inf).isNaN());
    EXPECT_TRUE((inf / inf).isNaN());
    EXPECT_TRUE((one / inf).isZero());
    EXPECT_TRUE((-zero * one).isNegative());
    // Adding 1 and -1 is refused with an exception, not cancelled to zero.
    EXPECT_THROW(one + -one, std::logic_error);
}

TEST(ExtendedFloatTest, NarrowingToDouble) {
    const double samples[] = {0.0,     -0.0, 1.0, 0.1, -2.5e-7, DBL_MAX, DBL_MIN, DBL_TRUE_MIN, -DBL_TRUE_MIN * 3,
                              INFINITY};
    // Bits are compared because -0.0 == 0.0 would hide a lost sign.
    for (const double d : samples) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(ExtendedFloat::fromDouble(d).toDouble()),
                  std::bit_cast<std::uint64_t>(d))
            << d;
    }
    // 1 + 2^-53 is halfway between two doubles: to even (1); a hair more goes up.
    EXPECT_EQ(fields(16383, ExtendedFloat::kIntegerBit | (1u << 10)).toDouble(), 1.0);
    // A double keeps 53 of the 64 significand bits, so 11 are dropped and 1u << 10 is exactly half
    // of the last one kept.
    EXPECT_EQ(fields(16383, ExtendedFloat::kIntegerBit | (1u << 10) | 1u).toDouble(), 1.0 + DBL_EPSILON);
    // Just below DBL_MAX + half an ulp still narrows to DBL_MAX; the half ulp itself overflows.
    EXPECT_EQ(fields(16383 + 1023, kAllOnes - (1u << 10)).toDouble(), DBL_MAX);
    // Here the dropped bits are exactly 1024 of 2048, a tie, and the kept bits are all ones and so
    // odd. Rounding up carries to 2^1024, beyond the range of a double.
    EXPECT_TRUE(std::isinf(fields(16383 + 1023, kAllOnes - (1u << 10) + 1).toDouble()));
    EXPECT_EQ(fields(16383 - 1075, ExtendedFloat::kIntegerBit).toDouble(), 0.0);  // half the smallest: to even
    EXPECT_EQ(fields(16383 - 1075, ExtendedFloat::kIntegerBit | 1u).toDouble(), DBL_TRUE_MIN);
    EXPECT_TRUE(std::isnan(ExtendedFloat::quietNaN().toDouble()));
}

TEST(ExtendedFloatTest, RoundToIntegerTiesToEven) {
    // An odd argument gives a value midway between two integers, as 5 / 2 = 2.5, which goes to the
    // even 2.
    const auto halves = [](std::uint64_t twice) {
        return (ExtendedFloat::fromUint64(twice) / ExtendedFloat::fromUint64(2)).roundToUint64();
    };
    EXPECT_EQ(halves(1), 0u);
    EXPECT_EQ(halves(3), 2u);
    EXPECT_EQ(halves(5), 2u);
    EXPECT_EQ(halves(7), 4u);
    EXPECT_EQ(ExtendedFloat::fromUint64(kAllOnes).roundToUint64(), kAllOnes);
    // The value is the significand times 2^-65, so the shift needed is wider than the 64-bit word
    // and cannot be done as one plain shift.
    EXPECT_EQ(fields(16383 - 2, ExtendedFloat::kIntegerBit | 1u).roundToUint64(), 0u);  // just over 1/4
}

}  // namespace
}  // namespace zvenar
