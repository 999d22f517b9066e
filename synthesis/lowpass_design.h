// A low-pass ladder between two resistances, or behind an ideal voltage source (a source resistance of
// 0), designed from its approximation and checked against it: the prototype (prototype.h) scaled to
// the cutoff and the source resistance (the load's behind an ideal source), as the circuit value the
// analysis takes, series inductor or shunt capacitor first.
//
// The cutoff is the passband's edge: 3 dB below the peak gain for Butterworth, the ripple's edge for
// Chebyshev. The parts are named by their place from the source, L1 C2 L3 ... or C1 L2 C3 ...
#pragma once

#include "analysis/ladder_circuit.h"
#include "prototype.h"

#include <vector>

namespace zvenar::synthesis {

enum class FirstElement { Series, Shunt };

struct LowpassRequest {
    AllPole approximation = AllPole::Butterworth;
    int order = 1;
    double cutoffHz = 0;
    double rippleDb = 0.1;  // Chebyshev
    double sourceOhms = 0;  // 0: an ideal voltage source
    double loadOhms = 0;
    FirstElement first = FirstElement::Series;
};

struct LowpassDesign {
    analysis::LadderCircuit circuit;
    std::vector<double> g;    // the prototype's values, from the source
    double passbandGain = 1;  // K, the response at the passband's peaks (Prototype)
    // The largest difference between the circuit's response and the approximation's, in dB, at
    // the frequencies where the approximation lies within 100 dB of its peak; deeper, the
    // difference of the gains relative to the peak, as dB of 1 plus that.
    double maxDeviationDb = 0;
};

// DesignError for a request out of range (a cutoff or load that is not positive and finite, a source
// resistance below 0 or infinite, resistances more than 10^12 apart, a shunt capacitor first behind an
// ideal source, an element value beyond the doubles, with the prototype's own), or without a design; and where the
// circuit departs from its approximation by more than 1e-6 dB, which would be a fault of the designer, never a result.
LowpassDesign designLowpass(const LowpassRequest& request);

// The lowest order, 1 to 20, whose design (request's order aside) attenuates by at least
// `attenuationDb` at `stopbandHz`, the attenuation counted from the passband's peak, and which the
// request's terminations can have (an even order that they cannot is passed over for the next).
// DesignError (Fault::Option) for a stop-band edge that is not above the cutoff and finite, an
// attenuation that is not above the passband's own loss at its edge (3 dB, or the ripple) and
// finite, or any of designLowpass's; (Fault::NoDesign) when no order up to 20 meets the mask.
int minimumOrder(const LowpassRequest& request, double stopbandHz, double attenuationDb);

}  // namespace zvenar::synthesis
