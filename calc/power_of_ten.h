// The powers of ten by which decimal numbers are scaled, as ExtendedFloat values: 10^0 to 10^27 are
// exact, every larger one is the ExtendedFloat nearest to it (ties to even).
#pragma once

#include "extended_float.h"

#include <array>

namespace zvenar {

struct PowerOfTenTable {
    std::array<ExtendedFloat, 32> units;        // 10^k,       k = 0..31
    std::array<ExtendedFloat, 16> thirtyTwos;   // 10^(32 k),  k = 0..15
    std::array<ExtendedFloat, 10> fiveTwelves;  // 10^(512 k), k = 0..9
};

// The table from exact integer arithmetic; slow, so call powersOfTen() instead.
PowerOfTenTable buildPowersOfTen();

// Built once, on first use. Inline, so that reading a number pays a test of the guard rather than
// a call for it.
inline const PowerOfTenTable& powersOfTen() {
    static const PowerOfTenTable table = buildPowersOfTen();
    return table;
}

}  // namespace zvenar
