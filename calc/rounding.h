// Round to nearest, ties to even: the one rule every rounding step of the calculation follows.
#pragma once

#include <cstdint>

namespace zvenar {

// Whether `kept`, the integer part of a value, must be incremented to round the value to nearest,
// ties to even, where `rest` is the discarded part measured in the same units as `half`, the
// value of one half of kept's last unit. Only rest's position against half matters, so a caller
// may pass any rest that sits on the same side of half as the true one (above, equal or below).
//   roundsUpToNearestEven(2, 8, 8) -> false (a tie, 2 is even)
//   roundsUpToNearestEven(3, 8, 8) -> true  (a tie, 3 is odd)
//   roundsUpToNearestEven(2, 9, 8) -> true  (above half)
constexpr bool roundsUpToNearestEven(std::uint64_t kept, std::uint64_t rest, std::uint64_t half) {
    return rest > half || (rest == half && (kept & 1u) != 0);
}

}  // namespace zvenar
