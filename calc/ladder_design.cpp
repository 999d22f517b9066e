#include "ladder_design.h"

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
    // the element's number is, and an order's elements are the first ones from the source.
    const std::span<const Element> slots = LadderElements(order);
    design.parts.resize(slots.size());
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        design.parts[static_cast<std::size_t>(slots[slot])] = {slots[slot], StoredElementValue(slots[slot]),
                                                               std::move(texts[slot])};
    }
    return design;
}

}  // namespace zvenar
