#include "double_double_math.h"

#include <cmath>
#include <limits>

namespace zvenar::synthesis {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr DoubleDouble kHalfPi{0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};

// A constant in three parts for subtracting its multiples (Cody and Waite): the first of 32 bits, so
// that its product with a multiplier below 2^21 is exact, then the next 53 and 53 bits.
struct ThreeParts {
    double first, second, third;
};
constexpr ThreeParts kLn2Parts{0x1.62e42fee00000p-1, 0x1.a39ef35793c76p-33, 0x1.cc01f97b57a08p-87};
constexpr ThreeParts kHalfPiParts{0x1.921fb54400000p+0, 0x1.0b4611a626331p-34, 0x1.1701b839a2520p-88};

// x - k c for an integer k below 2^21 in size, to about 2^-106 of the result rather than of k c.
DoubleDouble subtractMultiple(DoubleDouble x, double k, const ThreeParts& c) {
    const DoubleDouble first = x - DoubleDouble(k * c.first);
    return (first - double_double_detail::twoProduct(k, c.second)) - DoubleDouble(k * c.third);
}

// e^r - 1 for |r| <= ln 2 / 2: the Taylor series of r / 1024, then ten doublings of the argument,
// e^2a - 1 = m (m + 2) with m = e^a - 1, which never adds 1 and so keeps the digits of a small r.
DoubleDouble expm1Reduced(DoubleDouble r) {
    constexpr int kHalvings = 10;
    const DoubleDouble s = scaleByPowerOfTwo(r, -kHalvings);
    // |s| < 3.4e-4: s^11 / 11! is below 1e-32 s.
    DoubleDouble series = DoubleDouble(1);
    for (int k = 12; k >= 2; --k) series = DoubleDouble(1) + series * s / DoubleDouble(k);
    DoubleDouble m = s * series;
    for (int k = 0; k < kHalvings; ++k) m = m * (m + DoubleDouble(2));
    return m;
}

// 2 atanh(t) = log((1 + t) / (1 - t)) for |t| <= 0.172, where t^48 / 49 is below 1e-32 t.
DoubleDouble twiceAtanh(DoubleDouble t) {
    const DoubleDouble t2 = t * t;
    DoubleDouble series = DoubleDouble(1) / DoubleDouble(49);
    for (int k = 23; k >= 0; --k) series = series * t2 + DoubleDouble(1) / DoubleDouble(2 * k + 1);
    return scaleByPowerOfTwo(t * series, 1);
}

// sin r and cos r for |r| <= pi / 4, Horner's scheme of the Taylor series, 16 terms each (the
// first left out is below 1e-34).
DoubleDouble sinReduced(DoubleDouble r) {
    const DoubleDouble r2 = r * r;
    DoubleDouble series = DoubleDouble(1);
    for (int j = 16; j >= 1; --j) series = DoubleDouble(1) - series * r2 / DoubleDouble((2.0 * j) * (2.0 * j + 1));
    return r * series;
}

DoubleDouble cosReduced(DoubleDouble r) {
    const DoubleDouble r2 = r * r;
    DoubleDouble series = DoubleDouble(1);
    for (int j = 16; j >= 1; --j) series = DoubleDouble(1) - series * r2 / DoubleDouble((2.0 * j - 1) * (2.0 * j));
    return series;
}

// x = r + q pi / 2 with |r| <= pi / 4 (to the rounding of x / (pi / 2)); the quadrant q modulo 4.
DoubleDouble reduceByHalfPi(DoubleDouble x, int& quadrant) {
    const double q = std::floor(x.hi / kHalfPi.hi + 0.5);
    const DoubleDouble r = subtractMultiple(x, q, kHalfPiParts);
    const double wrapped = q - 4 * std::floor(q / 4);
    quadrant = static_cast<int>(wrapped);
    return r;
}

bool isNan(DoubleDouble x) { return x.hi != x.hi; }

}  // namespace

DoubleDouble scaleByPowerOfTwo(DoubleDouble x, int e) { return {std::ldexp(x.hi, e), std::ldexp(x.lo, e)}; }

