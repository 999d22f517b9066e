// Darlington's synthesis of an all-pole low-pass ladder from its transfer function's denominator,
// in double-double (polynomial.h), for the approximations that have no closed form for the values.
//
// E(s) is a Hurwitz polynomial (all roots in the left half plane, real coefficients of one sign,
// here positive). Between a source of 1 ohm and a load of r ohms the ladder realises the transducer
// gain
//   G(w) = 4 |V_L / V_s|^2 / r = 1 - |rho(jw)|^2 = numerator / |E(jw)|^2,
// so the reflection rho = F / E has F(s) F(-s) = E(s) E(-s) - numerator: F's roots are one of each
// mirrored pair (s, -s) of that even polynomial's roots, and F has E's leading coefficient. The input
// impedance Z = (1 + rho) / (1 - rho) = (E + F) / (E - F), in units of the source, has a pole at
// infinity: it is expanded as a continued fraction there, a series inductor g1, a shunt capacitor
// g2, ..., and what is left after the n-th element is the load (an impedance after an odd number of
// elements, an admittance after an even one).
//
// The choice of F's roots: ReflectionZeros::Left (F a Hurwitz polynomial too, the minimum-phase
// reflection) or ::Right (its mirror image, F(-s) up to sign). Both give a ladder of the same gain.
// At DC the ladder is a wire, so r = Z(0) = (E(0) + F(0)) / (E(0) - F(0)), and F(0) = +-sqrt(E(0)^2 -
// numerator): for an odd order F has one real root, whose side sets F(0)'s sign, so Left gives the
// load above the source's, r = (1 + sqrt(1 - K)) / (1 - sqrt(1 - K)) with K = numerator / E(0)^2, and
// Right its reciprocal 1 / r (the same gain). For an even order F(0) > 0 on both sides: r >= 1 either
// way, and the two are different ladders between the same resistances; the designer takes Left.
// When numerator = E(0)^2 (K = 1) F has a root at 0 and r = 1 on both sides, and Left and Right give
// one ladder and its mirror image (source and load swapped); the designer takes Right there, the
// ladder the classic tables print (Bessel's n = 2: 0.5755, 2.1478 from the source).
//
// The expansion runs from the end whose reflection has its zeros on the right: from the source for
// F on the right, and from the load for F on the left (the load's reflection is -F(-s) / E): the
// other way loses digits at every step, for Bessel's order 20 all of a double-double's 32.
// A ladder that starts with a shunt capacitor is the dual of one of these (the same g-values) between
// the reciprocal resistances.
//
// Behind an ideal voltage source, into a load of 1 ohm, H = V_L / V_s = E(0) / E(s): with E = v + o,
// its even and odd parts, -y21 = E(0) / o and y22 = v / o, so that H = -y21 / (1 + y22). y22 (for an
// even order, where it has a pole at infinity) or z22 = 1 / y22 (odd order) is expanded at infinity
// from the load: the element at the load, then inwards; the g-values are returned from the source,
// a series inductor first (a shunt capacitor across an ideal source would do nothing), in units of
// the load.
//
// Errors: DesignError (Fault::NoDesign) when an expansion gives a value that is not positive and
// finite, which a Hurwitz E with a numerator in (0, E(0)^2] never does but for rounding far beyond
// the orders here.
#pragma once

#include "double_double.h"
#include "polynomial.h"
#include "prototype_ladder.h"

namespace zvenar::synthesis {

enum class ReflectionZeros { Left, Right };

// The polynomial of degree(q) in s whose roots are one square root s = +-sqrt(-u) of each root u of
// q(u), on the chosen side (a root u = 0 gives s = 0), times `leading`: with leading^2 = q's leading
// coefficient, P(s) P(-s) = q(-s^2). q's roots must be off the positive real axis, but for u = 0
// (the exact zero low coefficients), so that no root of P is on the imaginary axis but at 0; and
// simple, or P keeps only a fraction of the digits (polynomial.h's roots): a Chebyshev's double
// reflection zeros, or Butterworth's n-fold one at 0 where K = 1, need their closed forms.
Polynomial spectralFactor(const Polynomial& q, ReflectionZeros side, DoubleDouble leading);

// F for E and the reflection at DC, |rho(0)|^2 = 1 - K: the spectral factor of |E(jw)|^2 - numerator
// with E's leading coefficient, its constant E(0)^2 |rho(0)|^2 set as such (not as a difference,
// which would cancel for K near 1). |rho(0)|^2 = 0 gives F a root at 0.
Polynomial reflectionNumerator(const Polynomial& e, DoubleDouble dcReflectionSquared, ReflectionZeros side);

// The ladder of Z = (E + F) / (E - F), expanded from the source or the load as above: source 1 ohm,
// load the remainder, passbandGain 1 - (F(0) / E(0))^2 (the gain at DC), g and arms filled. E and F
// of one degree n >= 1, F with E's leading coefficient exactly.
PrototypeLadder ladderFromReflection(const Polynomial& e, const Polynomial& f);

// ladderFromReflection for E and F made for a load of `loadRatio` (> 0) ohms and a peak at DC: loadOhms
// is r itself, once the remainder of the expansion has agreed with it to 1e-9, and passbandGain
// 4 r / (1 + r)^2. DesignError (Fault::NoDesign) if the remainder does not agree.
PrototypeLadder ladderIntoLoad(const Polynomial& e, const Polynomial& f, double loadRatio);

// The ladder into a load of `loadRatio` (> 0) ohms for G(w) = G(0) E(0)^2 / |E(jw)|^2, G(0) =
// 4 r / (1 + r)^2 (passbandGain is that, the peak where the peak is at DC): F's zeros on the left
// for r > 1, on the right for r <= 1 (r < 1 needs an odd order). loadOhms is r itself, once the
// remainder of the expansion has agreed with it to 1e-9; DesignError (Fault::NoDesign) if it does
// not, or for an even order with r < 1.
PrototypeLadder doublyTerminatedLadder(const Polynomial& e, double loadRatio);

// The ladder behind an ideal voltage source (sourceOhms 0, loadOhms 1, passbandGain 1) for
// H = E(0) / E(s), E of degree n >= 1.
PrototypeLadder singlyTerminatedLadder(const Polynomial& e);

}  // namespace zvenar::synthesis
