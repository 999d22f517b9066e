// The elementary functions of a double-double (double_double.h), for the designer's closed forms and
// syntheses. Each is made of the double-double's +, -, *, / and sqrt and of exact scalings by powers
// of two, never of the C library's transcendental functions, so every platform gives the same bits.
//
// Accuracy: about 1e-30 relative (a few units of the 106-bit last place) where the argument is
// known exactly, over the doubles' range for the exponentials and logarithms, and for sin and cos up
// to angles of about 10^5 rad (their reduction by multiples of pi / 2 keeps about 140 bits of pi and
// is exact below 2^21 multiples). Near a function's zero that
// is not at 0 (sin x near k pi, log x near 1, acos x near 1) the error is relative to the size of the
// argument's own error, as for any function of a rounded argument: log and acos near 1 take the
// distance from 1 exactly (log1p, acos with the argument held in double-double).
//
//   exp(DoubleDouble(1))      -> e, 2.718281828459045235360287471352662...
//   acos(DoubleDouble(-1))    -> kPi
//   log(DoubleDouble(0))      -> -infinity;  log of a negative number -> NaN
//   sin(kPi) has hi of about 1e-32 (pi is not exact), not 0
//
// Domains: exp and expm1 overflow to +infinity above about 709.78 and give 0 (exp) or -1 (expm1)
// below about -745; log and log1p take x > 0 (x > -1), giving -infinity at 0 (-1) and NaN below;
// acosh takes x >= 1 and acos |x| <= 1 (NaN outside); pow(x, y) takes x > 0 (or x = 0 with y > 0),
// powInteger any x and n (x = 0 with n < 0 gives infinity).
// An infinite result is {+-infinity, 0}; the double-double's own arithmetic does not carry infinities
// further (its error terms become NaN), so a caller tests for them before going on.
#pragma once

#include "double_double.h"

namespace zvenar::synthesis {

// pi and ln 2 rounded to 106 bits.
inline constexpr DoubleDouble kPi{0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53};
inline constexpr DoubleDouble kLn2{0x1.62e42fefa39efp-1, 0x1.abc9e3b39803fp-56};

DoubleDouble exp(DoubleDouble x);
DoubleDouble expm1(DoubleDouble x);  // e^x - 1, to full relative accuracy near 0
DoubleDouble log(DoubleDouble x);
DoubleDouble log1p(DoubleDouble x);  // log(1 + x), to full relative accuracy near 0

DoubleDouble sin(DoubleDouble x);
DoubleDouble cos(DoubleDouble x);
DoubleDouble atan(DoubleDouble x);  // in (-pi/2, pi/2)
DoubleDouble acos(DoubleDouble x);  // in [0, pi]

DoubleDouble sinh(DoubleDouble x);
DoubleDouble cosh(DoubleDouble x);
DoubleDouble asinh(DoubleDouble x);
DoubleDouble acosh(DoubleDouble x);  // >= 0

// x^y = exp(y log x); powInteger by repeated squaring (exact for small integers, 1 for n = 0).
DoubleDouble pow(DoubleDouble x, DoubleDouble y);
DoubleDouble powInteger(DoubleDouble x, int n);

// The Chebyshev polynomial T_n(x), n >= 0, by its recurrence T_k+1 = 2x T_k - T_k-1: cos(n acos x)
// within [-1, 1] and cosh(n acosh |x|) (with the sign of x^n) beyond, to about n^2 units of the last
// place, from n products instead of four transcendental functions. Beyond the doubles' range it
// gives an infinity or NaN, as a caller of the closed forms tests for.
DoubleDouble chebyshevT(int n, DoubleDouble x);

// x times 2^e, exactly (both halves scaled), for e within the doubles' range.
DoubleDouble scaleByPowerOfTwo(DoubleDouble x, int e);

}  // namespace zvenar::synthesis
