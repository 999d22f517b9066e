// ExtendedFloat: the 80-bit extended binary format (1 sign bit, 15-bit biased exponent, 64-bit
// significand with an explicit integer bit), implemented in software so that every CPU and compiler
// gives the same bits.
//
// Values:
//   normal      exponent field 1..0x7FFE, integer bit set: significand * 2^(field - 16383 - 63)
//   subnormal   exponent field 0, integer bit clear:       significand * 2^(1 - 16383 - 63)
//   zero        exponent field 0, significand 0 (either sign)
//   infinity    exponent field 0x7FFF, significand 0x8000000000000000
//   NaN         exponent field 0x7FFF, any other significand
//
// Arithmetic: multiplication, division and addition of operands of like sign are correctly rounded
// to 64 significand bits, round to nearest, ties to even, with gradual underflow. No operation
// traps or sets flags; results follow the masked-exception rules of the 80-bit unit:
//   overflow          -> infinity of the result's sign
//   x / 0 (x != 0)    -> infinity;     0 / 0, inf / inf, 0 * inf -> NaN
// Callers that must report these conditions test the operands before the operation (see ladder.cpp).
//
// Exact operations: fromUint64, fromDouble, negation. toDouble rounds once (nearest, ties to even),
// gives a subnormal double or zero on underflow and infinity on overflow.
#pragma once

#include <bit>
#include <cstdint>

namespace zvenar {

class ExtendedFloat {
public:
    static constexpr int kExponentBias = 16383;
    static constexpr int kMaxExponentField = 0x7FFF;
    static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

    constexpr ExtendedFloat() = default;  // +0

    // The value with these fields; the caller gives a canonical encoding (see above).
    static constexpr ExtendedFloat fromFields(bool negative, int exponentField, std::uint64_t significand) {
        ExtendedFloat value;
        value.negative_ = negative;
        value.exponentField_ = static_cast<std::uint16_t>(exponentField);
        value.significand_ = significand;
        return value;
    }
    // Inline: every number read ends with one, and most are short enough to need nothing more.
    static constexpr ExtendedFloat fromUint64(std::uint64_t integer) {
        if (integer == 0) {
            return {};
        }
        const int shift = std::countl_zero(integer);
        return fromFields(false, kExponentBias + 63 - shift, integer << shift);
    }
    static ExtendedFloat fromDouble(double value);
    static constexpr ExtendedFloat infinity(bool negative = false) {
        return fromFields(negative, kMaxExponentField, kIntegerBit);
    }
    static constexpr ExtendedFloat quietNaN() { return fromFields(false, kMaxExponentField, 0xC000000000000000u); }

    constexpr bool isNegative() const { return negative_; }
    constexpr int exponentField() const { return exponentField_; }
    constexpr std::uint64_t significand() const { return significand_; }

    constexpr bool isZero() const { return exponentField_ == 0 && significand_ == 0; }
    constexpr bool isFinite() const { return exponentField_ != kMaxExponentField; }
    constexpr bool isInfinity() const { return !isFinite() && significand_ == kIntegerBit; }
    constexpr bool isNaN() const { return !isFinite() && significand_ != kIntegerBit; }
    // Normal: neither zero, subnormal, infinite nor NaN.
    constexpr bool isNormal() const { return exponentField_ != 0 && isFinite(); }

    constexpr ExtendedFloat operator-() const { return fromFields(!negative_, exponentField_, significand_); }
    constexpr ExtendedFloat abs() const { return fromFields(false, exponentField_, significand_); }

    friend ExtendedFloat operator*(ExtendedFloat a, ExtendedFloat b);
    friend ExtendedFloat operator/(ExtendedFloat a, ExtendedFloat b);
    // Addition of operands of like sign only (the calculation never adds opposite signs);
    // throws std::logic_error otherwise.
    friend ExtendedFloat operator+(ExtendedFloat a, ExtendedFloat b);

    // Bitwise equality of the encodings (so +0 != -0 and NaN == NaN of the same payload).
    friend constexpr bool sameBits(ExtendedFloat a, ExtendedFloat b) {
        return a.negative_ == b.negative_ && a.exponentField_ == b.exponentField_ && a.significand_ == b.significand_;
    }

    // Nearest double, ties to even.
    double toDouble() const;

    // Nearest integer, ties to even. Requires a finite value with 0 <= value < 2^64.
    std::uint64_t roundToUint64() const;

private:
    bool negative_ = false;
    std::uint16_t exponentField_ = 0;
    std::uint64_t significand_ = 0;
};

}  // namespace zvenar
