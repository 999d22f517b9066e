// The double-double polynomials: exact small cases of the arithmetic and substitutions, and roots
// checked by their residuals and, where the roots are well conditioned, by the polynomial they
// rebuild (Vieta's relations), up to degree 40, the designer's largest.
#include "synthesis/all_pole_approximations.h"
#include "synthesis/double_double_math.h"
#include "synthesis/polynomial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace zvenar::synthesis {
namespace {

Polynomial of(const std::vector<double>& coefficients) {
    Polynomial p;
    for (double c : coefficients) p.coefficients.push_back(DoubleDouble(c));
    return p;
}

void expectSame(const Polynomial& actual, const std::vector<double>& expected, const std::string& what) {
    EXPECT_EQ(degree(actual), static_cast<int>(expected.size()) - 1) << what;
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(coefficient(actual, static_cast<int>(k)), DoubleDouble(expected[k])) << what << ", s^" << k;
    }
}

TEST(Polynomial, ArithmeticAndSubstitutionsAreExactOnIntegers) {
    const Polynomial a = of({1, 1});      // 1 + s
    const Polynomial b = of({-1, 1, 0});  // -1 + s, with a trailing zero
    //   result                                 coefficients from s^0
    expectSame(a * b, {-1, 0, 1}, "product");
    expectSame(a + b, {0, 2}, "sum");
    expectSame(a - b, {2}, "difference");
    expectSame(of({1, 2, 3, 4}) * DoubleDouble(-2), {-2, -4, -6, -8}, "scaled");
    expectSame(evenPart(of({1, 2, 3, 4})), {1, 0, 3}, "even part");
    expectSame(oddPart(of({1, 2, 3, 4})), {0, 2, 0, 4}, "odd part");
    expectSame(ofNegatedArgument(of({1, 2, 3, 4})), {1, -2, 3, -4}, "p(-s)");
    expectSame(ofMinusSquare(of({1, 2, 3})), {1, 0, -2, 0, 3}, "q(-s^2)");
    expectSame(shifted(of({1, 2}), 2), {0, 0, 1, 2}, "s^2 p");
    expectSame(derivative(of({5, 1, 3, 2})), {1, 6, 6}, "p'");
    // |1 + 2s + 3s^2|^2 at s = jw: (1 - 3w^2)^2 + 4w^2 = 1 - 2u + 9u^2.
    const Polynomial p = of({1, 2, 3});
    expectSame(evenPolynomialInU(p * ofNegatedArgument(p)), {1, -2, 9}, "|p(jw)|^2");
    EXPECT_EQ(degree(Polynomial{}), -1);
    EXPECT_EQ(evaluate(of({1, -3, 2}), DoubleDouble(3)), DoubleDouble(10));
    const ComplexDoubleDouble j{DoubleDouble(0), DoubleDouble(1)};
    const ComplexDoubleDouble value = evaluate(of({1, 0, 1}), j);  // 1 + j^2
    EXPECT_EQ(value.re, DoubleDouble(0));
    EXPECT_EQ(value.im, DoubleDouble(0));
}

// Each root found is a root, |p(z)| within `within` of the size of its terms, sum |c_k| |z|^k (the
// backward error), and, where `rebuilds`, together they give p back to within the rounding of their
// product, `within` times the coefficients of |leading| prod (s + |z|) (a forward error, which
// clustered roots do not reach).
void expectRoots(const Polynomial& p, double within, bool rebuilds, const std::string& what) {
    const std::vector<ComplexDoubleDouble> found = roots(p);
    ASSERT_EQ(static_cast<int>(found.size()), degree(p)) << what;
    Polynomial sizes = p;
    for (DoubleDouble& c : sizes.coefficients) c = abs(c);
    std::vector<ComplexDoubleDouble> moduli;
    for (const ComplexDoubleDouble& z : found) {
        EXPECT_LE(static_cast<double>(abs(evaluate(p, z)) / evaluate(sizes, abs(z))), within) << what;
        moduli.push_back({-abs(z), DoubleDouble(0)});
    }
    if (!rebuilds) return;
    const Polynomial rebuilt = fromRoots(found, leadingCoefficient(p));
    const Polynomial bound = fromRoots(moduli, abs(leadingCoefficient(p)));
    for (int k = 0; k <= degree(p); ++k) {
        EXPECT_LE(std::fabs(static_cast<double>(coefficient(rebuilt, k) - coefficient(p, k))),
                  within * static_cast<double>(coefficient(bound, k)))
            << what << ", s^" << k;
    }
}

