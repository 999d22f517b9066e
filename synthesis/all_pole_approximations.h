// The all-pole low-pass approximations whose ladders come from Darlington's synthesis
// (darlington.h) rather than closed forms: Bessel, Legendre (optimum L) and the modified Chebyshev,
// orders 1 to 20, for a cutoff of 1 rad/s and a source of 1 ohm, series inductor first.
//
// Their transducer gains G(x) = 4 Rs / RL |V_L / V_s|^2 at the normalised frequency x, K the gain at
// DC, which is each one's passband peak:
//   Bessel              G = K theta_n(0)^2 / |theta_n(j w3 x)|^2, theta_n the reverse Bessel polynomial
//                       theta_n(s) = sum (2n - k)! / (2^(n-k) k! (n-k)!) s^k (delay 1 s at DC), w3 its
//                       3 dB frequency, so that G(1) = K / 2: maximally flat delay, 1 / w3 s at x = 0;
//   Legendre            G = K / (1 + L_n(x^2)), L_n Papoulis's optimum-L polynomial: monotonic, the
//                       steepest such response at x = 1, L_n(0) = 0 and L_n(1) = 1 (3 dB at x = 1);
//   ModifiedChebyshev   G = K / (1 + e^2 T_n(y)^2) with y^2 = a^2 + (1 - a^2) x^2, e^2 = 10^(A/10) - 1,
//                       a = sin(pi / 2n) the lowest zero of T_n for even n, a = 0 (the ordinary
//                       Chebyshev) for odd n. x = 0 maps to T_n's lowest zero and x = 1 to the edge
//                       of its ripple: the ripple of A dB stays within x <= 1, but the reflection
//                       zero that sat lowest is now at DC, where the gain is K, its peak, so that an
//                       even-order ladder works between equal resistances. Beyond x = 1 it falls a
//                       little more slowly than the Chebyshev of the same order.
// Between resistances K = 4 r / (1 + r)^2 for a load of r ohms (every order may have r = 1); behind
// an ideal voltage source |V_L / V_s|^2 takes the same form with K = 1.
//
// L_n comes from Legendre polynomials: with P~_i(u) = P_i(2u - 1), whose coefficients are integers,
//   odd n = 2k + 1:  L_n(u) proportional to  integral from 0 to u of (sum_{i=0}^{k} (2i + 1) P~_i(t))^2 dt,
//   even n = 2k + 2: L_n(u) proportional to  integral from 0 to u of t (sum_i (2i + 1) P~_i(t))^2 dt, the sum over
//                    the i of k's parity up to k,
// each scaled so that L_n(1) = 1; e.g. L_3(u) = 3u^3 - 3u^2 + u, L_4(u) = 6u^4 - 8u^3 + 3u^2.
//
// The ladders: between resistances, for the load ratio r (odd orders: any r > 0; even orders r >= 1;
// the reflection's zeros on the left for r > 1 and on the right for r <= 1, which at r = 1 is the
// classic tables' ladder; see darlington.h), values in units of the source; behind an ideal source
// in units of the load.
// The modified Chebyshev's E(s) and F(s) are products of their closed-form roots: the Chebyshev's
// p_k = -sinh(b) sin t_k + j cosh(b) cos t_k, t_k = (2k - 1) pi / 2n, b = asinh(c) / n (c = 1 / e for
// the poles, |rho(0)| / e for the reflection's zeros), mapped by s^2 = (p^2 + a^2) / (1 - a^2);
// Bessel's and Legendre's E from the roots of |E(jw)|^2 as a polynomial in w^2; Legendre's F from
// those of |rho(0)|^2 + L_n(w^2) itself, whose low coefficients are exact zeros (K = 1 puts F's
// roots at 0 exactly), Bessel's from |E(jw)|^2 with its constant made E(0)^2 |rho(0)|^2. A ladder
// takes a few milliseconds at order 20.
//
//   allPoleLadder(AllPoleResponse::Bessel, 2, 0, 1).g       -> {0.5755, 2.1478} (rounded)
//   allPoleLadder(AllPoleResponse::Legendre, 5, 0, 1).g[2]  -> 2.0673 (rounded)
#pragma once

#include "double_double.h"
#include "polynomial.h"
#include "prototype_ladder.h"

namespace zvenar::synthesis {

enum class AllPoleResponse { Bessel, Legendre, ModifiedChebyshev };

// DesignError (Fault::Option) for an order outside 1 to 20, or (ModifiedChebyshev) a ripple not in
// (0, 3] dB; the ripple is ignored for the others.
void checkAllPoleResponse(AllPoleResponse response, int order, double rippleDb);

// The ladder whose load is `loadRatio` times its source (g, arms, loadOhms = r, passbandGain K).
// DesignError (Fault::Option) as checkAllPoleResponse, or for a ratio that is not positive and finite;
// (Fault::NoDesign) for an even order with a ratio below 1.
PrototypeLadder allPoleLadder(AllPoleResponse response, int order, double rippleDb, double loadRatio);

// The ladder behind an ideal voltage source (sourceOhms 0, loadOhms 1, passbandGain 1), in units of
// the load. DesignError (Fault::Option) as checkAllPoleResponse.
PrototypeLadder singlyTerminatedAllPoleLadder(AllPoleResponse response, int order, double rippleDb);

// The response a ladder of this passband gain realises (above): G(x), or |V_L / V_s|^2 behind an
// ideal source with passbandGain 1.
double allPoleResponseGain(AllPoleResponse response, int order, double rippleDb, double passbandGain, double x);

// The same, its polynomial (and Bessel's 3 dB frequency) found once for many frequencies: the
// design's self-check asks for thousands.
class AllPoleGain {
public:
    AllPoleGain(AllPoleResponse response, int order, double rippleDb);
    double operator()(double passbandGain, double x) const;

private:
    AllPoleResponse response_;
    int order_;
    Polynomial denominator_;  // Bessel: |theta_n|^2 in u = w^2; Legendre: L_n(u)
    DoubleDouble scale_;      // Bessel: w3^2
    DoubleDouble lowestZero_, epsilonSquared_;  // the modified Chebyshev's a and e^2
};

// The smallest load ratio each order can have: 1 for even orders; 0 for odd ones, which take any
// positive ratio.
double allPoleMinimumLoadRatio(AllPoleResponse response, int order);

// The pieces, for tests and other syntheses:
// theta_n(s), coefficients from s^0 (integers, exact in a double-double up to order 20).
Polynomial reverseBesselPolynomial(int order);
// w3 with |theta_n(j w3)|^2 = 2 theta_n(0)^2, by Newton's method from w^2 = 2n - 1 down.
DoubleDouble besselCutoff(int order);
// L_n(u) for n >= 1, coefficients from u^0.
Polynomial optimumLPolynomial(int order);

}  // namespace zvenar::synthesis
