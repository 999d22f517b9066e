// The calculation's result as a value: what one page's «Рассчитать» gave, handed on to whatever uses
// it next (the filter's analysis) instead of being read back from the calculation's shared state.
#pragma once

#include "ladder.h"

#include <string>
#include <string_view>
#include <vector>

namespace zvenar {

struct LadderDesign {
    struct Part {
        Element element = Element::L1;
        double value = 0;  // millihenries or microfarads, the double the calculation stored
        std::string text;  // as the calculation wrote it, with the decimal mark it was given
    };
    int order = 1;
    std::string frequencyText;  // the two entered texts, as typed
    std::string resistanceText;
    double frequencyHz = 0;  // as the calculation stored them
    double loadOhms = 0;
    std::vector<Part> parts;  // from the source side: L1 | L1 C1 | L1 C1 L2 | L1 C1 L2 C2
};

// CalculateLadder, with the same effects and errors, and its result as a value.
LadderDesign CalculateLadderDesign(int order, std::string_view frequencyText, std::string_view resistanceText,
                                   char32_t decimalMark);

}  // namespace zvenar
