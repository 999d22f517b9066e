/*
 * Turns the calculation's result into a circuit in henries and farads that has passed its checks.
 * A design is taken from calcState right after CalculateLadder has filled it, then converted to a
 * circuit with a source resistance added. Both ways of making a circuit here end in the same
 * check, which looks at the elements of the order and then at the terminations.
 */
#include "circuit.h"

#include "analysis_error.h"
#include "calc/ladder.h"

#include <cmath>
#include <utility>

namespace zvenar::analysis {

// CalculateLadder must run first, as the numbers are read from the calcState it leaves behind. If
// it throws, no design is made.
Design designLadder(int order, std::string_view frequencyText, std::string_view resistanceText, char32_t decimalMark) {
    std::vector<std::string> texts = CalculateLadder(order, frequencyText, resistanceText, decimalMark);
    Design design;
    design.order = order;
    design.frequencyHz = calcState.Frequency;
    design.loadOhms = calcState.Resistance;
    const std::span<const Element> slots = LadderElements(order);
    // The result texts come in the order of LadderElements, so each is moved to the index of its
    // own element.
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        design.texts[static_cast<std::size_t>(slots[slot])] = std::move(texts[slot]);
    }
    design.elements = {calcState.L1, calcState.C1, calcState.L2, calcState.C2};
    // For order 2 this clears L2 and C2, whatever calcState holds there.
    for (std::size_t k = static_cast<std::size_t>(order); k < design.elements.size(); ++k) {
        design.elements[k] = 0;
    }
    return design;
}

bool isInductor(Element element) { return element == Element::L1 || element == Element::L2; }

std::string_view elementName(Element element) {
    switch (element) {
        case Element::L1: return "L1";
        case Element::C1: return "C1";
        case Element::L2: return "L2";
        case Element::C2: return "C2";
    }
    return "";
}

// Order 3 gives L1, C1, L2. The order has to be checked before `all + order` is formed, as more
// than four would run past the array.
std::vector<Element> elementsFromSource(int order) {
    static constexpr Element all[] = {Element::L1, Element::C1, Element::L2, Element::C2};
    (void)LadderElements(order);  // the one check of the order
    return {all, all + order};
}

namespace {

// False for NaN and infinity as well as for 0 and negative numbers.
bool positiveFinite(double value) { return std::isfinite(value) && value > 0; }

void checkCircuit(const Circuit& circuit) {
    // The elements first: a negative frequency or load shows in them, and they are what the user reads.
    for (const Element element : elementsFromSource(circuit.order)) {
        checkElementValue(element, circuit.values[static_cast<std::size_t>(element)], circuit.referenceHz,
                          circuit.loadOhms);
    }
    if (!positiveFinite(circuit.referenceHz) || !positiveFinite(circuit.loadOhms)) {
        throw AnalysisError("The filter cannot be analysed: the frequency and the load must be positive");
    }
    // 0 is accepted and means an ideal source.
    if (!std::isfinite(circuit.sourceOhms) || circuit.sourceOhms < 0) {
        throw AnalysisError("The source resistance must not be negative");
    }
}

}  // namespace

void checkElementValue(Element element, double value, double frequencyHz, double loadOhms) {
    if (positiveFinite(value)) return;
    // The calculation itself reports an element too large for a double; one too small becomes 0.
    const bool underflowed = value == 0 && positiveFinite(frequencyHz) && positiveFinite(loadOhms);
    // A 0 at 1000 Hz and 50 ohms counts as underflowed; a 0 with a load of 0 does not, since the
    // load explains it.
    const std::string problem =
        underflowed ? " is too small to analyse: its value underflowed to 0" : " is not a positive value";
    throw AnalysisError("The filter cannot be analysed: " + std::string(elementName(element)) + problem);
}

Circuit circuitOf(const Design& design, double sourceOhms) {
    Circuit circuit;
    circuit.order = design.order;
    circuit.loadOhms = design.loadOhms;
    circuit.sourceOhms = sourceOhms;
    circuit.referenceHz = design.frequencyHz;
    for (const Element element : elementsFromSource(design.order)) {
        const auto k = static_cast<std::size_t>(element);
        // Millihenries are divided by 1e3 and microfarads by 1e6, so 8 mH becomes 0.008 H.
        circuit.values[k] = design.elements[k] / (isInductor(element) ? 1e3 : 1e6);
    }
    // Checked after the conversion, because the division itself can turn a tiny value into 0.
    checkCircuit(circuit);
    return circuit;
}

// The given circuit is left as it was. Values past the order are copied but not checked.
Circuit withValues(const Circuit& circuit, const std::array<double, 4>& values) {
    Circuit other = circuit;
    other.values = values;
    checkCircuit(other);
    return other;
}

}  // namespace zvenar::analysis
