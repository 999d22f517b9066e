// The inverse Chebyshev (Chebyshev type II) low-pass prototype: a monotonic passband 3 dB down at its
// edge x = 1 (the designer's passband edge for the responses without a ripple), an equiripple stop
// band of at least stopbandDb from its edge xs on.
//
// Odd orders n: G(x) = K / (1 + R(x)^2), R(x) = h x^n / (x^n T_n(xs / x)) = h / T_n(xs / x),
// h^2 = 10^(stopbandDb / 10) - 1, T_n the Chebyshev polynomial; R(1) = 1 puts the edge where
// T_n(xs) = h, xs = cosh(acosh(h) / n), and |T_n(xs / x)| <= 1 beyond xs keeps the attenuation there at
// least stopbandDb. The transmission zeros are xs / cos((2i - 1) pi / 2n), the poles xs / s_k for
// the Chebyshev poles s_k = -sinh(a) sin t_k + j cosh(a) cos t_k of a = asinh(h) / n, and all n
// reflection zeros lie at DC (at K = 1).
//
// Even orders: the same R has a flat floor at infinity, which a ladder cannot give; the frequency
// map of finite_zero_frequency_map.h, x^2 = p^2 y^2 / (p^2 - 1 + y^2), moves the highest zero
// p = xs / cos((n - 1) pi / 2n) to infinity, keeps y = 1 at 3 dB and the stop band's ripple, and
// moves its edge to the image of xs (the lowest frequency from which the attenuation is at least
// stopbandDb). DC stays a reflection zero, so every order has a ladder between equal resistances.
//
// K is the gain at DC: 4 r / (1 + r)^2 between a source of 1 and a load of r (any r > 0 for odd orders,
// r >= 1 for even ones, which end in a shunt capacitor), 1 behind an ideal source. The ladder is that
// of elliptic.h: series L, shunt series resonator (L, C), ..., the zeros in the resonators.
#pragma once

#include "prototype_ladder.h"

#include <functional>
#include <optional>

namespace zvenar::synthesis {

// DesignError (Fault::Option) for an order outside 2 to 20, an attenuation not above 10 log10 2 dB or
// above 300 dB.
void checkInverseChebyshev(int order, double stopbandDb);

// The stop-band edge xs in units of the passband's edge (above).
double inverseChebyshevStopbandEdge(int order, double stopbandDb);

// The lowest order whose stop-band edge is at most `stopbandEdge` (> 1), to a relative 1e-12; none up
// to 20: std::nullopt.
std::optional<int> inverseChebyshevMinimumOrder(double stopbandDb, double stopbandEdge);

// G(x) with K = passbandGain; |V_L / V_s|^2 behind an ideal source.
double inverseChebyshevGain(int order, double stopbandDb, double passbandGain, double x);
// The same as a function of (passbandGain, x), its edge and map found once: for the many
// frequencies of a design's self-check. DesignError as checkInverseChebyshev.
std::function<double(double, double)> inverseChebyshevGainOf(int order, double stopbandDb);

// The smallest load ratio of a series-first ladder: 0 (any) for odd orders, 1 for even ones.
double inverseChebyshevMinimumLoadRatio(int order);

// The ladder between a source of 1 and a load of `loadRatio`. DesignError (Fault::Option) as
// checkInverseChebyshev, or for a ratio that is not positive and finite; (Fault::NoDesign) for an even
// order with a ratio below 1.
PrototypeLadder inverseChebyshevPrototype(int order, double stopbandDb, double loadRatio);

// The ladder behind an ideal voltage source, into a load of 1.
PrototypeLadder inverseChebyshevSinglyTerminatedPrototype(int order, double stopbandDb);

}  // namespace zvenar::synthesis
