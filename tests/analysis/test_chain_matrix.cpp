// The chain matrix against the closed forms of single arms, its own identities on mixed ladders, and
// its derivative against a central difference.
#include "analysis/chain_matrix.h"
#include "arm_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdlib>
#include <iterator>
#include <numbers>
#include <vector>

namespace zvenar::analysis {
namespace {

constexpr double pi = std::numbers::pi;

// A one-arm ladder at 1 kHz into 50 ohms (or `load`).
LadderCircuit oneArm(const CircuitArm& arm, double inductorQ = 0, double capacitorQ = 0, double load = 50) {
    LadderCircuit circuit;
    circuit.arms = {arm};
    circuit.loadOhms = load;
    circuit.referenceHz = 1000;
    circuit.inductorQ = inductorQ;
    circuit.capacitorQ = capacitorQ;
    return circuit;
}

Complex entry(Complex e, const ChainMatrix& m) { return e / m.divisor; }

TEST(ChainMatrixTest, SingleArmsAreTheirClosedForms) {
    // The arm's z or y in ohms or siemens from z = Z(L) and y = Y(C) of its parts l and c (the lone
    // parts of the elliptic arms are 2 l and c / 3, whose losses scale with them).
    const double l = 0.008, c = 3e-6, r = 50, q = 40, w0 = 2 * pi * 1000;
    const struct {
        CircuitArm arm;
        double inductorQ, capacitorQ;
        bool series;
        Complex (*immittance)(Complex z, Complex y);
    } cases[] = {
        {test::seriesL(l), 0, 0, true, [](Complex z, Complex) { return z; }},
        {test::seriesL(l), q, 0, true, [](Complex z, Complex) { return z; }},
        {test::shuntC(c), 0, q, false, [](Complex, Complex y) { return y; }},
        // Series resonator along the line, tank along it, and the same across it.
        {test::seriesResonator(ArmPlace::Series, l, c), 0, 0, true, [](Complex z, Complex y) { return z + 1.0 / y; }},
        {test::tank(ArmPlace::Series, l, c), q, q, true, [](Complex z, Complex y) { return 1.0 / (1.0 / z + y); }},
        {test::seriesResonator(ArmPlace::Shunt, l, c), q, 0, false,
         [](Complex z, Complex y) { return 1.0 / (z + 1.0 / y); }},
        {test::tank(ArmPlace::Shunt, l, c), 0, 0, false, [](Complex z, Complex y) { return 1.0 / z + y; }},
        // The elliptic band arms: {L-C in series, L, C} in parallel, {L || C, L, C} in series.
        {test::parallelOfSeriesBranch(ArmPlace::Series, l, c, 2 * l, c / 3), q, 0, true,
         [](Complex z, Complex y) { return 1.0 / (1.0 / (z + 1.0 / y) + 1.0 / (2.0 * z) + y / 3.0); }},
        {test::seriesOfParallelBranch(ArmPlace::Shunt, l, c, 2 * l, c / 3), 0, q, false,
         [](Complex z, Complex y) { return 1.0 / (1.0 / (1.0 / z + y) + 2.0 * z + 3.0 / y); }},
    };
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const auto& t = cases[k];
        const LadderCircuit circuit = oneArm(t.arm, t.inductorQ, t.capacitorQ);
        for (const double f : {37.0, 920.0, 1000.0, 2250.0, 8e4}) {
            const double w = 2 * pi * f;
            const Complex z(t.inductorQ > 0 ? w0 * l / t.inductorQ : 0, w * l);
            const Complex y(t.capacitorQ > 0 ? w0 * c / t.capacitorQ : 0, w * c);
            const Complex expected = t.immittance(z, y);
            const ChainMatrix m = chainMatrixAt(circuit, f);
            // Normalised: an impedance in units of the load, an admittance in units of 1 / load.
            const Complex got = t.series ? entry(m.b, m) * r : entry(m.c, m) / r;
            EXPECT_NEAR(std::abs(got - expected) / std::abs(expected), 0, 1e-13) << k << " at " << f;
            EXPECT_NEAR(std::abs(entry(m.a, m) - 1.0), 0, 1e-14) << k;
            EXPECT_NEAR(std::abs(entry(m.d, m) - 1.0), 0, 1e-14) << k;
            EXPECT_EQ(t.series ? m.c : m.b, Complex(0)) << k;
        }
    }
}

TEST(ChainMatrixTest, MixedLaddersAreReciprocalAndTheirTransferIsTheTopRows) {
    for (const LadderCircuit& circuit : test::mixedLadders()) {
        for (const double x : {0.05, 0.7, 1.0, 1.3, 20.0}) {
            const double f = x * circuit.referenceHz;
            const ChainMatrix m = chainMatrixAt(circuit, f);
            // ad - bc = divisor^2: the determinant of a reciprocal two-port is 1 (to the rounding of
            // the products it is the difference of).
            const Complex det = m.a * m.d - m.b * m.c;
            const double size = std::abs(m.a * m.d) + std::abs(m.b * m.c);
            EXPECT_NEAR(std::abs(det - m.divisor * m.divisor) / size, 0, 1e-14) << circuit.arms.size() << " " << x;
            const double rs = circuit.sourceOhms / circuit.loadOhms;
            const Complex h = m.divisor / (m.a + m.b + rs * (m.c + m.d));
            const Transfer t = transferAt(circuit, f);
            EXPECT_FALSE(t.blocked);
            EXPECT_NEAR(std::abs(t.numerator / t.denominator - h) / std::abs(h), 0, 1e-12) << x;
            const TransferAndPhaseSlope p = transferAndPhaseSlopeAt(circuit, f);
            const Complex withSlope = p.transfer.numerator / p.transfer.denominator;
            EXPECT_NEAR(std::abs(withSlope - h) / std::abs(h), 0, 1e-12) << x;
        }
    }
}

TEST(ChainMatrixTest, SlopesAreTheDerivativesOfTheEntries) {
    // Each entry over the divisor, and the phase of H, against a central difference in x.
    for (const LadderCircuit& circuit : test::mixedLadders()) {
        for (const double x : {0.3, 0.93, 1.6}) {
            const double f = x * circuit.referenceHz, h = 1e-6;
            const ChainMatrixAndSlope m = chainMatrixAndSlopeAt(circuit, f);
            const ChainMatrix up = chainMatrixAt(circuit, f * (1 + h)), down = chainMatrixAt(circuit, f * (1 - h));
            const auto derivative = [&](Complex ChainMatrix::* e) {
                const ChainMatrix& v = m.value;
                const ChainMatrix& s = m.slope;
                return (s.*e * v.divisor - v.*e * s.divisor) / (v.divisor * v.divisor);
            };
            for (Complex ChainMatrix::* e : {&ChainMatrix::a, &ChainMatrix::b, &ChainMatrix::c, &ChainMatrix::d}) {
                const Complex difference = (up.*e / up.divisor - down.*e / down.divisor) / (2 * h * x);
                EXPECT_NEAR(std::abs(derivative(e) - difference), 0, 1e-6 * (1 + std::abs(difference))) << x;
            }
            const auto phase = [&](double at) {
                const Transfer t = transferAt(circuit, at);
                return std::arg(t.numerator / t.denominator);
            };
            const double slope = std::remainder(phase(f * (1 + h)) - phase(f * (1 - h)), 2 * pi) / (2 * h * x);
            const double exact = transferAndPhaseSlopeAt(circuit, f).phaseSlope;
            EXPECT_NEAR(exact, slope, 1e-6 * (1 + std::abs(slope))) << x;
        }
    }
}

TEST(ChainMatrixTest, AnOpenOrShortArmBlocksTheLadderWithFiniteEntries) {
    // Normalised l = c = 1 (w0 L / R and w0 C R exactly 1, the values nudged to make them so): each
    // resonates at exactly x = 1, where 1 - x^2 l c is 0 in doubles too.
    const double r = 64, w0 = 2 * pi * 1000;
    const auto nudged = [](double value, auto normalised) {
        double below = value, above = value;
        for (int k = 0; k < 16 && normalised(below) != 1 && normalised(above) != 1; ++k) {
            below = std::nextafter(below, 0.0);
            above = std::nextafter(above, 1.0);
        }
        return normalised(below) == 1 ? below : above;
    };
    const double l = nudged(r / w0, [&](double v) { return w0 * v / r; });
    const double c = nudged(1 / (w0 * r), [&](double v) { return w0 * v * r; });
    ASSERT_EQ(w0 * l / r, 1.0);
    ASSERT_EQ(w0 * c * r, 1.0);
    for (const CircuitArm& arm : {test::tank(ArmPlace::Series, l, c), test::seriesResonator(ArmPlace::Shunt, l, c)}) {
        LadderCircuit circuit = oneArm(test::seriesL(l), 0, 0, r);
        circuit.arms.push_back(arm);
        circuit.sourceOhms = 10;
        const ChainMatrix m = chainMatrixAt(circuit, 1000);
        EXPECT_EQ(m.divisor, Complex(0));
        for (const Complex e : {m.a, m.b, m.c, m.d}) EXPECT_TRUE(std::isfinite(std::abs(e)));
        EXPECT_GT(std::abs(m.a + m.b + m.c + m.d), 0.1);
        const Transfer t = transferAt(circuit, 1000);
        EXPECT_TRUE(t.blocked);
        EXPECT_EQ(t.numerator, Complex(0));
        EXPECT_FALSE(transferAt(circuit, 1000 * (1 + 1e-9)).blocked);
        EXPECT_TRUE(std::isfinite(transferAndPhaseSlopeAt(circuit, 1000).phaseSlope));
    }
}

}  // namespace
}  // namespace zvenar::analysis
