// Circuits for the analysis's tests: ladders of series inductors and shunt capacitors written by
// their values, and the calculation's own designs.
#pragma once

#include "analysis/ladder_circuit.h"
#include "calc/ladder_design.h"

#include <string>
#include <string_view>
#include <vector>

namespace zvenar::analysis::test {

// L1, C1, L2, C2 ... from the source, in henries and farads, alternately series and shunt.
inline LadderCircuit ladder(const std::vector<double>& values, double load, double source = 0, double reference = 1000) {
    LadderCircuit circuit;
    circuit.loadOhms = load;
    circuit.sourceOhms = source;
    circuit.referenceHz = reference;
    for (std::size_t k = 0; k < values.size(); ++k) {
        const bool inductor = k % 2 == 0;
        const std::string name = (inductor ? "L" : "C") + std::to_string(k / 2 + 1);
        const PartKind kind = inductor ? PartKind::Inductor : PartKind::Capacitor;
        circuit.arms.push_back({inductor ? ArmPlace::Series : ArmPlace::Shunt, PartJoin::Series,
                                {{kind, name, values[k], values[k] * designUnitOf(kind), ""}}});
    }
    return circuit;
}

// A page's calculation with the decimal mark ".", as a circuit behind a source of sourceOhms.
inline LadderCircuit designedLadder(int order, std::string_view frequency, std::string_view resistance,
                                    double sourceOhms = 0) {
    return ladderCircuitOf(CalculateLadderDesign(order, frequency, resistance, U'.'), sourceOhms);
}

}  // namespace zvenar::analysis::test
