// Darlington's synthesis against the closed forms of prototype.h, a method of their own: the
// Butterworth and Chebyshev E(s) from the roots of 1 + e^2 P(w)^2, then the continued fraction, for
// orders 1 to 20 between resistances on both sides of the source's and behind an ideal source.
#include "synthesis/darlington.h"
#include "synthesis/design_error.h"
#include "synthesis/double_double_math.h"
#include "synthesis/prototype.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace zvenar::synthesis {
namespace {

// 1 + e^2 P(w)^2 as a polynomial in u = w^2: P = w^n, or T_n by its recurrence.
Polynomial characteristic(AllPole approximation, int order, double rippleDb) {
    Polynomial p;
    DoubleDouble e2(1);
    if (approximation == AllPole::Butterworth) {
        p.coefficients.assign(static_cast<std::size_t>(order), DoubleDouble(0));
        p.coefficients.push_back(DoubleDouble(1));
    } else {
        e2 = expm1(DoubleDouble(rippleDb) * log(DoubleDouble(10)) / DoubleDouble(10));
        Polynomial previous{{DoubleDouble(1)}};
        p = Polynomial{{DoubleDouble(0), DoubleDouble(1)}};
        for (int n = 2; n <= order; ++n) {
            const Polynomial next = shifted(p, 1) * DoubleDouble(2) - previous;
            previous = p;
            p = next;
        }
    }
    // P(w)^2 has even powers of w only.
    const Polynomial square = p * p;
    Polynomial inU;
    for (int k = 0; k <= degree(square); k += 2) inU.coefficients.push_back(coefficient(square, k) * e2);
    inU.coefficients[0] += DoubleDouble(1);
    return inU;
}

Polynomial hurwitzDenominator(AllPole approximation, int order, double rippleDb) {
    const Polynomial q = characteristic(approximation, order, rippleDb);
    return spectralFactor(q, ReflectionZeros::Left, sqrt(leadingCoefficient(q)));
}

void expectDigits(const std::vector<double>& actual, const std::vector<double>& expected, const std::string& what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_NEAR(actual[k] / expected[k], 1, 1e-12) << what << ", g" << k + 1;
    }
}

TEST(Darlington, AgreesWithTheClosedFormsAtEveryOrder) {
    // Where K = 1 (r = 1) Chebyshev's reflection zeros are double and Butterworth's all at 0, roots
    // that no root finder gets to more than a fraction of the digits: the ratios here keep them apart.
    //   approximation         ripple  load ratios
    const struct {
        AllPole approximation;
        double rippleDb;
        std::vector<double> loadRatios;
    } kCases[] = {
        {AllPole::Butterworth, 0, {1.5, 3, 0.4}},
        {AllPole::Chebyshev, 0.5, {3, 0.4}},
        {AllPole::Chebyshev, 0.1, {20}},
    };
    for (const auto& request : kCases) {
        for (int n = 1; n <= 20; ++n) {
            const Polynomial e = hurwitzDenominator(request.approximation, n, request.rippleDb);
            for (double r : request.loadRatios) {
                if (n % 2 == 0 && r < 1) continue;
                const std::string what =
                    std::string(request.approximation == AllPole::Butterworth ? "Butterworth" : "Chebyshev") +
                    " n=" + std::to_string(n) + " r=" + std::to_string(r);
                const PrototypeLadder ladder = doublyTerminatedLadder(e, r);
                expectDigits(ladder.g, allPolePrototype(request.approximation, n, request.rippleDb, r).g, what);
                EXPECT_EQ(ladder.loadOhms, r) << what;
                EXPECT_EQ(ladder.sourceOhms, 1) << what;
                ASSERT_EQ(ladder.arms.size(), static_cast<std::size_t>(n)) << what;
                EXPECT_TRUE(ladder.arms[0].series) << what;
                EXPECT_EQ(ladder.arms[0].inductance, ladder.g[0]) << what;
                if (n > 1) {
                    EXPECT_EQ(ladder.arms[1].capacitance, ladder.g[1]) << what;
                }
            }
            const PrototypeLadder ideal = singlyTerminatedLadder(e);
            expectDigits(ideal.g, singlyTerminatedPrototype(request.approximation, n, request.rippleDb).g,
                         "behind an ideal source, n=" + std::to_string(n));
            EXPECT_EQ(ideal.sourceOhms, 0);
        }
    }
}

TEST(Darlington, EachSideOfTheReflectionsZerosGivesItsLoad) {
    // Butterworth of order 3 with K = 3/4: Left gives r = 3, Right 1/3, the same values but for the
    // order (the ladder reversed, in the other resistance's units).
    const Polynomial e = hurwitzDenominator(AllPole::Butterworth, 3, 0);
    const PrototypeLadder left =
        ladderFromReflection(e, reflectionNumerator(e, DoubleDouble(0.25), ReflectionZeros::Left));
    const PrototypeLadder right =
        ladderFromReflection(e, reflectionNumerator(e, DoubleDouble(0.25), ReflectionZeros::Right));
    EXPECT_NEAR(left.loadOhms, 3, 1e-25);
    EXPECT_NEAR(right.loadOhms, 1.0 / 3, 1e-25);
    EXPECT_NEAR(left.passbandGain, 0.75, 1e-15);
    EXPECT_NEAR(left.g[0] / (3 * right.g[2]), 1, 1e-14);
    EXPECT_NEAR(left.g[1] * 3 / right.g[1], 1, 1e-14);
    // An even order cannot have the load below the source's.
    try {
        doublyTerminatedLadder(hurwitzDenominator(AllPole::Butterworth, 4, 0), 0.5);
        ADD_FAILURE() << "an even order into a smaller load gave a design";
    } catch (const DesignError& error) {
        EXPECT_EQ(error.fault(), DesignError::Fault::NoDesign);
    }
}

}  // namespace
}  // namespace zvenar::synthesis