DoubleDouble exp(DoubleDouble x) {
    if (isNan(x)) return DoubleDouble(kNan);
    if (x.hi > 709.8) return DoubleDouble(kInfinity);
    if (x.hi < -745.2) return DoubleDouble(0);
    // x = k ln 2 + r, |r| <= ln 2 / 2, and e^x = 2^k (1 + (e^r - 1)).
    const double k = std::floor(x.hi / kLn2.hi + 0.5);
    const DoubleDouble r = subtractMultiple(x, k, kLn2Parts);
    const DoubleDouble value = DoubleDouble(1) + expm1Reduced(r);
    // 2^k itself may lie outside the doubles where e^x does not: scale in two steps.
    const int half = static_cast<int>(k) / 2;
    return scaleByPowerOfTwo(scaleByPowerOfTwo(value, half), static_cast<int>(k) - half);
}

DoubleDouble expm1(DoubleDouble x) {
    if (std::fabs(x.hi) <= 0.34) return expm1Reduced(x);
    return exp(x) - DoubleDouble(1);
}

DoubleDouble log(DoubleDouble x) {
    if (isNan(x) || x.hi < 0) return DoubleDouble(kNan);
    if (x.hi == 0) return DoubleDouble(-kInfinity);
    if (x.hi == kInfinity) return DoubleDouble(kInfinity);
    // x = 2^e y with y in [sqrt(1/2), sqrt 2), log x = e ln 2 + 2 atanh((y - 1) / (y + 1)).
    int e = 0;
    double mantissa = std::frexp(x.hi, &e);
    if (mantissa < 0.70710678118654752) --e;
    const DoubleDouble y = scaleByPowerOfTwo(x, -e);
    const DoubleDouble t = (y - DoubleDouble(1)) / (y + DoubleDouble(1));
    return kLn2 * DoubleDouble(e) + twiceAtanh(t);
}

DoubleDouble log1p(DoubleDouble x) {
    if (isNan(x) || x.hi < -1) return DoubleDouble(kNan);
    if (x.hi == -1 && x.lo <= 0) return x.lo == 0 ? DoubleDouble(-kInfinity) : DoubleDouble(kNan);
    // Near 0, 1 + x = (1 + t) / (1 - t) with t = x / (2 + x), which is x's own digits.
    if (x.hi >= -0.29 && x.hi <= 0.41) return twiceAtanh(x / (DoubleDouble(2) + x));
    return log(DoubleDouble(1) + x);
}

DoubleDouble sin(DoubleDouble x) {
    if (!std::isfinite(x.hi)) return DoubleDouble(kNan);
    int quadrant = 0;
    const DoubleDouble r = reduceByHalfPi(x, quadrant);
    switch (quadrant) {
        case 0: return sinReduced(r);
        case 1: return cosReduced(r);
        case 2: return -sinReduced(r);
        default: return -cosReduced(r);
    }
}

DoubleDouble cos(DoubleDouble x) {
    if (!std::isfinite(x.hi)) return DoubleDouble(kNan);
    int quadrant = 0;
    const DoubleDouble r = reduceByHalfPi(x, quadrant);
    switch (quadrant) {
        case 0: return cosReduced(r);
        case 1: return -sinReduced(r);
        case 2: return -cosReduced(r);
        default: return sinReduced(r);
    }
}

DoubleDouble atan(DoubleDouble x) {
    if (isNan(x)) return x;
    if (x.hi < 0) return -atan(-x);
    if (x.hi == kInfinity) return kHalfPi;
    if (x.hi > 1) return kHalfPi - atan(DoubleDouble(1) / x);
    // Four halvings of the angle, tan(a / 2) = tan a / (1 + sqrt(1 + tan^2 a)), leave t <= tan(pi / 64)
    // = 0.049, whose series t - t^3 / 3 + ... is within 1e-32 t after 14 terms.
    constexpr int kHalvings = 4;
    DoubleDouble t = x;
    for (int k = 0; k < kHalvings; ++k) t = t / (DoubleDouble(1) + sqrt(DoubleDouble(1) + t * t));
    const DoubleDouble t2 = t * t;
    DoubleDouble series = DoubleDouble(1) / DoubleDouble(31);
    for (int k = 14; k >= 0; --k) series = DoubleDouble(1) / DoubleDouble(2 * k + 1) - series * t2;
    return scaleByPowerOfTwo(t * series, kHalvings);
}

