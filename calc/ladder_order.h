// The orders a ladder can have, 1 to 4, and the one way a bad order is reported. The desktop window,
// the command line and the page's entry all check an order here, so that they agree on what an order
// is and on what is said when one is not.
#pragma once

#include <optional>
#include <string_view>

namespace zvenar {

inline constexpr int kHighestLadderOrder = 4;

constexpr bool IsLadderOrder(int order) { return order >= 1 && order <= kHighestLadderOrder; }

// An order written as text: exactly one digit from 1 to 4, so that "01", " 2", "+3" and "4.0" are not
// orders.
constexpr std::optional<int> LadderOrderFromText(std::string_view text) {
    if (text.size() == 1 && text[0] >= '0' && text[0] <= '9' && IsLadderOrder(text[0] - '0')) {
        return text[0] - '0';
    }
    return std::nullopt;
}

// The error's class and message (without a final full stop, like every other error's message).
inline constexpr std::string_view kBadOrderClass = "BadOrder";
inline constexpr std::string_view kBadOrderMessage = "ORDER must be 1, 2, 3 or 4";

}  // namespace zvenar
