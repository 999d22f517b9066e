// The response of ladders of every arm kind, and of lossy parts, against a 60-digit evaluation of
// their own (reference_arm_responses.py), closed forms, and the response's own derivative rules.
#include "analysis/analysis_error.h"
#include "analysis/response.h"
#include "arm_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <vector>

namespace zvenar::analysis {
namespace {

constexpr double pi = std::numbers::pi;

enum class ArmKind { L, C, LCs, LCp, E1, E2 };

struct ReferenceArm {
    ArmKind kind;
    ArmPlace place;
    std::vector<double> values;  // (L), (C), (L, C), or (Lb, Cb, L, C) of the branch and the lone parts
};

struct ReferencePoint {
    double x, magnitudeDb, phaseDeg, groupDelaySeconds;
};

struct ReferenceCircuit {
    const char* name;
    double load, source, reference, inductorQ, capacitorQ;
    std::vector<ReferenceArm> arms;
    std::vector<ReferencePoint> points;
};

const std::vector<ReferenceCircuit> kReferences = {
#include "reference_arm_responses.inc"
};

CircuitArm armOf(const ReferenceArm& arm, std::size_t place) {
    const std::string number = std::to_string(place + 1);
    const std::vector<double>& v = arm.values;
    switch (arm.kind) {
        case ArmKind::L: return {arm.place, PartJoin::Series, {test::inductor("L" + number, v[0])}};
        case ArmKind::C: return {arm.place, PartJoin::Series, {test::capacitor("C" + number, v[0])}};
        case ArmKind::LCs: return test::seriesResonator(arm.place, v[0], v[1], number);
        case ArmKind::LCp: return test::tank(arm.place, v[0], v[1], number);
        case ArmKind::E1: return test::parallelOfSeriesBranch(arm.place, v[0], v[1], v[2], v[3], number);
        case ArmKind::E2: return test::seriesOfParallelBranch(arm.place, v[0], v[1], v[2], v[3], number);
    }
    return {};
}

LadderCircuit circuitOf(const ReferenceCircuit& reference) {
    std::vector<CircuitArm> arms;
    for (std::size_t k = 0; k < reference.arms.size(); ++k) arms.push_back(armOf(reference.arms[k], k));
    return test::circuitOf(arms, reference.load, reference.source, reference.reference, reference.inductorQ,
                           reference.capacitorQ);
}

TEST(ArmResponseTest, EveryArmKindAgreesWithTheSixtyDigitEvaluation) {
    ASSERT_EQ(kReferences.size(), 7u);
    for (const ReferenceCircuit& reference : kReferences) {
        const LadderCircuit circuit = circuitOf(reference);
        std::vector<double> frequencies;
        for (const ReferencePoint& point : reference.points) frequencies.push_back(point.x * reference.reference);
        std::vector<double> squared(frequencies.size());
        squaredMagnitudes(circuit, frequencies, squared.data());
        for (std::size_t k = 0; k < frequencies.size(); ++k) {
            const ReferencePoint& expected = reference.points[k];
            const ResponsePoint got = responseAt(circuit, frequencies[k]);
            const double db = std::abs(expected.magnitudeDb);
            EXPECT_NEAR(got.magnitudeDb, expected.magnitudeDb, 1e-11 * db + 1e-11) << reference.name << " " << expected.x;
            // The tolerance's |H|^2 and the report's magnitude are the response's, to the bit.
            EXPECT_EQ(decibelsOfSquaredMagnitude(squared[k]), got.magnitudeDb) << reference.name << " " << expected.x;
            EXPECT_EQ(magnitudeDbAt(circuit, frequencies[k]), got.magnitudeDb) << reference.name << " " << expected.x;
            EXPECT_NEAR(got.phaseDeg, expected.phaseDeg, 1e-9) << reference.name << " " << expected.x;
            EXPECT_NEAR(got.groupDelaySeconds, expected.groupDelaySeconds,
                        1e-10 * std::abs(expected.groupDelaySeconds) + 1e-18)
                << reference.name << " " << expected.x;
        }
    }
}

TEST(ArmResponseTest, GroupDelayIsTheSlopeOfThePhase) {
    for (const ReferenceCircuit& reference : kReferences) {
        const LadderCircuit circuit = circuitOf(reference);
        for (const double x : {0.2, 0.9, 1.1, 4.0}) {
            const double f = x * reference.reference, step = f * 1e-6;
            const double slope = -(responseAt(circuit, f + step).phaseDeg - responseAt(circuit, f - step).phaseDeg) /
                                 (2 * step) / 360;
            EXPECT_NEAR(responseAt(circuit, f).groupDelaySeconds, slope, 1e-6 * std::abs(slope) + 1e-13)
                << reference.name << " " << x;
        }
    }
}

TEST(ArmResponseTest, LongHighPassLaddersKeepTheirWholeTurnsOfPhase) {
    // The Butterworth low-pass of 1 ohm at 1 rad/s made high-pass (series C = 1 / g, shunt L = 1 / g):
    // H_hp(jw) = H_lp(1 / (jw)), whose phase, the conjugate of the low-pass's at 1 / w, starts from
    // n 90 degrees at DC (each zero there +90) and falls to 0: turns a principal angle would lose.
    for (const int n : {5, 9, 20}) {
        std::vector<CircuitArm> arms;
        for (int k = 1; k <= n; ++k) {
            const double g = 2 * std::sin((2 * k - 1) * pi / (2 * n));
            const std::string number = std::to_string(k);
            arms.push_back(k % 2 ? test::seriesC(1 / g, "C" + number) : test::shuntL(1 / g, "L" + number));
        }
        const LadderCircuit c = test::circuitOf(arms, 1, 1, 1 / (2 * pi));
        for (const double w : {1e-9, 0.01, 0.7, 1.0, 1.3, 50.0, 1e6}) {
            double phase = 0;
            for (int k = 1; k <= n; ++k) {
                phase += std::arg(std::complex<double>(0, 1 / w) - std::polar(1.0, pi * (2 * k + n - 1) / (2 * n)));
            }
            EXPECT_NEAR(responseAt(c, w / (2 * pi)).phaseDeg, phase * 180 / pi, 1e-7) << n << " at " << w;
        }
    }
}

TEST(ArmResponseTest, ALossyInductorFollowsItsClosedForm) {
    // L with Q behind Rs into R: H = R / (Rs + R + w0 L / Q + j w L), one pole at Rtot / L.
    const double l = 0.01, r = 50, rs = 10, q = 25, f0 = 800;
    const double rtot = rs + r + 2 * pi * f0 * l / q;
    const LadderCircuit circuit = test::circuitOf({test::seriesL(l)}, r, rs, f0, q, 0);
    for (const double f : {10.0, 500.0, 800.0, 1300.0, 1e5}) {
        const double u = 2 * pi * f * l / rtot;
        const ResponsePoint p = responseAt(circuit, f);
        EXPECT_NEAR(p.magnitudeDb, 20 * std::log10(r / rtot) - 10 * std::log10(1 + u * u), 1e-12) << f;
        EXPECT_NEAR(p.phaseDeg, -std::atan(u) * 180 / pi, 1e-11) << f;
        EXPECT_NEAR(p.groupDelaySeconds, l / rtot / (1 + u * u), 1e-17) << f;
    }
    // The -3 dB point is measured from R / (R + Rs), the ideal ladder's DC level, as for every ladder.
    const double fc = cutoffHz(circuit);
    EXPECT_NEAR(magnitudeDbAt(circuit, fc), 20 * std::log10(r / (r + rs)) - 10 * std::log10(2.0), 1e-9);
}

TEST(ArmResponseTest, AQualityFactorIsZeroOrPositiveAndFinite) {
    const LadderCircuit ideal = test::circuitOf({test::seriesL(0.01)}, 50, 0, 1000);
    EXPECT_EQ(withQuality(ideal, 0, 0).inductorQ, 0);
    EXPECT_EQ(withQuality(ideal, 30, 1e-3).capacitorQ, 1e-3);
    constexpr double inf = std::numeric_limits<double>::infinity();
    for (const double q : {-1.0, -1e-300, inf, -inf, std::numeric_limits<double>::quiet_NaN()}) {
        for (const bool inductor : {true, false}) {
            try {
                withQuality(ideal, inductor ? q : 0, inductor ? 0 : q);
                ADD_FAILURE() << q;
            } catch (const AnalysisError& error) {
                EXPECT_EQ(error.problem(), AnalysisError::Problem::QualityNotPositive) << q;
            }
        }
    }
    // withValues keeps the factors and checks them too.
    LadderCircuit lossy = ideal;
    lossy.inductorQ = -5;
    EXPECT_THROW(withValues(lossy, {0.02}), AnalysisError);
    EXPECT_EQ(withValues(withQuality(ideal, 40, 0), {0.02}).inductorQ, 40);
}

TEST(ArmResponseTest, CutoffRisesThroughTheLevelWhereTheLadderBlocksDc) {
    // High-pass and band-pass: the first frequency scanning upward where |H| rises to
    // (R / (R + Rs)) / sqrt 2; the elliptic-like low-pass, which passes DC, falls through it.
    for (const std::size_t k : {0u, 1u, 3u, 6u}) {
        const ReferenceCircuit& reference = kReferences[k];
        const LadderCircuit circuit = circuitOf(reference);
        const bool rising = k != 3;
        const double level = 20 * std::log10(reference.load / (reference.load + reference.source)) - 10 * std::log10(2.0);
        const double fc = cutoffHz(circuit);
        EXPECT_NEAR(magnitudeDbAt(circuit, fc), level, 1e-9) << reference.name;
        const double below = magnitudeDbAt(circuit, fc * (1 - 1e-9)), above = magnitudeDbAt(circuit, fc * (1 + 1e-9));
        EXPECT_EQ(below < level, rising) << reference.name;
        EXPECT_EQ(above > level, rising) << reference.name;
        // Nothing lower crosses: the band's lower side (or, for the low-pass, all below) is monotonic
        // enough here to be sampled.
        for (double f = fc / 1e3; f < fc * (1 - 1e-6); f *= 1.01) {
            EXPECT_EQ(magnitudeDbAt(circuit, f) < level, rising) << reference.name << " " << f;
        }
    }
}

TEST(ArmResponseTest, AnExactTransmissionZeroReadsTheZeroLevelWithTheLowerSidesPhase) {
    // A tank in a series arm whose normalised l = c = 1 (values nudged to make them exactly so):
    // open at exactly x = 1. Its phase jumps by +180 degrees across the zero.
    const double r = 64, f0 = 1000, w0 = 2 * pi * f0;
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
    const LadderCircuit circuit = test::circuitOf(
        {test::shuntC(2 * c, "C1"), test::tank(ArmPlace::Series, l, c, "2"), test::shuntC(2 * c, "C3")}, r, r, f0);
    const ResponsePoint zero = responseAt(circuit, f0);
    EXPECT_EQ(zero.magnitudeDb, kZeroDb);
    EXPECT_EQ(magnitudeDbAt(circuit, f0), kZeroDb);
    double squared = 1;
    squaredMagnitudes(circuit, {f0}, &squared);
    EXPECT_EQ(squared, 0);
    EXPECT_EQ(decibelsOfSquaredMagnitude(squared), kZeroDb);
    const ResponsePoint before = responseAt(circuit, std::nextafter(f0, 0.0));
    EXPECT_EQ(zero.phaseDeg, before.phaseDeg);
    EXPECT_EQ(zero.groupDelaySeconds, before.groupDelaySeconds);
    EXPECT_TRUE(std::isfinite(before.magnitudeDb));
    const double jump = responseAt(circuit, f0 * (1 + 1e-9)).phaseDeg - responseAt(circuit, f0 * (1 - 1e-9)).phaseDeg;
    EXPECT_NEAR(jump, 180, 1e-5);
}

}  // namespace
}  // namespace zvenar::analysis

