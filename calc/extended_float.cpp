#include "extended_float.h"

#include "rounding.h"
#include "wide_uint.h"

#include <bit>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <utility>

namespace zvenar {
namespace {

constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;

// A finite nonzero value as significand * 2^(exponent - 16383 - 63), where the exponent may lie
// outside the field's range while an operation is under way.
struct Unpacked {
    int exponent = 0;
    std::uint64_t significand = 0;
};

// Normalized form (integer bit set) of a finite nonzero value; subnormals get an exponent below 1.
Unpacked unpackNormalized(ExtendedFloat value) {
    if (value.exponentField() != 0) {
        return {value.exponentField(), value.significand()};
    }
    const int shift = std::countl_zero(value.significand());
    return {1 - shift, value.significand() << shift};
}

// Shifts significand:extra right by count bits; any nonzero bit shifted out of extra is kept as a
// 1 in extra's lowest bit, which is all that rounding needs to know of it.
void shiftRightJamming(std::uint64_t& significand, std::uint64_t& extra, int count) {
    if (count <= 0) {
        return;
    }
    if (count >= 128) {
        extra = (significand | extra) != 0 ? 1 : 0;
        significand = 0;
    } else if (count >= 64) {
        const int inner = count - 64;
        const std::uint64_t lost = (inner == 0 ? 0 : significand << (64 - inner)) | extra;
        extra = (significand >> inner) | (lost != 0 ? 1 : 0);
        significand = 0;
    } else {
        const std::uint64_t lost = extra << (64 - count);
        extra = (significand << (64 - count)) | (extra >> count) | (lost != 0 ? 1 : 0);
        significand >>= count;
    }
}

// Rounds significand (integer bit set) plus extra/2^64 to 64 bits, nearest, ties to even, and
// encodes the result: gradual underflow below exponent 1, infinity from exponent 0x7FFF up.
ExtendedFloat roundAndPack(bool negative, int exponent, std::uint64_t significand, std::uint64_t extra) {
    if (exponent <= 0) {
        shiftRightJamming(significand, extra, 1 - exponent);
        if (roundsUpToNearestEven(significand, extra, kHalf)) {
            ++significand;  // cannot wrap: the shift cleared the integer bit
        }
        const int field = (significand & ExtendedFloat::kIntegerBit) != 0 ? 1 : 0;
        return ExtendedFloat::fromFields(negative, field, significand);
    }
    if (exponent >= ExtendedFloat::kMaxExponentField) {
        return ExtendedFloat::infinity(negative);
    }
    if (roundsUpToNearestEven(significand, extra, kHalf)) {
        ++significand;
        if (significand == 0) {
            significand = ExtendedFloat::kIntegerBit;
            if (++exponent >= ExtendedFloat::kMaxExponentField) {
                return ExtendedFloat::infinity(negative);
            }
        }
    }
    return ExtendedFloat::fromFields(negative, exponent, significand);
}

}  // namespace

ExtendedFloat ExtendedFloat::fromDouble(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const int field = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (field == 0x7FF) {
        return fraction == 0 ? infinity(negative)
                             : fromFields(negative, kMaxExponentField, 0xC000000000000000u | (fraction << 11));
    }
    if (field == 0) {
        if (fraction == 0) {
            return fromFields(negative, 0, 0);
        }
        const int shift = std::countl_zero(fraction);
        // fraction * 2^-1074 with its top bit moved to bit 63.
        return fromFields(negative, kExponentBias - 1074 + 63 - shift, fraction << shift);
    }
    return fromFields(negative, field - 1023 + kExponentBias, kIntegerBit | (fraction << 11));
}

ExtendedFloat operator*(ExtendedFloat a, ExtendedFloat b) {
    const bool negative = a.isNegative() != b.isNegative();
    if (a.isNaN() || b.isNaN()) {
        return ExtendedFloat::quietNaN();
    }
    if (!a.isFinite() || !b.isFinite()) {
        return a.isZero() || b.isZero() ? ExtendedFloat::quietNaN() : ExtendedFloat::infinity(negative);
    }
    if (a.isZero() || b.isZero()) {
        return ExtendedFloat::fromFields(negative, 0, 0);
    }
    const Unpacked x = unpackNormalized(a);
    const Unpacked y = unpackNormalized(b);
    const wide::U128 product = wide::multiply(x.significand, y.significand);  // in [2^126, 2^128)
    int exponent = x.exponent + y.exponent - ExtendedFloat::kExponentBias;
    std::uint64_t significand = product.high;
    std::uint64_t extra = product.low;
    if ((significand & ExtendedFloat::kIntegerBit) != 0) {
        ++exponent;
    } else {
        significand = (significand << 1) | (extra >> 63);
        extra <<= 1;
    }
    return roundAndPack(negative, exponent, significand, extra);
}

ExtendedFloat operator/(ExtendedFloat a, ExtendedFloat b) {
    const bool negative = a.isNegative() != b.isNegative();
    if (a.isNaN() || b.isNaN()) {
        return ExtendedFloat::quietNaN();
    }
    if (!a.isFinite()) {
        return b.isFinite() ? ExtendedFloat::infinity(negative) : ExtendedFloat::quietNaN();
    }
    if (!b.isFinite() || a.isZero()) {
        return b.isZero() ? ExtendedFloat::quietNaN() : ExtendedFloat::fromFields(negative, 0, 0);
    }
    if (b.isZero()) {
        return ExtendedFloat::infinity(negative);
    }
    const Unpacked x = unpackNormalized(a);
    const Unpacked y = unpackNormalized(b);
    int exponent = x.exponent - y.exponent + ExtendedFloat::kExponentBias;
    wide::U128 numerator;
    if (x.significand < y.significand) {  // quotient in (1/2, 1): take one more bit
        numerator = {x.significand, 0};
        --exponent;
    } else {
        numerator = {x.significand >> 1, x.significand << 63};
    }
    const wide::DivisionResult division = wide::divide(numerator, y.significand);
    // Only the remainder's position against half the divisor matters for rounding.
    const std::uint64_t r = division.remainder;
    const std::uint64_t rest = y.significand - r;
    const std::uint64_t extra = r == 0 ? 0 : r > rest ? kHalf | 1u : r == rest ? kHalf : 1u;
    return roundAndPack(negative, exponent, division.quotient, extra);
}

ExtendedFloat operator+(ExtendedFloat a, ExtendedFloat b) {
    if (a.isNaN() || b.isNaN()) {
        return ExtendedFloat::quietNaN();
    }
    if (a.isNegative() != b.isNegative()) {
        throw std::logic_error("ExtendedFloat: addition of operands of opposite sign");
    }
    if (!a.isFinite()) {
        return a;
    }
    if (!b.isFinite() || a.isZero()) {
        return b;
    }
    if (b.isZero()) {
        return a;
    }
    // Subnormals take part with exponent 1 and their significand as it stands.
    int exponentA = a.exponentField() == 0 ? 1 : a.exponentField();
    int exponentB = b.exponentField() == 0 ? 1 : b.exponentField();
    std::uint64_t larger = a.significand();
    std::uint64_t smaller = b.significand();
    if (exponentA < exponentB) {
        std::swap(exponentA, exponentB);
        std::swap(larger, smaller);
    }
    std::uint64_t extra = 0;
    shiftRightJamming(smaller, extra, exponentA - exponentB);
    std::uint64_t sum = larger + smaller;
    int exponent = exponentA;
    if (sum < larger) {  // carry out of bit 63
        std::uint64_t carried = sum;
        shiftRightJamming(carried, extra, 1);
        sum = carried | ExtendedFloat::kIntegerBit;
        ++exponent;
    } else if ((sum & ExtendedFloat::kIntegerBit) == 0) {
        // Both operands were subnormal and so is their exact sum.
        return ExtendedFloat::fromFields(a.isNegative(), 0, sum);
    }
    return roundAndPack(a.isNegative(), exponent, sum, extra);
}

double ExtendedFloat::toDouble() const {
    if (isNaN()) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    std::uint64_t bits = 0;
    if (isInfinity()) {
        bits = std::uint64_t{0x7FF} << 52;
    } else if (!isZero()) {
        const Unpacked u = unpackNormalized(*this);
        int exponent = u.exponent - kExponentBias;
        std::uint64_t mantissa = 0;
        std::uint64_t rest = 0;
        std::uint64_t half = 0;
        const int shift = exponent >= -1022 ? 11 : -1011 - exponent;  // bits below the double's unit
        if (shift < 64) {
            mantissa = u.significand >> shift;
            rest = u.significand & ((std::uint64_t{1} << shift) - 1);
            half = std::uint64_t{1} << (shift - 1);
        } else if (shift == 64) {
            rest = u.significand;
            half = kHalf;
        }
        if (shift <= 64 && roundsUpToNearestEven(mantissa, rest, half)) {
            ++mantissa;
        }
        if (exponent >= -1022) {
            if (mantissa == (std::uint64_t{1} << 53)) {
                mantissa >>= 1;
                ++exponent;
            }
            bits = exponent > 1023 ? std::uint64_t{0x7FF} << 52
                                   : (static_cast<std::uint64_t>(exponent + 1023) << 52) |
                                         (mantissa & ((std::uint64_t{1} << 52) - 1));
        } else {
            bits = mantissa;  // subnormal; a carry into bit 52 is the smallest normal, encoded alike
        }
    }
    if (negative_) {
        bits |= std::uint64_t{1} << 63;
    }
    double result = 0;
    std::memcpy(&result, &bits, sizeof result);
    return result;
}

std::uint64_t ExtendedFloat::roundToUint64() const {
    if (isZero() || exponentField_ == 0) {
        return 0;  // zero or far below 1/2
    }
    const int exponent = exponentField_ - kExponentBias;
    if (exponent >= 63) {
        return significand_;  // requires value < 2^64, so exactly 63: already an integer
    }
    if (exponent < -1) {
        return 0;
    }
    const int shift = 63 - exponent;  // 1..64
    const std::uint64_t integer = shift == 64 ? 0 : significand_ >> shift;
    const std::uint64_t rest = shift == 64 ? significand_ : significand_ & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    return integer + (roundsUpToNearestEven(integer, rest, half) ? 1 : 0);
}

}  // namespace zvenar
