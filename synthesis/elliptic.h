// The elliptic (Cauer) low-pass prototype: equiripple in the passband, ripple rippleDb up to its edge
// x = 1, and in the stop band, at least stopbandDb of attenuation from the stop-band edge on.
//
// Odd orders n take the classic response G(x) = K / (1 + e^2 R_n(x)^2), e^2 = 10^(rippleDb / 10) - 1,
// R_n the elliptic rational function of selectivity k = 1 / xs and discrimination k1 = e / e_s
// (e_s^2 = 10^(stopbandDb / 10) - 1):
//   R_n(x) = c x prod (x^2 - z_i^2) / (1 - k^2 z_i^2 x^2),   z_i = cd((2i - 1) K / n, k), i = 1 .. (n-1)/2,
// c such that R_n(1) = 1; |R_n| <= 1 on the passband, >= 1 / k1 from xs = 1 / k on, its zeros z_i the
// reflection zeros (and DC), its poles 1 / (k z_i) the transmission zeros (and infinity). The order,
// k and k1 are bound by the degree equation n K(k1) K'(k) = K(k) K'(k1), in nomes q(k) = q(k1)^(1/n)
// (q = exp(-pi K' / K)), which gives xs from (n, rippleDb, stopbandDb).
//
// Even orders take the same formula's even form, c prod (x^2 - z_i^2) / (1 - k^2 z_i^2 x^2) for
// i = 1 .. n/2, in the frequency map of finite_zero_frequency_map.h that moves its highest
// transmission zero 1 / (k z_(n/2)) to infinity, a ladder's need:
//   x^2 = p^2 y^2 / (p^2 - 1 + y^2)                 ("type b"), DC a trough of the ripple at
//                                                    G(0) = K / (1 + e^2), as even-order Chebyshev;
//   x^2 = (a y^2 + z^2) / (1 + b y^2), z = z_(n/2)   ("type c", equalTerminations), the lowest
//                                                    reflection zero moved to DC as well: G(0) = K;
// with p = 1 / (k z_(n/2)), y the prototype's frequency. The passband's edge stays at y = 1 and both
// ripples keep their sizes; the stop-band edge is the image of xs, the lowest frequency from which the
// attenuation is at least stopbandDb, a little above 1 / k.
//
// K, the gain at the passband's peaks, is that of prototype.h: between a source of 1 and a load of r,
// K = 4 r / (1 + r)^2 where DC is a peak (odd orders and type c), (1 + e^2) 4 r / (1 + r)^2 (type b),
// which needs r >= (sqrt(1 + e^2) + e)^2; behind an ideal source K = 1, or 1 + e^2 for type b.
//
// The ladder starts with a series inductor: series L, shunt series resonator (L, C), series L, ...,
// the transmission zeros in the resonators (finite_zero_synthesis.h), the lowest in the middle;
// odd orders end in a series inductor, even ones in a series inductor and a shunt capacitor. Its
// dual, shunt capacitor first with tanks in the series arms, has the same values with L and C
// exchanged, between the reciprocal resistances: order 3 at a reflection of 20 % and a modular angle
// of 21 degrees (the tables' C03 20 21) gives 1.121, 1.059 with 0.09247, 1.121.
//
// All in double-double, from the elliptic functions of elliptic_functions.h: the same bits on every
// platform.
#pragma once

#include "prototype_ladder.h"

#include <functional>
#include <optional>

namespace zvenar::synthesis {

struct EllipticShape {
    int order = 3;
    double rippleDb = 0.1;
    double stopbandDb = 40;
    bool equalTerminations = false;  // even orders: type c rather than type b
};

// DesignError (Fault::Option) for an order outside 2 to 20, a ripple not in (0, 3] dB, a stop-band
// attenuation not above the ripple or above 300 dB.
void checkElliptic(const EllipticShape& shape);

// The stop-band edge xs in units of the passband's edge (above).
double ellipticStopbandEdge(const EllipticShape& shape);

// The lowest order (the shape's own ignored) whose stop-band edge is at most `stopbandEdge` (> 1), to
// a relative 1e-12 so that an order's own edge gives that order: odd orders by the degree equation,
// n >= K(k) K'(k1) / (K'(k) K(k1)) for k = 1 / stopbandEdge, even ones by their edge. None up to 20:
// std::nullopt.
std::optional<int> ellipticMinimumOrder(const EllipticShape& shape, double stopbandEdge);

// G(x) with K = passbandGain (above); |V_L / V_s|^2 behind an ideal source.
double ellipticGain(const EllipticShape& shape, double passbandGain, double x);
// The same as a function of (passbandGain, x), its zeros and map found once: for the many
// frequencies of a design's self-check. DesignError as checkElliptic.
std::function<double(double, double)> ellipticGainOf(const EllipticShape& shape);

// The smallest load ratio (load over source) that a series-first ladder of the shape can have:
// 0 for odd orders (any), (sqrt(1 + e^2) + e)^2 for type b, 1 for type c.
double ellipticMinimumLoadRatio(const EllipticShape& shape);

// The ladder between a source of 1 and a load of `loadRatio`. DesignError (Fault::Option) as
// checkElliptic, or for a ratio that is not positive and finite; (Fault::NoDesign) for a ratio below
// ellipticMinimumLoadRatio.
PrototypeLadder ellipticPrototype(const EllipticShape& shape, double loadRatio);

// The ladder behind an ideal voltage source, into a load of 1 (values in units of the load).
PrototypeLadder ellipticSinglyTerminatedPrototype(const EllipticShape& shape);

}  // namespace zvenar::synthesis
