// The Jacobi elliptic functions that the elliptic approximation needs, in double-double, made of the
// double-double's arithmetic and its elementary functions (double_double_math.h) alone, so that every
// platform gives the same bits:
//
//   periodRatio          K'(k) / K(k) from two arithmetic-geometric means
//   modulusOfPeriodRatio the modulus whose K' / K is given, from the nome's theta series
//   cd                   cd(u K(k), k) for real or complex u, by the descending Landen transformation
//   inverseSc            the v with sc(v, k) = t, Carlson's R_F by duplication
//
// A modulus travels with its complement, k' = sqrt(1 - k^2), each computed where it is small, so that
// a modulus near 1 (a steep transition) keeps the digits of k' that 1 - k^2 would lose.
//
//   periodRatio({1 / sqrt 2, 1 / sqrt 2})  -> 1
//   cd(0, m) -> 1;  cd(1, m) -> 0;  cd(u, {0, 1}) -> cos(u pi / 2)
#pragma once

#include "double_double.h"
#include "complex_double_double.h"

namespace zvenar::synthesis {

struct Modulus {
    DoubleDouble k;
    DoubleDouble complement;  // k' = sqrt(1 - k^2)
};

// The modulus and its complement from k in (0, 1) (k' as sqrt((1 - k)(1 + k))).
Modulus modulusOf(DoubleDouble k);

// The arithmetic-geometric mean of a, b > 0.
DoubleDouble agm(DoubleDouble a, DoubleDouble b);

// K(k) = pi / (2 agm(1, k')).
DoubleDouble completeIntegral(const Modulus& m);

// K'(k) / K(k) = agm(1, k') / agm(1, k): the ratio the nome q = exp(-pi K' / K) is made of.
DoubleDouble periodRatio(const Modulus& m);

// The modulus whose period ratio K' / K is `ratio` (> 0): with the nome q = exp(-pi ratio),
// sqrt(k) = theta2(q) / theta3(q) and sqrt(k') = theta4(q) / theta3(q); above a ratio of 1 from q,
// below it from the complementary nome exp(-pi / ratio), with k and k' exchanged, so that the series
// run in a nome of at most e^-pi.
Modulus modulusOfPeriodRatio(DoubleDouble ratio);

// cd(u K, k) for real u.
DoubleDouble cd(DoubleDouble u, const Modulus& m);
// cd(u K, k) for complex u (its imaginary part in units of K as well).
ComplexDoubleDouble cd(ComplexDoubleDouble u, const Modulus& m);

// The v >= 0 with sc(v, k) = t for t >= 0: F(atan t, k) = t R_F(1, 1 + k'^2 t^2, 1 + t^2).
DoubleDouble inverseSc(DoubleDouble t, const Modulus& m);

}  // namespace zvenar::synthesis
