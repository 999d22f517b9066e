// 128-bit unsigned helpers for the soft extended float.
//
// Compilers with a native 128-bit integer (GCC and Clang on 64-bit targets) use it; everything else
// (32-bit x86, MSVC) uses the portable versions below, which give the same results and are tested
// against the native ones wherever both exist.
#pragma once

#include <cstdint>

namespace zvenar::wide {

struct U128 {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
};

// Full product of two 64-bit numbers, built from 32-bit halves.
constexpr U128 multiplyPortable(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t aLow = a & 0xFFFFFFFFu, aHigh = a >> 32;
    const std::uint64_t bLow = b & 0xFFFFFFFFu, bHigh = b >> 32;
    const std::uint64_t lowLow = aLow * bLow;
    const std::uint64_t lowHigh = aLow * bHigh;
    const std::uint64_t highLow = aHigh * bLow;
    const std::uint64_t highHigh = aHigh * bHigh;
    const std::uint64_t middle = (lowLow >> 32) + (lowHigh & 0xFFFFFFFFu) + (highLow & 0xFFFFFFFFu);
    return {highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32), (middle << 32) | (lowLow & 0xFFFFFFFFu)};
}

// Quotient and remainder of (numerator.high:numerator.low) / divisor by restoring long division.
// Requires numerator.high < divisor, so that the quotient fits in 64 bits.
struct DivisionResult {
    std::uint64_t quotient = 0;
    std::uint64_t remainder = 0;
};

constexpr DivisionResult dividePortable(U128 numerator, std::uint64_t divisor) {
    std::uint64_t remainder = numerator.high;
    std::uint64_t quotient = 0;
    for (int bit = 63; bit >= 0; --bit) {
        const bool carry = (remainder >> 63) != 0;
        remainder = (remainder << 1) | ((numerator.low >> bit) & 1u);
        quotient <<= 1;
        if (carry || remainder >= divisor) {
            remainder -= divisor;
            quotient |= 1u;
        }
    }
    return {quotient, remainder};
}

#if defined(__SIZEOF_INT128__)
inline constexpr bool kHasNativeInt128 = true;
__extension__ typedef unsigned __int128 NativeU128;  // __extension__: a compiler extension, on purpose

constexpr U128 multiply(std::uint64_t a, std::uint64_t b) {
    const NativeU128 product = static_cast<NativeU128>(a) * b;
    return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
}

constexpr DivisionResult divide(U128 numerator, std::uint64_t divisor) {
    const NativeU128 n = (static_cast<NativeU128>(numerator.high) << 64) | numerator.low;
    return {static_cast<std::uint64_t>(n / divisor), static_cast<std::uint64_t>(n % divisor)};
}
#else
inline constexpr bool kHasNativeInt128 = false;

constexpr U128 multiply(std::uint64_t a, std::uint64_t b) { return multiplyPortable(a, b); }
constexpr DivisionResult divide(U128 numerator, std::uint64_t divisor) { return dividePortable(numerator, divisor); }
#endif

}  // namespace zvenar::wide
