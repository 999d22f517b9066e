// The filter's circuit as a schematic, described once: the source and its resistance, each arm along
// a top rail above a ground rail (series arms inline, shunt arms between the rails), the load, every
// part labelled with its name and value. The window paints the scene, the page shows its SVG.
#pragma once

#include "ladder_circuit.h"
#include "plot.h"

#include <string>

namespace zvenar::analysis {

// A part's value with its SI prefix and unit, 5 significant digits, the number from 1 to below 1000
// where the prefixes from и (10^-24) to Г reach: "1,2566 мкГн", "470 пФ", "2 Гн".
std::string partValueText(const CircuitPart& part, char32_t decimalMark);
// A resistance the same way, from мОм to ГОм: "50 Ом", "1,5 кОм".
std::string resistanceText(double ohms, char32_t decimalMark);

// The schematic at its natural size: the scene's width and height follow from its contents, about
// 12-pixel texts, none over another or over a line. Its name is "Схема фильтра", its description
// the circuit in words: the source, each arm in order with its place, its parts and their joins,
// the load.
PlotScene drawSchematic(const LadderCircuit& circuit, char32_t decimalMark);

}  // namespace zvenar::analysis
