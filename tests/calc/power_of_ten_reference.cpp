// The powers of ten found by Boost's exact integers, for the test of the table written at build time.
#include "power_of_ten_reference.h"

#include "calc/rounding.h"

#include <boost/multiprecision/cpp_int.hpp>

namespace zvenar {
namespace {

using boost::multiprecision::cpp_int;

ExtendedFloat nearestExtended(const cpp_int& value) {
    const int bits = static_cast<int>(boost::multiprecision::msb(value)) + 1;
    if (bits <= 64) {
        return ExtendedFloat::fromUint64(static_cast<std::uint64_t>(value));
    }
    const int shift = bits - 64;
    auto significand = static_cast<std::uint64_t>(value >> shift);
    // The bits cut off, reduced to what rounding needs: the first of them, and whether any below it
    // is set; as a fraction of 2^64 that sits on the same side of one half as the true one.
    const bool roundBit = boost::multiprecision::bit_test(value, static_cast<unsigned>(shift - 1));
    const bool stickyBits = static_cast<int>(boost::multiprecision::lsb(value)) < shift - 1;
    constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
    const std::uint64_t rest = (roundBit ? kHalf : 0) | (stickyBits ? 1 : 0);
    int exponentField = ExtendedFloat::kExponentBias + 63 + shift;
    if (roundsUpToNearestEven(significand, rest, kHalf)) {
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

}  // namespace

PowerOfTenTable powersOfTenByBoost() {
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

}  // namespace zvenar
