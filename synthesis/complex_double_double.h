// A complex number of two double-doubles (double_double.h), for the roots of the designer's
// polynomials: +, -, *, / by the textbook formulas (the division scaled by the larger part of the
// divisor, so that its square neither overflows nor underflows), the modulus and the principal
// square root. Like the double-double, the same bits on every platform.
//
//   sqrt(ComplexDoubleDouble{-4, 0}) -> {0, 2};  sqrt(ComplexDoubleDouble{-4, -1e-40}) -> {~5e-41, -2}
#pragma once

#include "double_double.h"

namespace zvenar::synthesis {

struct ComplexDoubleDouble {
    DoubleDouble re;
    DoubleDouble im;
};

constexpr ComplexDoubleDouble operator+(ComplexDoubleDouble a, ComplexDoubleDouble b) {
    return {a.re + b.re, a.im + b.im};
}
constexpr ComplexDoubleDouble operator-(ComplexDoubleDouble a, ComplexDoubleDouble b) {
    return {a.re - b.re, a.im - b.im};
}
constexpr ComplexDoubleDouble operator-(ComplexDoubleDouble a) { return {-a.re, -a.im}; }
constexpr ComplexDoubleDouble operator*(ComplexDoubleDouble a, ComplexDoubleDouble b) {
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}
constexpr ComplexDoubleDouble operator*(ComplexDoubleDouble a, DoubleDouble b) { return {a.re * b, a.im * b}; }

constexpr ComplexDoubleDouble operator/(ComplexDoubleDouble a, ComplexDoubleDouble b) {
    // (a / t) / (b / t) with t the larger of b's parts in size.
    const DoubleDouble t = abs(b.re) < abs(b.im) ? abs(b.im) : abs(b.re);
    const ComplexDoubleDouble bs{b.re / t, b.im / t};
    const DoubleDouble denominator = (bs.re * bs.re + bs.im * bs.im) * t;
    return {(a.re * bs.re + a.im * bs.im) / denominator, (a.im * bs.re - a.re * bs.im) / denominator};
}

constexpr ComplexDoubleDouble conj(ComplexDoubleDouble a) { return {a.re, -a.im}; }

// |a|, scaled as the division is.
inline DoubleDouble abs(ComplexDoubleDouble a) {
    const DoubleDouble x = abs(a.re), y = abs(a.im);
    const DoubleDouble t = x < y ? y : x;
    if (t.hi == 0) return DoubleDouble(0);
    const DoubleDouble xs = x / t, ys = y / t;
    return t * sqrt(xs * xs + ys * ys);
}

// The principal square root (real part >= 0), from sqrt((|a| + |re|) / 2), which does not cancel.
inline ComplexDoubleDouble sqrt(ComplexDoubleDouble a) {
    if (a.re.hi == 0 && a.im.hi == 0) return {};
    const DoubleDouble half(0.5);
    const DoubleDouble w = sqrt((abs(a) + abs(a.re)) * half);
    if (a.re.hi >= 0) return {w, a.im / (w + w)};
    const DoubleDouble im = a.im.hi < 0 ? -w : w;
    return {abs(a.im) / (w + w), im};
}

}  // namespace zvenar::synthesis
