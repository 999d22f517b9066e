// The SPICE netlist of a ladder, for ngspice and its kin: an AC source of amplitude 1 driving node
// "in" (behind the source resistance RS when there is one; "out" itself when no series arm lies
// between), the arms' parts between nodes n1, n2 ..., the load RL between "out" and ground, and an
// AC sweep over four decades around the reference frequency whose magnitude in dB and phase in
// radians a batch run ("ngspice -b") prints as a table.
//
// An arm joined in series has its branches one after another through nodes of their own, one
// joined in parallel side by side; a branch of several parts (CircuitPart::branch) has them joined
// the other way. A part of finite Q has its loss as a resistor named after it, "R" and the part's
// name: RL1 = w0 L / Q in series with L1 (through a node of its own), RC2 = Q / (w0 C) beside C2,
// w0 = 2 pi referenceHz. Every value is written with the shortest digits that read back to its
// double. A ladder of other arms than series inductors and shunt capacitors is titled
// "LC ladder" rather than "LC low-pass ladder", its frequency the reference frequency.
#pragma once

#include "ladder_circuit.h"
#include "standard_series.h"

#include <optional>
#include <string>

namespace zvenar::analysis {

// The design's texts for the comments: the order and the two entered texts as typed.
struct NetlistTitle {
    int order = 1;
    std::string frequencyText;
    std::string resistanceText;
    std::optional<Series> series;
};

std::string spiceNetlist(const LadderCircuit& circuit, const NetlistTitle& title);

}  // namespace zvenar::analysis
