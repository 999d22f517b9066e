// Real polynomials in double-double, for the designer's syntheses: products, sums, the even and odd
// parts, the substitution u = -s^2 that turns |P(jw)|^2 into a polynomial in w^2, evaluation, and
// all the complex roots. Everything is made of the double-double's arithmetic (double_double.h,
// double_double_math.h), so the same bits on every platform.
//
// A polynomial holds its coefficients from the constant up: {1, 0, 2} is 1 + 2 s^2. The zero
// polynomial is the empty one; trailing zero coefficients are allowed and ignored by degree().
//
//   Polynomial{{1, 1}} * Polynomial{{-1, 1}}                 -> {-1, 0, 1}
//   ofMinusSquare(Polynomial{{1, 0, 1}})                     -> {1, 0, -1, 0, 1}   1 + u^2, u = -s^2
//   roots(Polynomial{{2, -3, 1}})                            -> {1, 2} (as complex numbers, in some order)
#pragma once

#include "complex_double_double.h"
#include "double_double.h"

#include <algorithm>
#include <vector>

namespace zvenar::synthesis {

struct Polynomial {
    std::vector<DoubleDouble> coefficients;  // of s^0, s^1, ...
};

// The highest power with a coefficient other than 0; -1 for the zero polynomial.
int degree(const Polynomial& p);
// The coefficient of s^k, 0 beyond the stored ones.
DoubleDouble coefficient(const Polynomial& p, int k);
// The coefficient of the highest power (0 for the zero polynomial).
DoubleDouble leadingCoefficient(const Polynomial& p);

Polynomial operator+(const Polynomial& a, const Polynomial& b);
Polynomial operator-(const Polynomial& a, const Polynomial& b);
Polynomial operator*(const Polynomial& a, const Polynomial& b);
Polynomial operator*(const Polynomial& a, DoubleDouble factor);

// The terms of even (odd) powers only, each in its place: p(s) = evenPart(p) + oddPart(p).
Polynomial evenPart(const Polynomial& p);
Polynomial oddPart(const Polynomial& p);
// p(-s).
Polynomial ofNegatedArgument(const Polynomial& p);
// q(-s^2) for a polynomial q(u); and back, the q(u) of an even polynomial p(s) = q(-s^2) (its odd
// powers are ignored). p(s) p(-s) at s = jw is |p(jw)|^2, so evenPolynomialInU(p * ofNegatedArgument(p))
// is |p(jw)|^2 as a polynomial in u = w^2.
Polynomial ofMinusSquare(const Polynomial& q);
Polynomial evenPolynomialInU(const Polynomial& p);
// s^k p(s).
Polynomial shifted(const Polynomial& p, int k);
Polynomial derivative(const Polynomial& p);

DoubleDouble evaluate(const Polynomial& p, DoubleDouble x);
ComplexDoubleDouble evaluate(const Polynomial& p, ComplexDoubleDouble z);

// The real polynomial leading * prod (s - root), for roots that come in conjugate pairs (each pair
// given as both roots): the product is formed in complex arithmetic and its imaginary parts, which
// are rounding alone, are dropped.
Polynomial fromRoots(const std::vector<ComplexDoubleDouble>& roots, DoubleDouble leading);

// All degree(p) complex roots of p (degree at least 1; at most 40 is the range it is made for).
// Roots at 0 are those of the exactly zero low coefficients, given as exact zeros; the rest come from
// the Aberth-Ehrlich iteration in complex double-double, started on a circle of the roots' geometric
// mean modulus (|p(0) / leading|^(1 / n)) at the fixed angles 2 pi (k + 1/4) / n + 0.4, updated one
// root at a time in order, each root frozen once its step is below 1e-28 of its modulus (or below
// 1e-18 and no longer half the one before: the rounding's noise of an ill-conditioned root), at most
// 400 sweeps, then one Newton step on p kept where it lowers |p|. The backward error is about 1e-30:
// each root found is a root of a polynomial whose coefficients differ from p's by about 1e-30 of the
// sizes of its terms; how far that moves a root is p's own conditioning (clustered roots move most,
// a double root keeps about half the digits, a root at 0 of multiplicity m of a polynomial whose low
// coefficients are not exactly 0 only an m-th of them).
// The order of the roots is the starts' order: deterministic, not sorted.
std::vector<ComplexDoubleDouble> roots(const Polynomial& p);

}  // namespace zvenar::synthesis
