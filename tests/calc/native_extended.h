// The processor's own 80-bit arithmetic (long double under GCC or Clang on x86), as a Real type for
// the templates of number_text_impl.h and as the reference for ExtendedFloat.
#pragma once

#include "calc/number_text_impl.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

// The two converters below copy raw bytes: eight of significand, then two holding the sign and
// exponent. That layout belongs to the x86 extended format, so a platform whose long double has 53
// or 113 mantissa bits must stop here.
static_assert(LDBL_MANT_DIG == 64, "long double is not the 80-bit extended format here");

namespace zvenar {

// The sign becomes bit 15, just above the 15-bit exponent field, so -1 has the upper word 0xBFFF.
inline long double toNative(ExtendedFloat value) {
    long double native = 0;
    const std::uint64_t significand = value.significand();
    const auto signAndExponent = static_cast<std::uint16_t>((value.isNegative() ? 0x8000 : 0) | value.exponentField());
    std::memcpy(&native, &significand, 8);
    std::memcpy(reinterpret_cast<char*>(&native) + 8, &signAndExponent, 2);
    return native;
}

inline ExtendedFloat fromNative(long double native) {
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, &native, 8);
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&native) + 8, 2);
    return ExtendedFloat::fromFields((signAndExponent & 0x8000) != 0, signAndExponent & 0x7FFF, significand);
}

template <>
struct ExtendedArithmetic<long double> {
    static long double fromExtended(ExtendedFloat value) { return toNative(value); }
    static long double fromUint64(std::uint64_t value) { return static_cast<long double>(value); }
    static long double infinity() { return std::numeric_limits<long double>::infinity(); }
    static bool isFinite(long double value) { return std::isfinite(value); }
    static bool isNaN(long double value) { return std::isnan(value); }
    // Exponent field 0 marks zero and the subnormals, so neither counts as normal.
    static bool isNormal(long double value) { return std::isfinite(value) && exponentField(value) != 0; }
    static bool isNegative(long double value) { return std::signbit(value); }
    static int exponentField(long double value) { return fromNative(value).exponentField(); }
    static long double abs(long double value) { return std::fabs(value); }
    // nearbyint follows the thread's current rounding mode, so a changed mode would change the
    // result; by default 2.5 gives 2. The rounded value must lie in 0 to 2^64 - 1, because the
    // cast is undefined outside that range.
    static std::uint64_t roundToUint64(long double value) {
        const long double rounded = std::nearbyint(value);  // default mode: nearest, ties to even
        return static_cast<std::uint64_t>(rounded);
    }
};

}  // namespace zvenar
