// A normalised low-pass prototype as a ladder: a source of 1 ohm (or an ideal voltage source), a load
// of `loadOhms`, a cutoff of 1 rad/s, series arm first. Each series arm is an inductor, or an inductor
// in parallel with a capacitor (a tank, whose resonance is a zero of transmission); each shunt arm a
// capacitor, or a capacitor in series with an inductor (the dual). Every approximation's prototype is
// one of these, and the frequency transformations (frequency_transform.h) make any filter of it.
#pragma once

#include <vector>

namespace zvenar::synthesis {

struct PrototypeArm {
    bool series = true;
    double inductance = 0;   // in a series arm always there; in a shunt arm 0 but for a resonator
    double capacitance = 0;  // in a shunt arm always there; in a series arm 0 but for a tank
};

struct PrototypeLadder {
    std::vector<PrototypeArm> arms;  // from the source: series, shunt, series, ...
    // 1, or 0 behind an ideal voltage source; the load in the source's unit, or behind an ideal
    // source 1 (values then in units of the load).
    double sourceOhms = 1;
    double loadOhms = 1;
    // K: the transducer gain at the passband's peaks (between two resistances), or |V_L / V_s|^2 there
    // behind an ideal source.
    double passbandGain = 1;
    // The classic g-values from the source, where the design is all-pole (empty otherwise).
    std::vector<double> g;
};

}  // namespace zvenar::synthesis
