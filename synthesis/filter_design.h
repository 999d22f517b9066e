// A ladder between two resistances, or behind an ideal voltage source (a source resistance of 0),
// designed from its approximation and checked against it: the prototype (approximation.h) scaled to
// the band and the source resistance (the load's behind an ideal source) and transformed to its type
// (frequency_transform.h), as the circuit value the analysis takes, series arm or shunt arm first.
//
// The cutoff is the passband's edge: 3 dB below the peak gain for butterworth, inverse-chebyshev,
// bessel and legendre, the ripple's edge for chebyshev and elliptic; a band's two edges are at that
// level. The parts are named by their arm's place from the source (frequency_transform.h).
#pragma once

#include "analysis/ladder_circuit.h"
#include "approximation.h"
#include "frequency_transform.h"

#include <optional>
#include <vector>

namespace zvenar::synthesis {

enum class FirstElement { Series, Shunt };

struct FilterRequest {
    ResponseShape shape;
    FilterBand band;
    double sourceOhms = 0;  // 0: an ideal voltage source
    double loadOhms = 0;
    FirstElement first = FirstElement::Series;
};

struct FilterDesign {
    analysis::LadderCircuit circuit;
    int order = 0;
    std::vector<double> g;    // the prototype's values from the source, where it has them
    double passbandGain = 1;  // K, the response at the passband's peaks (PrototypeLadder)
    // The stop-band edges, where the shape has them: one for low- and high-pass, the two either side
    // of the band, ascending, for band types.
    std::vector<double> stopbandHz;
    // The largest difference between the circuit's response and the approximation's, in dB, at
    // the frequencies where the approximation lies within 100 dB of its peak; deeper, the
    // difference of the gains relative to the peak, as dB of 1 plus that.
    double maxDeviationDb = 0;
};

// DesignError for a request out of range (checkShape's; a cutoff or band edge that is not positive
// and finite, a band whose low edge is not below its high one or that is narrower than 10^-6 of its
// centre, a load that is not positive and finite, a source resistance below 0 or infinite,
// resistances more than 10^12 apart, a shunt element first behind an ideal source, equal
// terminations between unequal resistances, an element value beyond the doubles), or without a
// design (Fault::NoDesign: the terminations the order cannot be had between, a response with no
// ladder of positive elements, and a circuit that departs from its approximation by more than
// 1e-6 dB, which is refused, never a result).
FilterDesign designFilter(const FilterRequest& request);

// The lowest order, up to 20, whose design (the request's order aside) attenuates by at least
// `attenuationDb` at `stopbandHz` (for band types either side; the other edge by the geometric
// symmetry of the band), the attenuation counted from the passband's peak, and which the request's
// terminations can have (an even order that they cannot is passed over for the next). For
// inverse-chebyshev and elliptic the request's stop-band attenuation is the mask's and the order's
// stop-band edge lies at or inside stopbandHz. DesignError (Fault::Option) for a stop-band edge that
// is not beyond the passband's edge and finite, an attenuation that is not above the passband's loss
// at its edge and finite, or any of designFilter's; (Fault::NoDesign) when no order up to 20 meets
// the mask.
int minimumOrder(const FilterRequest& request, double stopbandHz, double attenuationDb);

// The request's design at its order, or with a stop-band edge at the lowest order that attenuates by
// attenuationDb there (minimumOrder). A design without a stop band of its own then takes the mask's:
// the edge asked for, and for band types its mirror about the band's centre.
FilterDesign designFilter(const FilterRequest& request, std::optional<double> stopbandHz, double attenuationDb);

}  // namespace zvenar::synthesis