DoubleDouble acos(DoubleDouble x) {
    if (isNan(x) || abs(x) > DoubleDouble(1)) return DoubleDouble(kNan);
    if (x == DoubleDouble(-1)) return kPi;
    // acos x = 2 atan(sqrt((1 - x) / (1 + x))): 1 - x and 1 + x are exact near either end.
    return scaleByPowerOfTwo(atan(sqrt((DoubleDouble(1) - x) / (DoubleDouble(1) + x))), 1);
}

DoubleDouble sinh(DoubleDouble x) {
    if (isNan(x)) return x;
    if (x.hi < 0) return -sinh(-x);
    if (x.hi > 710.5) return DoubleDouble(kInfinity);
    if (x.hi > 40) return exp(x - kLn2);  // e^-x is below 1e-34 of e^x
    // e^x - e^-x = m + m / (1 + m) with m = e^x - 1: no cancellation near 0.
    const DoubleDouble m = expm1(x);
    return scaleByPowerOfTwo(m + m / (DoubleDouble(1) + m), -1);
}

DoubleDouble cosh(DoubleDouble x) {
    if (isNan(x)) return x;
    const DoubleDouble a = abs(x);
    if (a.hi > 710.5) return DoubleDouble(kInfinity);
    if (a.hi > 40) return exp(a - kLn2);
    const DoubleDouble e = exp(a);
    return scaleByPowerOfTwo(e + DoubleDouble(1) / e, -1);
}

DoubleDouble asinh(DoubleDouble x) {
    if (isNan(x)) return x;
    if (x.hi < 0) return -asinh(-x);
    if (x.hi > 1e150) return log(x) + kLn2;
    // log(x + sqrt(1 + x^2)) = log1p(x + x^2 / (1 + sqrt(1 + x^2))), whole digits near 0.
    const DoubleDouble square = x * x;
    return log1p(x + square / (DoubleDouble(1) + sqrt(DoubleDouble(1) + square)));
}

DoubleDouble acosh(DoubleDouble x) {
    if (isNan(x) || x < DoubleDouble(1)) return DoubleDouble(kNan);
    if (x.hi > 1e150) return log(x) + kLn2;
    // log(x + sqrt(x^2 - 1)) = log1p(d + sqrt(d (d + 2))) with d = x - 1, exact near 1.
    const DoubleDouble d = x - DoubleDouble(1);
    return log1p(d + sqrt(d * (d + DoubleDouble(2))));
}

DoubleDouble pow(DoubleDouble x, DoubleDouble y) {
    if (x.hi == 0 && x.lo == 0 && y.hi > 0) return DoubleDouble(0);
    return exp(y * log(x));
}

DoubleDouble powInteger(DoubleDouble x, int n) {
    if (n < 0) return DoubleDouble(1) / powInteger(x, -n);
    DoubleDouble result = DoubleDouble(1);
    DoubleDouble square = x;
    for (unsigned m = static_cast<unsigned>(n); m != 0; m >>= 1) {
        if (m & 1u) result *= square;
        if (m > 1) square *= square;
    }
    return result;
}

DoubleDouble chebyshevT(int n, DoubleDouble x) {
    if (n == 0) return DoubleDouble(1);
    const DoubleDouble twiceX = scaleByPowerOfTwo(x, 1);
    DoubleDouble before = DoubleDouble(1), t = x;
    for (int k = 1; k < n; ++k) {
        const DoubleDouble next = twiceX * t - before;
        before = t;
        t = next;
    }
    return t;
}

}  // namespace zvenar::synthesis