namespace zvenar::analysis {
namespace {

TEST(ArmResponseTest, ALongLadderFarFromItsReferenceKeepsItsLevel) {
    // Twenty tanks along the line and twenty resonators to ground, all resonant at 1 rad/s: far above,
    // the tanks' capacitors short and the resonators' inductors open, a wire between 1-ohm ends
    // (|H| = 1/2), where the chain's products reach 10^480 and more before their ratio is taken.
    LadderCircuit circuit;
    circuit.sourceOhms = 1;
    circuit.loadOhms = 1;
    circuit.referenceHz = 1 / (2 * std::numbers::pi);
    for (int k = 0; k < 20; ++k) {
        circuit.arms.push_back({ArmPlace::Series, PartJoin::Parallel, {test::inductor("L", 1), test::capacitor("C", 1)}});
        circuit.arms.push_back({ArmPlace::Shunt, PartJoin::Series, {test::inductor("L", 1), test::capacitor("C", 1)}});
    }
    // Every frequency over four decades: wherever the products happen to end, beyond 10^154 too.
    const std::vector<double> frequencies = logSpacedFrequencies(1e3 * circuit.referenceHz, 1e7 * circuit.referenceHz, 400);
    std::vector<double> squared(frequencies.size());
    squaredMagnitudes(circuit, frequencies, squared.data());
    for (std::size_t k = 0; k < frequencies.size(); ++k) {
        EXPECT_NEAR(squared[k], 0.25, 1e-5) << frequencies[k];
        EXPECT_NEAR(responseAt(circuit, frequencies[k]).magnitudeDb, 20 * std::log10(0.5), 1e-4) << frequencies[k];
    }
}

}  // namespace
}  // namespace zvenar::analysis
