/*
 * Computes powers of ten as exact big integers and rounds them once to a 64-bit significand, so no
 * error builds up from multiplying rounded values. The results fill three tables whose exponents
 * step by 1, 32 and 512.
 */
#include "power_of_ten.h"

#include <boost/multiprecision/cpp_int.hpp>

namespace zvenar {
namespace {

using boost::multiprecision::cpp_int;

ExtendedFloat nearestExtended(const cpp_int& value) {
    // The value must be above zero, since msb has no answer for zero.
    const int bits = static_cast<int>(boost::multiprecision::msb(value)) + 1;
    if (bits <= 64) {
        return ExtendedFloat::fromUint64(static_cast<std::uint64_t>(value));
    }
    const int shift = bits - 64;
    auto significand = static_cast<std::uint64_t>(value >> shift);
    // Round to nearest, ties to even: the first bit cut off, and whether any bit below it is set.
    const bool roundBit = boost::multiprecision::bit_test(value, static_cast<unsigned>(shift - 1));
    // 10^28 has 94 bits, so shift is 30 and the round bit is bit 29; its lowest set bit, 28, lies
    // below that, so it is no tie.
    const bool stickyBits = static_cast<int>(boost::multiprecision::lsb(value)) < shift - 1;
    int exponentField = ExtendedFloat::kExponentBias + 63 + shift;
    if (roundBit && (stickyBits || (significand & 1u) != 0)) {
        // An all-ones significand wraps to 0: the rounded value is 2^64, written as the integer
        // bit with the exponent one higher.
        if (++significand == 0) {
            significand = ExtendedFloat::kIntegerBit;
            ++exponentField;
        }
    }
    return ExtendedFloat::fromFields(false, exponentField, significand);
}

ExtendedFloat powerOfTen(unsigned exponent) {
    return nearestExtended(boost::multiprecision::pow(cpp_int(10), exponent));
}

PowerOfTenTable buildTable() {
    PowerOfTenTable table;
    for (unsigned k = 0; k < table.units.size(); ++k) {
        table.units[k] = powerOfTen(k);
    }
    for (unsigned k = 0; k < table.thirtyTwos.size(); ++k) {
        table.thirtyTwos[k] = powerOfTen(32 * k);
    }
    for (unsigned k = 0; k < table.fiveTwelves.size(); ++k) {
        table.fiveTwelves[k] = powerOfTen(512 * k);
    }
    return table;
}

}  // namespace

const PowerOfTenTable& powersOfTen() {
    static const PowerOfTenTable table = buildTable();
    return table;
}

}  // namespace zvenar
