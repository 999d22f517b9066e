// The synthesis of a low-pass ladder with finite transmission zeros (elliptic, inverse Chebyshev),
// in double-double, from the roots of its response.
//
// Between a source of 1 ohm and a load of r: the transducer gain is |S21|^2 = |P / E|^2 with
// P(s) = prod (s^2 + w_j^2) but for a constant and E(s) of the left-half-plane poles, and the
// reflection S11 = F / E, F of the reflection zeros, E and F with the same leading coefficient. The
// input impedance Z = (E + F) / (E - F) (in units of the source) then has a pole at infinity, and the
// ladder comes by zero shifting: a series inductor removes so much of that pole that what is left
// has a zero at the next s = j w_j (L = X(w_j) / w_j from Z(j w_j) = j X, purely reactive at a
// transmission zero), and a shunt series resonator (L, C with L C = 1 / w_j^2) removes the pole that
// the rest's admittance then has there; after the last finite zero the all-pole remainder is a
// series inductor into the load (odd orders), or a series inductor, a shunt capacitor and the load
// (even orders, whose two zeros at infinity end the ladder).
//
// Behind an ideal voltage source into a load of 1 ohm: V_L / V_s = P / E, so y22 = E_even / E_odd
// with the source shorted, and the same zero shifting runs from the load, which sees a series
// inductor (odd orders) or a shunt capacitor (even orders) first.
//
// The zero shifting on Z's polynomials decides the order and the sides (below); the values are then
// taken again from the roots themselves: Z and dZ / ds at each j w_k as products of the distances to
// E's and F's roots, the stages found before taken off it, L = X(w_k) / w_k and the resonator's
// L_r = (dZ / ds - L) / 2 from the residue of 1 / (Z - s L), and the ladder's end from what is left
// at the passband's edge. The polynomials' coefficients, summed at j w near the steepest responses'
// poles (within 1e-4 of the axis), cancel to 8 digits at order 20; the roots keep 14 or more.
//
// The values come in the ladder's order from the source: series L, shunt (L, C), series L, ....
// The ladder of one Z and one order of the resonators is unique, and whether every element is
// positive depends on both: the zeros are taken in the order given (extractionOrder's rule) and,
// where an element would come out negative, in the next order depth first that gives none. Between
// unequal resistances the reflection zeros leave the axis, and each complex pair may lie on either
// side (|S11| and the load are the same, Z is not): the pairs are tried on the sides given first,
// then on the others by the binary digits of a counter (the pairs rising in frequency), each choice
// with a shallow search of the orders. Where every choice fails (between equal resistances, where
// the zeros are fixed, inverse Chebyshev responses of 40 dB from order 7 and 60 dB from order 9:
// every order leaves an inductor at one end negative) DesignError (Fault::NoDesign); a value that is
// not positive and finite as a double, which the search rules out, std::logic_error.
#pragma once

#include "double_double.h"
#include "complex_double_double.h"
#include "prototype_ladder.h"

#include <vector>

namespace zvenar::synthesis {

struct ResponseRoots {
    // E's roots, all in the left half-plane, both of each conjugate pair.
    std::vector<ComplexDoubleDouble> poles;
    // F's roots, as many, both of each conjugate pair (on the axis, or off it with the real one on the
    // side the load wants; the synthesis tries each pair on either side).
    std::vector<ComplexDoubleDouble> reflectionZeros;
    // The finite transmission zeros w_j > 0 (each stands for s = +-j w_j), in the order of the shunt
    // resonators from the source that is tried first.
    std::vector<DoubleDouble> transmissionZeros;
};

// The order of extraction that keeps every element positive: the zero nearest the passband in the
// middle of the ladder, the others alternately on its two sides, rising towards the ends.
std::vector<DoubleDouble> extractionOrder(std::vector<DoubleDouble> zeros);

// The ladder between a source of 1 and a load of `loadRatio` (the load the roots give; passbandGain
// as given).
PrototypeLadder ladderBetweenResistances(const ResponseRoots& roots, double loadRatio, double passbandGain);

// The ladder behind an ideal source into a load of 1 (reflectionZeros unused).
PrototypeLadder ladderBehindIdealSource(const ResponseRoots& roots, double passbandGain);

// The left-half-plane one of s and -s.
ComplexDoubleDouble leftOf(ComplexDoubleDouble s);

}  // namespace zvenar::synthesis
