// Arms of every kind the analysis takes, and ladders made of them: high-pass, band-pass, band-stop
// and elliptic-like, with and without losses, for the chain matrix's, the response's and the
// netlist's tests.
#pragma once

#include "analysis/ladder_circuit.h"

#include <numbers>
#include <string>
#include <vector>

namespace zvenar::analysis::test {

inline CircuitPart part(PartKind kind, std::string name, double value, int branch = 0) {
    CircuitPart p;
    p.kind = kind;
    p.name = std::move(name);
    p.value = value;
    p.designedValue = value * designUnitOf(kind);
    p.branch = branch;
    return p;
}

inline CircuitPart inductor(std::string name, double henries, int branch = 0) {
    return part(PartKind::Inductor, std::move(name), henries, branch);
}
inline CircuitPart capacitor(std::string name, double farads, int branch = 0) {
    return part(PartKind::Capacitor, std::move(name), farads, branch);
}

inline CircuitArm seriesL(double l, std::string name = "L1") {
    return {ArmPlace::Series, PartJoin::Series, {inductor(std::move(name), l)}};
}
inline CircuitArm shuntC(double c, std::string name = "C1") {
    return {ArmPlace::Shunt, PartJoin::Series, {capacitor(std::move(name), c)}};
}
inline CircuitArm seriesC(double c, std::string name = "C1") {
    return {ArmPlace::Series, PartJoin::Series, {capacitor(std::move(name), c)}};
}
inline CircuitArm shuntL(double l, std::string name = "L1") {
    return {ArmPlace::Shunt, PartJoin::Series, {inductor(std::move(name), l)}};
}
// L and C in series, along the line or across it; "1" names the parts L1 and C1.
inline CircuitArm seriesResonator(ArmPlace place, double l, double c, const std::string& number = "1") {
    return {place, PartJoin::Series, {inductor("L" + number, l), capacitor("C" + number, c)}};
}
// L and C in parallel.
inline CircuitArm tank(ArmPlace place, double l, double c, const std::string& number = "1") {
    return {place, PartJoin::Parallel, {inductor("L" + number, l), capacitor("C" + number, c)}};
}
// An elliptic band-pass or band-stop arm: {a branch of lb and cb in series, l, c} joined in parallel.
inline CircuitArm parallelOfSeriesBranch(ArmPlace place, double lb, double cb, double l, double c,
                                         const std::string& number = "1") {
    return {place, PartJoin::Parallel,
            {inductor("L" + number + "a", lb, 1), capacitor("C" + number + "a", cb, 1), inductor("L" + number + "b", l),
             capacitor("C" + number + "b", c)}};
}
// The dual: {a branch of lb and cb in parallel, l, c} joined in series.
inline CircuitArm seriesOfParallelBranch(ArmPlace place, double lb, double cb, double l, double c,
                                         const std::string& number = "1") {
    return {place, PartJoin::Series,
            {inductor("L" + number + "a", lb, 1), capacitor("C" + number + "a", cb, 1), inductor("L" + number + "b", l),
             capacitor("C" + number + "b", c)}};
}

inline LadderCircuit circuitOf(std::vector<CircuitArm> arms, double load, double source, double reference,
                               double inductorQ = 0, double capacitorQ = 0) {
    LadderCircuit circuit;
    circuit.arms = std::move(arms);
    circuit.loadOhms = load;
    circuit.sourceOhms = source;
    circuit.referenceHz = reference;
    circuit.inductorQ = inductorQ;
    circuit.capacitorQ = capacitorQ;
    return circuit;
}

// Values of a normalised reactance g at f0 into r: an inductor of g r / w0, a capacitor of g / (w0 r).
inline double henriesOf(double g, double r, double f0) { return g * r / (2 * std::numbers::pi * f0); }
inline double faradsOf(double g, double r, double f0) { return g / (2 * std::numbers::pi * f0 * r); }

// Ladders of the designer's shapes at f0 = 1 kHz into 50 ohms, of parts near 1 at f0: a third-order
// high-pass, a band-pass and a band-stop of order 2 (resonators at f0), an elliptic-like low-pass
// (a tank in a series arm), an elliptic band-pass's two arm kinds; some with losses and a source.
inline std::vector<LadderCircuit> mixedLadders() {
    const double r = 50, f0 = 1000;
    const auto l = [&](double g) { return henriesOf(g, r, f0); };
    const auto c = [&](double g) { return faradsOf(g, r, f0); };
    return {
        circuitOf({seriesC(c(1), "C1"), shuntL(l(0.5), "L2"), seriesC(c(1), "C3")}, r, r, f0),
        circuitOf({seriesResonator(ArmPlace::Series, l(2.5), c(0.4), "1"), tank(ArmPlace::Shunt, l(0.4), c(2.5), "2")}, r,
                  r, f0),
        circuitOf({tank(ArmPlace::Series, l(0.7), c(1 / 0.7), "1"),
                   seriesResonator(ArmPlace::Shunt, l(1 / 1.3), c(1.3), "2")},
                  r, 0, f0, 80, 0),
        circuitOf({shuntC(c(1.1), "C1"), tank(ArmPlace::Series, l(1.2), c(0.15), "2"), shuntC(c(1.1), "C3")}, r, 2 * r,
                  f0, 0, 200),
        circuitOf({parallelOfSeriesBranch(ArmPlace::Series, l(0.3), c(3), l(2), c(0.6), "1"),
                   seriesOfParallelBranch(ArmPlace::Shunt, l(0.25), c(3.2), l(0.9), c(1.2), "2"), seriesL(l(0.8), "L3")},
                  r, r / 2, f0, 60, 300),
    };
}

}  // namespace zvenar::analysis::test
