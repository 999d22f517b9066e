// The response mask: where a band is sampled, a design that meets its mask exactly, and the yield of a
// tolerance run counted over the very circuits its generator draws.
#include "analysis/options.h"
#include "analysis/report.h"
#include "analysis/response.h"
#include "analysis/response_mask.h"
#include "analysis/tolerance.h"

#include "ladder_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace zvenar::analysis {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Butterworth of order 3 between two 50-ohm terminations, -3 dB at 1 kHz: g = 1, 2, 1.
LadderCircuit butterworth() {
    const double w = 2 * std::numbers::pi * 1000, r = 50;
    return test::ladder({r / w, 2 / (r * w), r / w}, r, r, 1000);
}

bool sampled(const MaskSamples& samples, double hz) {
    return std::find(samples.frequenciesHz.begin(), samples.frequenciesHz.end(), hz) != samples.frequenciesHz.end();
}

TEST(ResponseMaskTest, ABandIsSampledAtItsEdgesEvenlyAndAtTheGridWithin) {
    const ResponseMask mask{-6, {{100, 1000, 3}}, {{5000, 80000, 40}}};
    const std::vector<double> grid = {50, 100, 500, 2000, 7000, 80000, 90000};
    const MaskSamples samples = maskSamples(mask, grid);
    ASSERT_EQ(samples.lowestDb.size(), samples.frequenciesHz.size());
    ASSERT_EQ(samples.highestDb.size(), samples.frequenciesHz.size());
    EXPECT_TRUE(std::is_sorted(samples.frequenciesHz.begin(), samples.frequenciesHz.end()));
    EXPECT_EQ(std::adjacent_find(samples.frequenciesHz.begin(), samples.frequenciesHz.end()),
              samples.frequenciesHz.end());
    // clang-format off
    const struct { double hz; bool in; } cases[] = {
        {100, true}, {1000, true}, {5000, true}, {80000, true},  // the edges
        {500, true}, {7000, true},                               // the grid within
        {50, false}, {2000, false}, {90000, false},              // the grid outside every band
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(sampled(samples, c.hz), c.in) << c.hz;
    for (const MaskBand& band : {mask.passbands[0], mask.stopbands[0]}) {
        // No gap between neighbours within the band wider than a 64th of it, in frequency or in log.
        double widest = 0, widestRatio = 1;
        for (std::size_t k = 1; k < samples.frequenciesHz.size(); ++k) {
            const double low = samples.frequenciesHz[k - 1], high = samples.frequenciesHz[k];
            if (low < band.fromHz || high > band.toHz) continue;
            widest = std::max(widest, high - low);
            widestRatio = std::max(widestRatio, high / low);
        }
        EXPECT_LE(widest, (band.toHz - band.fromHz) / 64 * (1 + 1e-12)) << band.fromHz;
        EXPECT_LE(widestRatio, std::pow(band.toHz / band.fromHz, 1.0 / 64) * (1 + 1e-12)) << band.fromHz;
    }
    for (std::size_t k = 0; k < samples.frequenciesHz.size(); ++k) {
        const double hz = samples.frequenciesHz[k];
        const bool passband = hz <= 1000, stopband = hz >= 5000;
        EXPECT_TRUE(passband || stopband) << hz;
        EXPECT_EQ(samples.lowestDb[k], passband ? -9 - kMaskSlackDb : -kInfinity) << hz;
        EXPECT_EQ(samples.highestDb[k], stopband ? -46 + kMaskSlackDb : kInfinity) << hz;
    }
}

TEST(ResponseMaskTest, OverlappingBandsTakeTheStrictestLimitOfEach) {
    const ResponseMask mask{0, {{10, 30, 3}, {20, 40, 1}}, {{25, 50, 0.5}, {35, 60, 2}}};
    const MaskSamples samples = maskSamples(mask, {});
    // clang-format off
    const struct { double hz, lowest, highest; } cases[] = {
        {10, -3,         kInfinity},
        {20, -1,         kInfinity},  // both passbands: the smaller loss
        {25, -1,         -0.5},       // a passband and a stop band at once
        {40, -1,         -2},         // both stop bands: the larger attenuation
        {60, -kInfinity, -2},
    };
    // clang-format on
    for (const auto& c : cases) {
        const auto at = std::find(samples.frequenciesHz.begin(), samples.frequenciesHz.end(), c.hz);
        ASSERT_NE(at, samples.frequenciesHz.end()) << c.hz;
        const auto k = static_cast<std::size_t>(at - samples.frequenciesHz.begin());
        EXPECT_EQ(samples.lowestDb[k], c.lowest == -kInfinity ? c.lowest : c.lowest - kMaskSlackDb) << c.hz;
        EXPECT_EQ(samples.highestDb[k], c.highest == kInfinity ? c.highest : c.highest + kMaskSlackDb) << c.hz;
    }
}

TEST(ResponseMaskTest, ADesignMeetsItsOwnMaskExactlyAndNotAMicrodecibelMore) {
    const LadderCircuit circuit = butterworth();
    const double cutoff = cutoffHz(circuit);
    // Its own attenuation at 3 kHz below the DC level R / (R + Rs), half of the source's voltage.
    const double dc = directCurrentLevelDb(circuit);
    EXPECT_NEAR(dc, 20 * std::log10(0.5), 1e-14);
    const double attenuation = dc - magnitudeDbAt(circuit, 3000);
    const double loss = halfPowerLossDb();
    EXPECT_NEAR(loss, 3.0103, 1e-4);
    // clang-format off
    const struct { double passbandEnd, loss, attenuation; bool meets; const char* why; } cases[] = {
        {cutoff,              loss,        attenuation,        true,  "the design's own levels"},
        {cutoff,              loss,        attenuation - 1e-6, true,  "less attenuation asked"},
        {cutoff,              loss,        attenuation + 1e-6, false, "more attenuation than it has at 3 kHz"},
        {cutoff,              loss - 1e-6, attenuation,        false, "less loss than it has at its -3 dB frequency"},
        {cutoff * (1 + 1e-6), loss,        attenuation,        false, "a passband beyond its -3 dB frequency"},
    };
    // clang-format on
    // A grid through the limits' own frequencies: the samples on it take the grid's levels.
    const std::vector<double> grid = {1, 100, cutoff, 3000, 1e4, 1e5};
    std::vector<double> gridSquared(grid.size());
    squaredMagnitudes(circuit, grid, gridSquared.data());
    for (const auto& c : cases) {
        const ResponseMask mask{dc, {{1, c.passbandEnd, c.loss}}, {{3000, 1e5, c.attenuation}}};
        EXPECT_EQ(meetsMask(circuit, maskSamples(mask, {})), c.meets) << c.why;
        EXPECT_EQ(meetsMask(circuit, maskSamples(mask, grid), gridSquared.data()), c.meets) << c.why;
    }
    std::vector<double> louder = gridSquared;
    louder[3] *= 1.001;  // 3 kHz, where the stop band's limit is met exactly
    EXPECT_FALSE(meetsMask(circuit, maskSamples(ResponseMask{dc, {}, {{3000, 1e5, attenuation}}}, grid), louder.data()));
    // cutoffMask is that mask, from the DC level.
    EXPECT_TRUE(meetsMask(circuit, maskSamples(cutoffMask(circuit, 1, cutoff, 3000, 1e5, attenuation), {})));
    EXPECT_FALSE(meetsMask(circuit, maskSamples(cutoffMask(circuit, 1, cutoff, 3000, 1e5, attenuation + 1e-6), {})));
}

TEST(ResponseMaskTest, TheYieldIsTheShareOfTheRunsOwnCircuitsThatMeetTheMask) {
    const LadderCircuit circuit = butterworth();
    const std::vector<double> grid = logSpacedFrequencies(10, 1e5, 41);
    const double attenuation = directCurrentLevelDb(circuit) - magnitudeDbAt(circuit, 3000);
    // A passband short of the -3 dB frequency, a stop band at the nominal's own edge.
    const double dc = directCurrentLevelDb(circuit), loss = halfPowerLossDb();
    const std::optional<ResponseMask> mask = ResponseMask{dc, {{10, 950, loss}}, {{3000, 1e5, attenuation}}};
    const ToleranceResult without = toleranceAnalysis(circuit, 5, 300, 11, grid);
    const ToleranceResult with = toleranceAnalysis(circuit, 5, 300, 11, grid, mask);
    // The mask draws nothing: every figure as without it, to the bit.
    EXPECT_FALSE(without.maskYield.has_value());
    EXPECT_EQ(with.cutoffP5Hz, without.cutoffP5Hz);
    EXPECT_EQ(with.cutoffP50Hz, without.cutoffP50Hz);
    EXPECT_EQ(with.cutoffP95Hz, without.cutoffP95Hz);
    EXPECT_EQ(with.bandLowDb, without.bandLowDb);
    EXPECT_EQ(with.bandHighDb, without.bandHighDb);
    // The circuits as the generator defines them, counted here.
    SplitMix64 random(11);
    const MaskSamples samples = maskSamples(*mask, grid);
    int met = 0;
    for (int sample = 0; sample < 300; ++sample) {
        std::vector<double> values = partValues(circuit);
        for (double& value : values) value *= 1 + 0.05 * (2 * random.uniform() - 1);
        met += meetsMask(withValues(circuit, values), samples) ? 1 : 0;
    }
    ASSERT_TRUE(with.maskYield.has_value());
    EXPECT_EQ(*with.maskYield, met / 300.0);
    // The options' mask reaches the report's tolerance run, on the report's own grid.
    AnalysisOptions options;
    options.fromHz = 10;
    options.toHz = 1e5;
    options.points = 41;
    options.tolerancePercent = 5;
    options.samples = 300;
    options.seed = 11;
    options.mask = mask;
    EXPECT_EQ(analyseFilter(circuit, options).tolerance.maskYield, with.maskYield);
    // The mask is the nominal's own edge: some circuits meet it and some do not.
    EXPECT_GT(met, 30);
    EXPECT_LT(met, 270);
    // Without a spread every sample is the nominal circuit, which meets its own mask and no stricter.
    EXPECT_EQ(toleranceAnalysis(circuit, 0, 5, 1, grid, mask).maskYield, 1.0);
    const std::optional<ResponseMask> stricter = ResponseMask{dc, {{10, 950, loss}}, {{3000, 1e5, attenuation + 1e-6}}};
    EXPECT_EQ(toleranceAnalysis(circuit, 0, 5, 1, grid, stricter).maskYield, 0.0);
}

TEST(ResponseMaskTest, AMaskThatIsNoneIsTheCallersFault) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // clang-format off
    const struct { MaskBand band; bool valid; const char* why; } cases[] = {
        {{100, 100, 0},     true,  "one frequency, no loss"},
        {{0, 100, 3},       false, "from 0 Hz"},
        {{200, 100, 3},     false, "the edges the wrong way round"},
        {{100, kInfinity, 3}, false, "to infinity"},
        {{nan, 100, 3},     false, "no number"},
        {{100, 200, -1},    false, "a negative level"},
        {{100, 200, nan},   false, "a level that is no number"},
    };
    // clang-format on
    for (const auto& c : cases) {
        for (const bool pass : {true, false}) {
            AnalysisOptions options;
            options.mask = ResponseMask{0, {}, {}};
            (pass ? options.mask->passbands : options.mask->stopbands).push_back(c.band);
            if (c.valid) {
                EXPECT_NO_THROW(validateOptions(options, 1000)) << c.why;
            } else {
                EXPECT_THROW(validateOptions(options, 1000), std::invalid_argument) << c.why;
                EXPECT_THROW(maskSamples(*options.mask, {}), std::invalid_argument) << c.why;
            }
        }
    }
    AnalysisOptions options;
    options.mask = ResponseMask{nan, {}, {}};
    EXPECT_THROW(validateOptions(options, 1000), std::invalid_argument);
}

}  // namespace
}  // namespace zvenar::analysis
