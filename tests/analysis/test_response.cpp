// The response against closed forms and against a second, independent method (nodal analysis).
#include "analysis/analysis_error.h"
#include "analysis/response.h"
#include "ladder_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <numbers>
#include <random>
#include <vector>

namespace zvenar::analysis {
namespace {

using Complex = std::complex<double>;
constexpr double pi = std::numbers::pi;

LadderCircuit ladder(int order, std::array<double, 4> values, double load, double source = 0, double reference = 1000) {
    return test::ladder({values.begin(), values.begin() + order}, load, source, reference);
}

// V(out) by nodal analysis: the node voltages solving Y V = I, with the source as a Norton equivalent
// (or, with no source resistance, the first node held at 1 V).
Complex nodalResponse(const LadderCircuit& c, double hz) {
    const Complex s(0, 2 * pi * hz);
    const std::vector<double> values = partValues(c);
    const int order = static_cast<int>(values.size());
    // Nodes: 0 the source side of L1, then one node after each series inductor.
    const int inductors = (order + 1) / 2;
    const int nodes = inductors + 1;
    std::vector<std::vector<Complex>> y(nodes, std::vector<Complex>(nodes + 1, 0.0));
    const auto addAdmittance = [&](int a, int b, Complex g) {
        y[a][a] += g;
        if (b >= 0) {
            y[b][b] += g;
            y[a][b] -= g;
            y[b][a] -= g;
        }
    };
    for (int k = 0; k < order; ++k) {
        const int node = k / 2 + 1;  // L1 ends at node 1, C1 hangs there, L2 from 1 to 2, C2 at node 2
        if (k % 2 == 0)
            addAdmittance(node - 1, node, 1.0 / (s * values[k]));
        else
            addAdmittance(node, -1, s * values[k]);
    }
    addAdmittance(nodes - 1, -1, 1.0 / c.loadOhms);
    if (c.sourceOhms > 0) {
        addAdmittance(0, -1, 1.0 / c.sourceOhms);
        y[0][nodes] = 1.0 / c.sourceOhms;
    } else {
        std::fill(y[0].begin(), y[0].end(), 0.0);
        y[0][0] = 1.0;
        y[0][nodes] = 1.0;
    }
    for (int col = 0; col < nodes; ++col) {  // Gaussian elimination with partial pivoting
        int pivot = col;
        for (int r = col + 1; r < nodes; ++r) {
            if (std::abs(y[r][col]) > std::abs(y[pivot][col])) pivot = r;
        }
        std::swap(y[col], y[pivot]);
        for (int r = 0; r < nodes; ++r) {
            if (r == col) continue;
            const Complex f = y[r][col] / y[col][col];
            for (int k = col; k <= nodes; ++k) y[r][k] -= f * y[col][k];
        }
    }
    return y[nodes - 1][nodes] / y[nodes - 1][nodes - 1];
}

TEST(ResponseTest, FirstOrderFollowsItsClosedForm) {
    const double load = 50, inductance = 0.01;
    const double fc = load / (2 * pi * inductance);
    const LadderCircuit c = ladder(1, {inductance}, load, 0, 800);
    for (const double f : {1.0, 100.0, fc, 3000.0, 1e6}) {
        const ResponsePoint p = responseAt(c, f);
        const double u = f / fc;
        EXPECT_NEAR(p.magnitudeDb, -10 * std::log10(1 + u * u), 1e-12) << f;
        EXPECT_NEAR(p.phaseDeg, -std::atan(u) * 180 / pi, 1e-10) << f;
        EXPECT_NEAR(p.groupDelaySeconds, 1 / (2 * pi * fc) / (1 + u * u), 1e-15) << f;
    }
    EXPECT_NEAR(cutoffHz(c), fc, fc * 1e-13);
}

TEST(ResponseTest, SecondOrderFollowsItsPolynomial) {
    // H = 1 / (1 + s L / R + s^2 L C) with an ideal source.
    const double l = 0.02, cap = 4e-6, r = 60;
    const LadderCircuit c = ladder(2, {l, cap}, r);
    for (const double f : {10.0, 400.0, 797.0, 2000.0, 5e4}) {
        const double w = 2 * pi * f;
        const Complex d(1 - w * w * l * cap, w * l / r);
        EXPECT_NEAR(responseAt(c, f).magnitudeDb, -20 * std::log10(std::abs(d)), 1e-10) << f;
        double phase = -std::arg(d) * 180 / pi;
        EXPECT_NEAR(responseAt(c, f).phaseDeg, phase, 1e-9) << f;
        // d(arg D)/dw by the quotient rule on D = a + jb.
        const double a = 1 - w * w * l * cap, b = w * l / r, da = -2 * w * l * cap, db = l / r;
        EXPECT_NEAR(responseAt(c, f).groupDelaySeconds, (a * db - b * da) / (a * a + b * b), 1e-15) << f;
    }
}

TEST(ResponseTest, AgreesWithNodalAnalysisOnRandomLadders) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> logValue(-1, 1);
    for (int trial = 0; trial < 200; ++trial) {
        const int order = 1 + trial % 4;
        const double f0 = std::pow(10.0, 3 * logValue(random) + 3), r = std::pow(10.0, 2 * logValue(random) + 2);
        std::array<double, 4> values{};
        for (int k = 0; k < order; ++k) {
            const double scale = std::pow(10.0, logValue(random));
            values[k] = k % 2 == 0 ? scale * r / (2 * pi * f0) : scale / (2 * pi * f0 * r);
        }
        const double source = trial % 3 == 0 ? 0 : r * std::pow(10.0, logValue(random));
        const LadderCircuit c = ladder(order, values, r, source, f0);
        for (const double f : {f0 / 30, f0 / 2, f0, f0 * 1.7, f0 * 40}) {
            const Complex h = nodalResponse(c, f);
            const ResponsePoint p = responseAt(c, f);
            EXPECT_NEAR(p.magnitudeDb, 20 * std::log10(std::abs(h)), 1e-8) << trial << " " << f;
            // The nodal phase is taken modulo a turn: compare on the circle.
            const double difference = std::remainder(p.phaseDeg - std::arg(h) * 180 / pi, 360.0);
            EXPECT_NEAR(difference, 0, 1e-7) << trial << " " << f;
            EXPECT_LE(p.phaseDeg, 0);
            EXPECT_GT(p.phaseDeg, -90.0 * order);
        }
        // The group delay is the derivative of the phase: checked against a central difference.
        const double step = f0 * 1e-5;
        const double slope =
            -(responseAt(c, f0 + step).phaseDeg - responseAt(c, f0 - step).phaseDeg) / (2 * step) / 360;
        EXPECT_NEAR(responseAt(c, f0).groupDelaySeconds, slope, 1e-5 * std::abs(slope) + 1e-15) << trial;
    }
}

TEST(ResponseTest, LongLaddersKeepTheirWholeTurnsOfPhase) {
    // Butterworth ladders between equal resistances of 1 ohm at 1 rad/s (g_k = 2 sin((2k - 1) pi / 2n)):
    // H = 1 / (2 B_n(s)), whose phase is -(the sum of the angles of jw - p_k) over the poles
    // p_k = exp(j pi (2k + n - 1) / 2n), continuous from 0 to -n 90 degrees.
    for (const int n : {5, 8, 13, 20}) {
        std::vector<double> g;
        for (int k = 1; k <= n; ++k) g.push_back(2 * std::sin((2 * k - 1) * pi / (2 * n)));
        const LadderCircuit c = test::ladder(g, 1, 1, 1 / (2 * pi));
        for (const double w : {0.3, 0.99, 1.0, 1.5, 4.0, 100.0}) {
            double phase = 0;
            for (int k = 1; k <= n; ++k) {
                const Complex pole = std::polar(1.0, pi * (2 * k + n - 1) / (2 * n));
                phase -= std::arg(Complex(0, w) - pole);
            }
            EXPECT_NEAR(responseAt(c, w / (2 * pi)).phaseDeg, phase * 180 / pi, 1e-7) << n << " at " << w;
        }
    }
}

TEST(ResponseTest, CutoffIsWhereTheMagnitudeIsThreeDecibelsBelowDc) {
    // With a source resistance the DC level is R / (R + Rs); the cutoff is measured from it.
    const LadderCircuit c = ladder(3, {0.0159, 2.1e-6, 0.008}, 50, 20, 1000);
    const double dc = 20 * std::log10(50.0 / 70.0);
    const double fc = cutoffHz(c);
    EXPECT_NEAR(magnitudeDbAt(c, fc) - dc, -10 * std::log10(2.0), 1e-9);
    EXPECT_GT(magnitudeDbAt(c, fc * (1 - 1e-10)) - dc, -10 * std::log10(2.0));
}

TEST(ResponseTest, DesignedLaddersMeetTheirEnteredFrequencyAsExpected) {
    // Orders 1 and 3 are 3 dB down at the entered frequency; 2 and 4 about 6 dB, their -3 dB points lower.
    const struct {
        int order;
        double cutoffRatio;
        double magnitudeAtF;
    } cases[] = {{1, 1.0, -3.0103}, {2, 0.6436, -6.0209}, {3, 1.0001, -3.0096}, {4, 0.8020, -6.0229}};
    for (const auto& c : cases) {
        const LadderCircuit circuit = test::designedLadder(c.order, "1000", "50");
        EXPECT_NEAR(cutoffHz(circuit) / 1000, c.cutoffRatio, 1e-4) << c.order;
        EXPECT_NEAR(magnitudeDbAt(circuit, 1000), c.magnitudeAtF, 1e-3) << c.order;
        EXPECT_NEAR(responseAt(circuit, 1e7).phaseDeg, -90.0 * c.order, 0.1) << c.order;
    }
}

TEST(ResponseTest, LogSpacedFrequenciesEndExactlyAtTheirBounds) {
    const std::vector<double> f = logSpacedFrequencies(10, 1e5, 201);
    ASSERT_EQ(f.size(), 201u);
    EXPECT_EQ(f.front(), 10);
    EXPECT_EQ(f.back(), 1e5);
    EXPECT_NEAR(f[50], 100, 1e-10);  // 50 points a decade, as SPICE's ".ac dec 50"
    for (std::size_t k = 1; k < f.size(); ++k) EXPECT_LT(f[k - 1], f[k]);
}

TEST(ResponseTest, DesignsThatAreNotCircuitsAreRefused) {
    // A negative frequency gives negative elements; R = 0 in order 1 gives L1 = 0.
    EXPECT_THROW(test::designedLadder(2, "-1000", "50"), AnalysisError);
    EXPECT_THROW(test::designedLadder(1, "1000", "0"), AnalysisError);
    // Negative frequency and load give positive elements, but no circuit has them.
    EXPECT_THROW(test::designedLadder(2, "-1000", "-50"), AnalysisError);
    EXPECT_THROW(test::designedLadder(2, "1000", "50", -1), AnalysisError);
    EXPECT_THROW(test::designedLadder(2, "1000", "50", NAN), AnalysisError);
    const struct {
        int order;
        const char* frequency;
        const char* load;
        const char* message;
    } cases[] = {
        {3, "-5", "50", "The filter cannot be analysed: L1 is not a positive value"},
        {1, "1000", "0", "The filter cannot be analysed: L1 is not a positive value"},
        // A value below the doubles, from texts that read: named as such, not as a negative one.
        {2, "1e308", "1e308", "The filter cannot be analysed: C1 is too small to analyse: its value underflowed to 0"},
    };
    for (const auto& c : cases) {
        try {
            test::designedLadder(c.order, c.frequency, c.load);
            ADD_FAILURE() << c.frequency << " " << c.load;
        } catch (const AnalysisError& error) {
            EXPECT_STREQ(error.what(), c.message) << c.frequency << " " << c.load;
        }
    }
}

}  // namespace
}  // namespace zvenar::analysis
