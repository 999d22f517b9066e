// The approximations the designer offers, each as the response its normalised low-pass prototype
// realises (x: the frequency in units of the passband's edge) and the prototype ladder that realises
// it between a source of 1 ohm and a load of r ohms, or behind an ideal voltage source.
//
//   butterworth        maximally flat, 3 dB down at x = 1
//   chebyshev          equiripple passband of rippleDb up to x = 1
//   inverse-chebyshev  monotonic passband, 3 dB down at x = 1, equiripple stop band at stopbandDb
//   elliptic           equiripple in both: rippleDb up to x = 1, stopbandDb beyond the stop-band edge
//   bessel             maximally flat delay, 3 dB down at x = 1
//   legendre           the steepest monotonic response, 3 dB down at x = 1
//
// With equalTerminations the even orders of chebyshev and elliptic take the modified response whose
// lowest reflection zero is moved to DC, which a ladder realises between equal resistances.
#pragma once

#include "prototype_ladder.h"

#include <functional>
#include <optional>
#include <string_view>

namespace zvenar::synthesis {

enum class Approximation { Butterworth, Chebyshev, InverseChebyshev, Elliptic, Bessel, Legendre };

struct ResponseShape {
    Approximation approximation = Approximation::Butterworth;
    int order = 1;
    double rippleDb = 0.1;    // chebyshev and elliptic
    double stopbandDb = 0;    // inverse-chebyshev and elliptic
    // The modified response; it applies where needsUnequalTerminations, and is ignored elsewhere.
    bool equalTerminations = false;
};

// "butterworth", "chebyshev", "inverse-chebyshev", "elliptic", "bessel", "legendre": the names the
// command line takes and writes.
std::string_view nameOf(Approximation approximation);
std::optional<Approximation> approximationNamed(std::string_view name);

bool hasRipple(Approximation approximation);
bool hasStopbandAttenuation(Approximation approximation);
// Whether the order's response has a DC loss that only a load ratio away from 1 (or the modified
// response) gives: the even orders of chebyshev and elliptic.
bool needsUnequalTerminations(const ResponseShape& shape);

// DesignError (Fault::Option) for an order outside its range (1 to 20, from 2 for inverse-chebyshev
// and elliptic), a ripple not in (0, 3] dB, a stop-band attenuation that is not above the passband's
// loss at its edge and at most 300 dB.
void checkShape(const ResponseShape& shape);

// The passband's loss at its edge x = 1: the ripple, or 3 dB (10 log10 2).
double edgeLossDb(const ResponseShape& shape);

// The prototype series arm first, its load `loadRatio` times its source (1 ohm); behind an ideal
// source with loadRatio 0 (values in units of the load). DesignError (Fault::NoDesign) when the
// order cannot be had between these resistances (minimumLoadRatio).
PrototypeLadder prototypeLadder(const ResponseShape& shape, double loadRatio);

// The response the prototype realises at x, with K = passbandGain at the passband's peaks: the
// transducer gain between two resistances, |V_L / V_s|^2 behind an ideal source.
double targetGain(const ResponseShape& shape, double passbandGain, double x);

// The same, prepared once (its polynomials, zeros and constants) for the many frequencies of a
// design's self-check.
class TargetGain {
public:
    TargetGain(const ResponseShape& shape, double passbandGain);
    double operator()(double x) const { return gain_(x); }

private:
    std::function<double(double)> gain_;
};

// The smallest load ratio a series-first ladder of this shape can have between two resistances
// (its dual, shunt first, the reciprocal as the largest); 0 when any ratio works.
double minimumLoadRatio(const ResponseShape& shape);

// The stop-band edge in units of the passband's edge, where the shape has one (inverse-chebyshev
// and elliptic): the lowest x from which the attenuation is at least stopbandDb.
std::optional<double> stopbandEdge(const ResponseShape& shape);

}  // namespace zvenar::synthesis
