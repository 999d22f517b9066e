// A complex number of double-doubles (double_double.h), for the poles and zeros of the responses with
// finite transmission zeros: their closed forms go through complex Jacobi functions, and their
// polynomials are multiplied out from the roots. Only the double-double's own +, -, *, / and sqrt.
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
constexpr ComplexDoubleDouble operator*(DoubleDouble a, ComplexDoubleDouble b) { return {a * b.re, a * b.im}; }
constexpr ComplexDoubleDouble operator/(ComplexDoubleDouble a, ComplexDoubleDouble b) {
    // Scaled by the larger part of the divisor (Smith's), so that its square neither overflows nor
    // loses the smaller part.
    if (abs(b.re) >= abs(b.im)) {
        const DoubleDouble ratio = b.im / b.re;
        const DoubleDouble divisor = b.re + b.im * ratio;
        return {(a.re + a.im * ratio) / divisor, (a.im - a.re * ratio) / divisor};
    }
    const DoubleDouble ratio = b.re / b.im;
    const DoubleDouble divisor = b.re * ratio + b.im;
    return {(a.re * ratio + a.im) / divisor, (a.im * ratio - a.re) / divisor};
}

constexpr ComplexDoubleDouble conj(ComplexDoubleDouble a) { return {a.re, -a.im}; }

inline DoubleDouble abs(ComplexDoubleDouble a) {
    const DoubleDouble x = abs(a.re), y = abs(a.im);
    if (x.hi == 0 && y.hi == 0) return DoubleDouble(0);
    if (x >= y) {
        const DoubleDouble t = y / x;
        return x * sqrt(DoubleDouble(1) + t * t);
    }
    const DoubleDouble t = x / y;
    return y * sqrt(DoubleDouble(1) + t * t);
}

// The root with a real part of at least 0; each part from the larger one, so nothing cancels.
inline ComplexDoubleDouble sqrt(ComplexDoubleDouble a) {
    if (a.re.hi == 0 && a.im.hi == 0) return {};
    const DoubleDouble large = sqrt((abs(a) + abs(a.re)) * DoubleDouble(0.5));
    const DoubleDouble small = a.im / (large * DoubleDouble(2));
    if (a.re.hi >= 0) return {large, small};
    return {abs(small), a.im.hi < 0 ? -large : large};
}

}  // namespace zvenar::synthesis
