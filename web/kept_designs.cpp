/*
 * Keeps one design per ladder order in static slots, order n at index n - 1, each overwritten by
 * the next design of its order.
 */
#include "kept_designs.h"

#include "calc/ladder_order.h"

#include <array>
#include <cstddef>
#include <optional>
#include <utility>

namespace zvenar::web {

namespace {

std::array<std::optional<LadderDesign>, kHighestLadderOrder> designs;

}  // namespace

void keepDesign(LadderDesign design) {
    const int order = design.order;
    designs[static_cast<std::size_t>(order - 1)] = std::move(design);
}

const LadderDesign* keptDesign(int order) {
    // Tested before the cast below, which would turn order 0 into a huge index.
    if (!IsLadderOrder(order)) return nullptr;
    const std::optional<LadderDesign>& design = designs[static_cast<std::size_t>(order - 1)];
    // Points into the slot itself, so a later keepDesign of this order changes what the caller
    // sees.
    return design ? &*design : nullptr;
}

}  // namespace zvenar::web
