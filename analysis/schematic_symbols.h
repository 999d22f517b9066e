// The schematic's element symbols and wires (schematic_symbols.cpp), for its layout (schematic.cpp).
// Not for use outside the schematic.
#pragma once

#include "plot.h"

namespace zvenar::analysis::schematics {

inline constexpr PlotColor kInk{0x202020};
inline constexpr double kSourceRadius = 12;

enum class Symbol { Inductor, Capacitor, Resistor };

// An element's own coordinates: u along its line, v across it, drawn with u to the right and v
// downwards (along the top rail) or u downwards and v to the right (between the rails).
struct Axis {
    PlotPoint origin;
    bool vertical = false;
    PlotPoint at(double u, double v) const {
        return vertical ? PlotPoint{origin.x + v, origin.y + u} : PlotPoint{origin.x + u, origin.y + v};
    }
    Axis shifted(double u, double v) const { return {at(u, v), vertical}; }
};

// A symbol's body: its length along the line and how far it reaches across it, to the side of
// negative v (before) and of positive v (after).
struct SymbolSize {
    double length = 0;
    double before = 0;
    double after = 0;
};
SymbolSize symbolSize(Symbol symbol);

// The symbol with its body centred at u = centre on the line v = 0 and its leads out to `from` and `to`.
void addSymbol(PlotScene& scene, const Axis& axis, Symbol symbol, double from, double centre, double to);
// A wire, squared off half a stroke beyond its ends.
void addWire(PlotScene& scene, PlotPoint from, PlotPoint to);
// A junction of three wires.
void addDot(PlotScene& scene, PlotPoint at);
// A voltage source: a circle of kSourceRadius about `centre`, a sine across it.
void addSource(PlotScene& scene, PlotPoint centre);

}  // namespace zvenar::analysis::schematics