TEST(Polynomial, RootsSolveThePolynomialUpToDegree40) {
    // 1 + s^40 (Butterworth's of order 20, roots on the unit circle), 1 + e^2 T_20(-js)^2, Chebyshev's
    // of 0.5 dB (coefficients up to 10^13), and a spread of moduli (s + 1)(s + 10)...(s + 10^5).
    Polynomial circle;
    circle.coefficients.assign(41, DoubleDouble(0));
    circle.coefficients[0] = circle.coefficients[40] = DoubleDouble(1);
    expectRoots(circle, 1e-30, true, "1 + s^40");

    Polynomial previous = of({1}), chebyshev = of({0, 1});  // T_n(w)
    for (int n = 2; n <= 20; ++n) {
        const Polynomial next = shifted(chebyshev, 1) * DoubleDouble(2) - previous;
        previous = chebyshev;
        chebyshev = next;
    }
    // T_20 is even: T_20(w)^2 is a polynomial in u = w^2 = -s^2. Its roots in s lie in pairs 0.006
    // apart, each to about 1e-21 alone: the backward error only.
    Polynomial inU;
    for (int k = 0; k <= 20; k += 2) inU.coefficients.push_back(coefficient(chebyshev, k));
    const DoubleDouble e2 = expm1(DoubleDouble(0.05) * log(DoubleDouble(10)));
    const Polynomial square = inU * inU;
    expectRoots(of({1}) + ofMinusSquare(square) * e2, 1e-30, false, "1 + e^2 T_20^2 in s");
    expectRoots(of({1}) + square * e2, 1e-30, false, "1 + e^2 T_20^2 in u");
    // The designer's: the Bessel polynomial of order 20 (integers up to 10^23), its |theta(jw)|^2 and
    // 1 + L_20, both in u. Their coefficients lose digits to their roots' products, the backward error
    // only; what the designer makes of them is checked to 12 digits in its own tests.
    const Polynomial theta = reverseBesselPolynomial(20);
    expectRoots(theta, 1e-30, false, "theta_20");
    expectRoots(evenPolynomialInU(theta * ofNegatedArgument(theta)), 1e-30, false, "|theta_20|^2");
    expectRoots(Polynomial{{DoubleDouble(1)}} + optimumLPolynomial(20), 1e-30, false, "1 + L_20");

    Polynomial spread = of({1});
    for (double r : {1.0, 10.0, 100.0, 1000.0, 10000.0, 100000.0}) spread = spread * of({r, 1});
    expectRoots(spread, 1e-30, true, "(s + 1)...(s + 1e5)");
}

TEST(Polynomial, RootsAtZeroAreExactAndDoubleRootsKeepHalfTheDigits) {
    // s^3 (s - 2): three exact zeros and 2.
    const std::vector<ComplexDoubleDouble> zeros = roots(of({0, 0, 0, -2, 1}));
    ASSERT_EQ(zeros.size(), 4u);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(zeros[k].re, DoubleDouble(0));
        EXPECT_EQ(zeros[k].im, DoubleDouble(0));
    }
    EXPECT_NEAR(static_cast<double>(zeros[3].re), 2, 1e-30);
    // (s - 1)^2 (s + 2) = s^3 - 3s + 2: the double root to about 1e-15, the simple one to the last digits.
    int nearOne = 0;
    for (const ComplexDoubleDouble& z : roots(of({2, -3, 0, 1}))) {
        if (static_cast<double>(z.re) > 0) {
            EXPECT_LT(static_cast<double>(abs(z - ComplexDoubleDouble{DoubleDouble(1), DoubleDouble(0)})), 1e-14);
            ++nearOne;
        } else {
            EXPECT_LT(static_cast<double>(abs(z - ComplexDoubleDouble{DoubleDouble(-2), DoubleDouble(0)})), 1e-29);
        }
    }
    EXPECT_EQ(nearOne, 2);
}

}  // namespace
}  // namespace zvenar::synthesis
