// A filter as the analysis takes it: a ladder of arms from the source to the load, each arm along the
// line (series) or from it to ground (shunt), each holding its inductors and capacitors joined in
// series or in parallel (and within that join, branches of parts joined the other way), between a
// source resistance and the load. The calculation's designs are ladders of single parts, series L1,
// shunt C1, series L2, shunt C2; the value holds any ladder of L and C arms, for designs of other
// shapes: high-pass, band-pass and band-stop ladders, elliptic ones with their tanks and resonators.
#pragma once

#include "calc/ladder_design.h"

#include <string>
#include <vector>

namespace zvenar::analysis {

enum class PartKind { Inductor, Capacitor };
enum class ArmPlace { Series, Shunt };
// How the parts of one arm are joined; an arm of one part reads the same either way.
enum class PartJoin { Series, Parallel };

struct CircuitPart {
    PartKind kind = PartKind::Inductor;
    std::string name;  // "L1": in the parts' table and the netlist
    double value = 0;  // henries or farads
    // As the design gave it, in millihenries or microfarads (designUnitOf): the value standard parts
    // are chosen for, and its text as people read it.
    double designedValue = 0;
    std::string designedText;
    // The branch of its arm the part belongs to. Parts of one arm with the same non-zero number form
    // one branch, joined the other way from the arm's join: in an arm joined in parallel, a branch of
    // parts in series; in an arm joined in series, a branch of parts in parallel. 0: the part is a
    // branch of its own. So an elliptic band-pass arm {a series L-C, an L, a C} in parallel is three
    // branches, the series L and C both numbered 1.
    int branch = 0;
};

struct CircuitArm {
    ArmPlace place = ArmPlace::Series;
    PartJoin join = PartJoin::Series;
    std::vector<CircuitPart> parts;
};

struct LadderCircuit {
    std::vector<CircuitArm> arms;  // from the source
    double sourceOhms = 0;
    double loadOhms = 0;
    // The design's frequency: the scale frequencies are measured against inside, which keeps the
    // arithmetic near 1 for any design, and the frequency the plot marks.
    double referenceHz = 0;
    // The parts' quality factors at the reference frequency, w0 = 2 pi referenceHz; 0 for ideal parts.
    // A finite Q is a resistance w0 L / Q in series with each inductor and Q / (w0 C) in parallel with
    // each capacitor, the same resistance at every frequency.
    double inductorQ = 0;
    double capacitorQ = 0;
};

// 10^3 for an inductor (henries to millihenries), 10^6 for a capacitor (farads to microfarads).
double designUnitOf(PartKind kind);

// The calculation's design as a circuit (mH to H, µF to F) behind a source of sourceOhms, of ideal
// parts. AnalysisError unless every part, the load and the frequency are positive and finite, and the
// source resistance is finite and not negative.
LadderCircuit ladderCircuitOf(const LadderDesign& design, double sourceOhms);

// The number of parts, and their values from the source side (arm by arm, each arm's in its order).
std::size_t partCount(const LadderCircuit& circuit);
std::vector<double> partValues(const LadderCircuit& circuit);
// The same circuit with other part values in that order (as many as it has parts), checked the same
// way as ladderCircuitOf, and its quality factors each 0 or positive and finite (AnalysisError
// QualityNotPositive).
LadderCircuit withValues(const LadderCircuit& circuit, const std::vector<double>& values);
// The same circuit with parts of these quality factors (0: ideal), checked as withValues checks.
LadderCircuit withQuality(const LadderCircuit& circuit, double inductorQ, double capacitorQ);

}  // namespace zvenar::analysis
