// The powers of ten by which decimal numbers are scaled, as ExtendedFloat values: 10^0 to 10^27 are
// exact, every larger one is the ExtendedFloat nearest to it (ties to even). The table is written at
// build time (make_power_of_ten_table.py), so reading a number never waits for it to be built.
#pragma once

#include "extended_float.h"

#include <array>

namespace zvenar {

struct PowerOfTenTable {
    std::array<ExtendedFloat, 32> units;        // 10^k,       k = 0..31
    std::array<ExtendedFloat, 16> thirtyTwos;   // 10^(32 k),  k = 0..15
    std::array<ExtendedFloat, 10> fiveTwelves;  // 10^(512 k), k = 0..9
};

extern const PowerOfTenTable kPowersOfTen;

inline const PowerOfTenTable& powersOfTen() { return kPowersOfTen; }

}  // namespace zvenar
