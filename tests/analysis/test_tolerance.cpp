// Monte-Carlo tolerance: a generator defined by the code, percentiles against their closed form.
#include "analysis/response.h"
#include "analysis/tolerance.h"

#include "ladder_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace zvenar::analysis {
namespace {

LadderCircuit firstOrder() { return test::ladder({0.01}, 50, 0, 800); }

TEST(ToleranceTest, TheGeneratorIsSplitMix64) {
    // The sequence every platform must give: the first outputs for seed 0 and seed 1.
    SplitMix64 zero(0);
    EXPECT_EQ(zero.next(), 0xE220A8397B1DCDAFu);
    EXPECT_EQ(zero.next(), 0x6E789E6AA1B965F4u);
    SplitMix64 one(1);
    const double u = one.uniform();
    EXPECT_GE(u, 0);
    EXPECT_LT(u, 1);
    EXPECT_EQ(u, static_cast<double>(0x910A2DEC89025CC1u >> 11) * 0x1.0p-53);
}

TEST(ToleranceTest, OneSeedOneResultAnotherSeedAnother) {
    const std::vector<double> f = {100, 1000, 10000};
    const ToleranceResult a = toleranceAnalysis(firstOrder(), 5, 500, 42, f);
    const ToleranceResult b = toleranceAnalysis(firstOrder(), 5, 500, 42, f);
    const ToleranceResult c = toleranceAnalysis(firstOrder(), 5, 500, 43, f);
    EXPECT_EQ(a.cutoffP5Hz, b.cutoffP5Hz);
    EXPECT_EQ(a.cutoffP50Hz, b.cutoffP50Hz);
    EXPECT_EQ(a.bandLowDb, b.bandLowDb);
    EXPECT_EQ(a.bandHighDb, b.bandHighDb);
    EXPECT_NE(a.cutoffP50Hz, c.cutoffP50Hz);
    EXPECT_EQ(a.samples, 500);
    for (std::size_t k = 0; k < f.size(); ++k) EXPECT_LE(a.bandLowDb[k], a.bandHighDb[k]);
}

TEST(ToleranceTest, ARunSharedAmongCoresDrawsTheOneStreamsNumbers) {
    // Skipping n numbers is drawing them.
    SplitMix64 skipped(9), drawn(9);
    skipped.skip(5);
    for (int k = 0; k < 5; ++k) drawn.next();
    EXPECT_EQ(skipped.next(), drawn.next());

    // Sample k's parts take the stream's numbers 3k to 3k + 2, whichever core runs it: the run,
    // shared out among this machine's cores, against the samples drawn one after another here.
    const LadderCircuit nominal = test::ladder({0.01, 2e-6, 0.004}, 50, 0, 800);
    const std::vector<double> f = {300, 1000, 3000};
    const int samples = 2000;
    const ToleranceResult run = toleranceAnalysis(nominal, 5, samples, 3, f);
    SplitMix64 random(3);
    LadderCircuit circuit = nominal;
    const std::vector<double> nominalValues = partValues(nominal);
    std::vector<double> cutoffs;
    std::vector<std::vector<double>> levels(f.size());
    for (int sample = 0; sample < samples; ++sample) {
        auto value = nominalValues.begin();
        for (CircuitArm& arm : circuit.arms) {
            for (CircuitPart& part : arm.parts) part.value = *value++ * (1 + 0.05 * (2 * random.uniform() - 1));
        }
        cutoffs.push_back(cutoffHz(circuit));
        std::vector<double> squared(f.size());
        squaredMagnitudes(circuit, f, squared.data());
        for (std::size_t k = 0; k < f.size(); ++k) levels[k].push_back(squared[k]);
    }
    EXPECT_EQ(run.cutoffP5Hz, percentileOf(cutoffs, 0.05, [](double v) { return v; }));
    EXPECT_EQ(run.cutoffP95Hz, percentileOf(cutoffs, 0.95, [](double v) { return v; }));
    for (std::size_t k = 0; k < f.size(); ++k) {
        EXPECT_EQ(run.bandLowDb[k], percentileOf(levels[k], 0.05, decibelsOfSquaredMagnitude)) << f[k];
        EXPECT_EQ(run.bandHighDb[k], percentileOf(levels[k], 0.95, decibelsOfSquaredMagnitude)) << f[k];
    }
}

TEST(ToleranceTest, FirstOrderPercentilesMatchTheirClosedForm) {
    // fc = R / (2 pi L k) with k uniform in [1 - t, 1 + t]: the p-th percentile of fc is at the
    // (1 - p)-th of k, fc0 / (1 + t (1 - 2p)).
    const LadderCircuit c = firstOrder();
    const double fc0 = cutoffHz(c), t = 0.1;
    const ToleranceResult r = toleranceAnalysis(c, 10, 100000, 7, {});
    EXPECT_NEAR(r.cutoffP5Hz / fc0, 1 / (1 + t * 0.9), 1e-3);
    EXPECT_NEAR(r.cutoffP50Hz / fc0, 1.0, 1e-3);
    EXPECT_NEAR(r.cutoffP95Hz / fc0, 1 / (1 - t * 0.9), 1e-3);
}

TEST(ToleranceTest, ZeroToleranceGivesTheNominalCircuit) {
    const ToleranceResult r = toleranceAnalysis(firstOrder(), 0, 3, 1, {1000});
    EXPECT_EQ(r.cutoffP5Hz, cutoffHz(firstOrder()));
    EXPECT_EQ(r.cutoffP95Hz, cutoffHz(firstOrder()));
    EXPECT_DOUBLE_EQ(r.bandLowDb[0], magnitudeDbAt(firstOrder(), 1000));
}

TEST(ToleranceTest, PercentilesInterpolateBetweenTheSortedValuesWhateverTheirOrder) {
    const auto same = [](double value) { return value; };
    const struct {
        std::vector<double> values;
        double p;
        double percentile;
    } cases[] = {{{5, 1, 4, 2, 3}, 0.5, 3}, {{3, 5, 1, 2, 4}, 0.05, 1.2}, {{2, 1}, 0.95, 1.95}, {{7}, 0.95, 7}};
    for (auto c : cases) EXPECT_EQ(percentileOf(c.values, c.p, same), c.percentile) << c.p;
    // The scale maps the two neighbours before they are interpolated: 10 and 1000 on a log scale.
    std::vector<double> powers = {1000, 10};
    EXPECT_DOUBLE_EQ(percentileOf(powers, 0.5, [](double v) { return std::log10(v); }), 2);
}

}  // namespace
}  // namespace zvenar::analysis
