// A double-double: a number held as the unevaluated sum hi + lo of two doubles, |lo| <= ulp(hi) / 2,
// about 32 significant digits. The designer's general synthesis loses digits at every step of a
// continued fraction; computing it in this type keeps 12 or more at order 20.
//
// Only IEEE double +, -, * and / enter (Dekker's split, not a fused multiply-add, which not every
// target has in hardware), so every platform that rounds doubles to nearest gives the same bits.
// That needs doubles evaluated as doubles: no x87 excess precision (the library builds with SSE2
// arithmetic on 32-bit x86) and no contraction into fused multiply-adds (-ffp-contract=off).
#pragma once

#include <cmath>

namespace zvenar::synthesis {

struct DoubleDouble {
    double hi = 0;
    double lo = 0;

    constexpr DoubleDouble() = default;
    constexpr DoubleDouble(double value) : hi(value) {}  // NOLINT(google-explicit-constructor): as a double
    constexpr DoubleDouble(double high, double low) : hi(high), lo(low) {}

    explicit constexpr operator double() const { return hi + lo; }
};

namespace double_double_detail {

// a + b exactly, as the rounded sum and its error.
constexpr DoubleDouble twoSum(double a, double b) {
    const double s = a + b;
    const double v = s - a;
    return {s, (a - (s - v)) + (b - v)};
}

// a + b exactly where |a| >= |b| (or a is 0).
constexpr DoubleDouble quickTwoSum(double a, double b) {
    const double s = a + b;
    return {s, b - (s - a)};
}

// a = high + low with each half of 26 bits, so that their products are exact.
constexpr DoubleDouble split(double a) {
    constexpr double kSplitter = 134217729.0;  // 2^27 + 1
    const double t = kSplitter * a;
    const double high = t - (t - a);
    return {high, a - high};
}

// a * b exactly, as the rounded product and its error.
constexpr DoubleDouble twoProduct(double a, double b) {
    const double p = a * b;
    const DoubleDouble x = split(a), y = split(b);
    return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

}  // namespace double_double_detail

constexpr DoubleDouble operator+(DoubleDouble a, DoubleDouble b) {
    using namespace double_double_detail;
    DoubleDouble s = twoSum(a.hi, b.hi);
    const DoubleDouble t = twoSum(a.lo, b.lo);
    s.lo += t.hi;
    s = quickTwoSum(s.hi, s.lo);
    s.lo += t.lo;
    return quickTwoSum(s.hi, s.lo);
}

constexpr DoubleDouble operator-(DoubleDouble a) { return {-a.hi, -a.lo}; }
constexpr DoubleDouble operator-(DoubleDouble a, DoubleDouble b) { return a + (-b); }

constexpr DoubleDouble operator*(DoubleDouble a, DoubleDouble b) {
    using namespace double_double_detail;
    DoubleDouble p = twoProduct(a.hi, b.hi);
    p.lo += a.hi * b.lo + a.lo * b.hi;
    return quickTwoSum(p.hi, p.lo);
}

constexpr DoubleDouble operator/(DoubleDouble a, DoubleDouble b) {
    // Two quotients of doubles, each correcting the remainder of the one before.
    const double q1 = a.hi / b.hi;
    DoubleDouble r = a - DoubleDouble(q1) * b;
    const double q2 = r.hi / b.hi;
    r = r - DoubleDouble(q2) * b;
    const double q3 = r.hi / b.hi;
    return DoubleDouble(double_double_detail::quickTwoSum(q1, q2)) + DoubleDouble(q3);
}

constexpr DoubleDouble& operator+=(DoubleDouble& a, DoubleDouble b) { return a = a + b; }
constexpr DoubleDouble& operator-=(DoubleDouble& a, DoubleDouble b) { return a = a - b; }
constexpr DoubleDouble& operator*=(DoubleDouble& a, DoubleDouble b) { return a = a * b; }
constexpr DoubleDouble& operator/=(DoubleDouble& a, DoubleDouble b) { return a = a / b; }

constexpr bool operator==(DoubleDouble a, DoubleDouble b) { return a.hi == b.hi && a.lo == b.lo; }
constexpr bool operator<(DoubleDouble a, DoubleDouble b) { return a.hi < b.hi || (a.hi == b.hi && a.lo < b.lo); }
constexpr bool operator>(DoubleDouble a, DoubleDouble b) { return b < a; }
constexpr bool operator<=(DoubleDouble a, DoubleDouble b) { return !(b < a); }
constexpr bool operator>=(DoubleDouble a, DoubleDouble b) { return !(a < b); }

constexpr DoubleDouble abs(DoubleDouble a) { return a.hi < 0 ? -a : a; }

// The square root by one Newton step from the double's (sqrt is correctly rounded in IEEE
// arithmetic, so the start is the same everywhere).
inline DoubleDouble sqrt(DoubleDouble a) {
    if (a.hi <= 0) return DoubleDouble(0);
    const double x = std::sqrt(a.hi);
    const DoubleDouble square = double_double_detail::twoProduct(x, x);
    return DoubleDouble(x) + DoubleDouble(((a - square).hi) / (2 * x));
}

}  // namespace zvenar::synthesis
