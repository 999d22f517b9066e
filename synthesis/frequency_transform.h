// A normalised low-pass prototype (prototype_ladder.h) made into a real filter: scaled to its
// resistances and frequencies and, by the standard reactance transformations, made a low-pass,
// high-pass, band-pass or band-stop ladder. Band types are centred on the geometric mean
// f0 = sqrt(fl fh) of their edges, with the bandwidth B = fh - fl; in the prototype's frequency x
//   lowpass   x = f / fc            each L stays an L, each C a C
//   highpass  x = fc / f            each L becomes a C, each C an L
//   bandpass  x = (f^2 - f0^2) / (f B)      each L becomes an L in series with a C, each C an L in
//                                           parallel with a C, both resonant at f0
//   bandstop  x = f B / (f0^2 - f^2)        each L becomes an L in parallel with a C, each C an L in
//                                           series with a C
// so the response at f is the prototype's at |x| (the responses are even in x). An arm of two
// joined prototype parts (an elliptic ladder's tank or resonator) keeps its join between their two
// images: in a band filter one of them is a branch of two parts joined the other way
// (analysis::CircuitPart::branch).
//
// The parts are named by their arm's place from the source, 1, 2, ..., with L and C: "L1", "C2";
// where an arm holds two of a kind, "L2a" and "L2b", the first the image of the prototype's
// inductor.
#pragma once

#include "analysis/ladder_circuit.h"
#include "prototype_ladder.h"

#include <vector>

namespace zvenar::synthesis {

enum class FilterType { Lowpass, Highpass, Bandpass, Bandstop };

struct FilterBand {
    FilterType type = FilterType::Lowpass;
    double cutoffHz = 0;  // lowpass and highpass
    double lowHz = 0;     // bandpass and bandstop
    double highHz = 0;
};

bool isBandType(FilterType type);
// The frequency the circuit is measured against: the cutoff, or the band's centre.
double referenceHzOf(const FilterBand& band);

// The prototype's frequency at f (its magnitude; >= 0): the mapping above.
double prototypeFrequency(const FilterBand& band, double frequencyHz);
// The frequencies that map to the prototype's x > 0, ascending: one for low- and high-pass, the two
// either side of the centre for band types.
std::vector<double> frequenciesAt(const FilterBand& band, double x);

// The dual of a series-first ladder: shunt arm first, inductors and capacitors exchanged with their
// values, between the reciprocal resistances (a series-first ladder for load r is the dual's for
// 1 / r).
PrototypeLadder dualOf(const PrototypeLadder& ladder);

// The prototype as the filter: impedances times `ohms` (the source's, or the load's behind an ideal
// source), frequencies as the band says; the circuit's terminations are `sourceOhms` and `loadOhms`,
// its reference frequency referenceHzOf(band).
analysis::LadderCircuit circuitOf(const PrototypeLadder& prototype, const FilterBand& band, double ohms,
                                  double sourceOhms, double loadOhms);

}  // namespace zvenar::synthesis
