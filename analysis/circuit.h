// A designed ladder as a circuit: the calculation's element values in henries and farads, from the
// source side (series L1, shunt C1, series L2, shunt C2), between a source resistance and the load.
#pragma once

#include "calc/ladder.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zvenar::analysis {

// What the calculation gave for one page: its inputs and elements as stored, and its texts.
struct Design {
    int order = 1;
    double frequencyHz = 0;  // the entered cutoff frequency, as the calculation stored it
    double loadOhms = 0;
    // By position from the source, indexed by Element (L1, C1, L2, C2): millihenries and microfarads,
    // the doubles the calculation stores; the positions past the order are 0.
    std::array<double, 4> elements{};
    // The calculation's result texts, indexed by Element like `elements` (empty past the order).
    std::array<std::string, 4> texts{};
};

// Runs CalculateLadder exactly as the window's «Рассчитать» does (its errors, ECalcError, pass
// through) and takes the values it stored.
Design designLadder(int order, std::string_view frequencyText, std::string_view resistanceText, char32_t decimalMark);

// Whether an element is an inductor (series) or a capacitor (shunt).
bool isInductor(Element element);
// "L1", "C1", "L2", "C2".
std::string_view elementName(Element element);
// The elements of an order from the source side: L1 | L1 C1 | L1 C1 L2 | L1 C1 L2 C2.
std::vector<Element> elementsFromSource(int order);

struct Circuit {
    int order = 1;
    // Henries and farads, indexed by Element; the positions past the order are unused.
    std::array<double, 4> values{};
    double loadOhms = 0;
    double sourceOhms = 0;
    // The design's cutoff frequency: the scale frequencies are measured against inside, which keeps
    // the arithmetic near 1 for any design, and the frequency the plot marks.
    double referenceHz = 0;
};

// AnalysisError unless an element's value is positive and finite, naming the element; and where the
// design's frequency and load are positive, a value of 0 can only have underflowed ("1e308 Hz,
// 1e308 Ω" gives C1 of 10^-610 µF), which the message says.
void checkElementValue(Element element, double value, double frequencyHz, double loadOhms);

// The design as a circuit (mH to H, µF to F). AnalysisError unless every element, the load and the
// frequency are positive and finite, or when sourceOhms is negative or not finite.
Circuit circuitOf(const Design& design, double sourceOhms = 0);

// The same circuit with other element values (henries and farads), checked the same way.
Circuit withValues(const Circuit& circuit, const std::array<double, 4>& values);

}  // namespace zvenar::analysis
