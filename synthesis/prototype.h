// The low-pass prototypes whose element values have closed forms: Butterworth and Chebyshev ladders
// between two resistances, for a cutoff of 1 rad/s and a source of 1 ohm.
//
// Both approximations set the transducer gain G(x) = 4 Rs / RL |V_L / V_s|^2 at the normalised
// frequency x to
//   Butterworth  G = K / (1 + x^2n)             -3 dB below K at x = 1;
//   Chebyshev    G = K / (1 + e^2 T_n(x)^2)     ripple of 10 log10(1 + e^2) dB up to x = 1,
// where K <= 1 is the gain at the passband's peaks. At DC a low-pass ladder is a wire, so
// G(0) = 4 r / (1 + r)^2 for a load of r ohms: K equals that, but for even-order Chebyshev, whose DC
// lies in a ripple's trough, where K = (1 + e^2) 4 r / (1 + r)^2, which must not exceed 1.
//
// The values are Takahasi's closed forms (Green's for Chebyshev), with a_k = sin((2k - 1) pi / 2n):
//   g1 = 2 a1 / (p - q),   g_k g_(k+1) = 4 a_k a_(k+1) / (p^2 + q^2 + c sin^2(k pi / n) - 2 p q cos(k pi / n)),
// where for Butterworth p = 1, c = 0 and q = +-(1 - K)^(1/2n), for Chebyshev p = sinh(asinh(1 / e) / n),
// c = 1 and q = +-sinh(asinh(sqrt(1 - K) / e) / n): the sign of q chooses
// between the load r and 1 / r, which give the same K. The ladder starts with a series inductor g1,
// then a shunt capacitor g2, and so on; its dual (a shunt capacitor first) has the same values
// between the reciprocal resistances. An even-order ladder ends in a shunt capacitor, across the load
// at DC, and exists only with the load at least the source's (r >= 1); both signs of q then give
// one, and the one taken is q >= 0, whose reflection has its zeros on the left, as for odd orders
// with r > 1.
//
// Behind an ideal voltage source (a source of 0 ohms) the ladder sets V_L / V_s itself, |V_L / V_s|^2 =
// K / (1 + x^2n) or K / (1 + e^2 T_n(x)^2) with K = 1, but for even-order Chebyshev, whose DC is a
// ripple's trough at 1: K = 1 + e^2. Its values, in units of the load and from the source, are those
// two formulas' limit as the source's resistance goes to 0, with q -> p:
//   g1 = n a1 (Butterworth), n a1 sqrt(1 + e^2) / sqrt(1 + p^2) (Chebyshev, divided by 1 + e^2 for
//   even orders);   g_k g_(k+1) = a_k a_(k+1) / (sin^2(k pi / 2n) (p^2 + c cos^2(k pi / 2n))).
// The first element is a series inductor: a shunt capacitor across an ideal source would do nothing.
//
// The transcendental values come from the double-double's functions (double_double_math.h), rounded
// to doubles, so that every platform gives the same bits.
//
//   allPolePrototype(AllPole::Butterworth, 3, 0, 1).g   -> {1, 2, 1}
//   allPolePrototype(AllPole::Chebyshev, 3, 0.5, 1).g   -> {1.5963, 1.0967, 1.5963} (rounded)
#pragma once

#include <vector>

namespace zvenar::synthesis {

enum class AllPole { Butterworth, Chebyshev };

struct Prototype {
    std::vector<double> g;  // from the source: series L, shunt C, series L, ...
    // K: the response at the passband's peaks, the transducer gain between two resistances and
    // |V_L / V_s|^2 behind an ideal source.
    double passbandGain = 1;
};

// DesignError (Fault::Option) for an order outside 1 to 20, or a Chebyshev ripple not in (0, 3] dB.
void checkApproximation(AllPole approximation, int order, double rippleDb);

// The prototype whose load is `loadRatio` times its source, series inductor first (`rippleDb` is
// ignored for Butterworth). DesignError (Fault::Option) for an order outside 1 to 20, a ripple not in
// (0, 3] dB or a ratio that is not positive and finite; (Fault::NoDesign) for an even order with a
// ratio below 1, or an even-order Chebyshev whose ratio is below minimumLoadRatio.
Prototype allPolePrototype(AllPole approximation, int order, double rippleDb, double loadRatio);

// The prototype behind an ideal voltage source, its values in units of the load, series inductor
// first. DesignError (Fault::Option) for an order outside 1 to 20 or a ripple not in (0, 3] dB.
Prototype singlyTerminatedPrototype(AllPole approximation, int order, double rippleDb);

// The response that a prototype of this passband gain realises (above): G(x), or |V_L / V_s|^2 behind
// an ideal source.
double transducerGain(AllPole approximation, int order, double rippleDb, double passbandGain, double x);

// For an even-order Chebyshev: the smallest load ratio r for which K stays within 1,
// (sqrt(1 + e^2) + e)^2. 1 for Butterworth and for odd orders.
double minimumLoadRatio(AllPole approximation, int order, double rippleDb);

}  // namespace zvenar::synthesis
