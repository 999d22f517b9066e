// The SPICE netlist of a ladder, for ngspice and its kin: an AC source of amplitude 1 driving node
// "in" (behind the source resistance RS when there is one), the arms' parts between nodes n1, n2 ...,
// the load RL between "out" and ground, and an AC sweep over four decades around the cutoff whose
// magnitude in dB and phase in radians a batch run ("ngspice -b") prints as a table.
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
