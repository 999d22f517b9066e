#include "ladder_design.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>

namespace zvenar {

LadderDesign CalculateLadderDesign(int order, std::string_view frequencyText, std::string_view resistanceText,
                                   char32_t decimalMark) {
    std::vector<std::string> texts = CalculateLadder(order, frequencyText, resistanceText, decimalMark);
    LadderDesign design;
    design.order = order;
    design.frequencyText = frequencyText;
    design.resistanceText = resistanceText;
    design.frequencyHz = calcState.Frequency;
    design.loadOhms = calcState.Resistance;
    // The texts come in slot order (order 4: L1 L2 C1 C2); the parts go from the source side, which
    // the element's number is.
    const std::span<const Element> slots = LadderElements(order);
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        design.parts.push_back({slots[slot], StoredElementValue(slots[slot]), std::move(texts[slot])});
    }
    std::sort(design.parts.begin(), design.parts.end(),
              [](const LadderDesign::Part& a, const LadderDesign::Part& b) { return a.element < b.element; });
    return design;
}

}  // namespace zvenar
