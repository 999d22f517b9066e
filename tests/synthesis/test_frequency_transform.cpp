// The reactance transformations: each type's frequency mapping and its inverse, the parts each
// prototype element becomes (resonant at the band's centre), the branches of an elliptic ladder's
// arms, and the dual.
#include "synthesis/frequency_transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace zvenar::synthesis {
namespace {

using analysis::ArmPlace;
using analysis::PartJoin;
using analysis::PartKind;

const FilterBand kLowpass{FilterType::Lowpass, 1e3, 0, 0};
const FilterBand kHighpass{FilterType::Highpass, 1e3, 0, 0};
const FilterBand kBandpass{FilterType::Bandpass, 0, 7e6, 7.3e6};
const FilterBand kBandstop{FilterType::Bandstop, 0, 50, 200};

TEST(FrequencyTransform, MapsEachFrequencyToThePrototypesAndBack) {
    for (const FilterBand& band : {kLowpass, kHighpass, kBandpass, kBandstop}) {
        const double f0 = referenceHzOf(band);
        // The passband's edges map to x = 1, the geometric mean of a band's to 0 or infinity.
        if (isBandType(band.type)) {
            EXPECT_DOUBLE_EQ(f0, std::sqrt(band.lowHz * band.highHz));
            EXPECT_NEAR(prototypeFrequency(band, band.lowHz), 1, 1e-12);
            EXPECT_NEAR(prototypeFrequency(band, band.highHz), 1, 1e-12);
        } else {
            EXPECT_EQ(prototypeFrequency(band, band.cutoffHz), 1);
        }
        for (const double x : {1e-3, 0.5, 1.0, 2.0, 1e3}) {
            const std::vector<double> frequencies = frequenciesAt(band, x);
            ASSERT_EQ(frequencies.size(), isBandType(band.type) ? 2u : 1u);
            // Near a band-pass filter's centre x is a small difference of f and f0^2 / f, and a double's
            // f carries a relative error of f0 / (x B) ulps into it.
            const double cancellation = band.type == FilterType::Bandpass ? f0 / (x * (band.highHz - band.lowHz)) : 1;
            for (const double f : frequencies) {
                EXPECT_NEAR(prototypeFrequency(band, f) / x, 1, 1e-13 * (1 + cancellation)) << f;
            }
            // A band's two images lie either side of its centre, mirrored about it.
            if (frequencies.size() == 2) {
                EXPECT_LT(frequencies[0], f0);
                EXPECT_GT(frequencies[1], f0);
                EXPECT_NEAR(frequencies[0] * frequencies[1] / (f0 * f0), 1, 1e-12);
            }
        }
    }
}

PrototypeLadder twoArms() {
    // g1 = 1.5 in series, g2 = 0.5 to ground, between 1 and 2 ohms.
    PrototypeLadder ladder;
    ladder.arms = {{true, 1.5, 0}, {false, 0, 0.5}};
    ladder.loadOhms = 2;
    ladder.g = {1.5, 0.5};
    return ladder;
}

TEST(FrequencyTransform, MakesEachElementItsImage) {
    const double r = 50;
    const double w = 2 * std::numbers::pi * 1e3;
    // Low-pass: L = g R / w, C = g / (R w).
    const analysis::LadderCircuit lowpass = circuitOf(twoArms(), kLowpass, r, 50, 100);
    EXPECT_EQ(lowpass.referenceHz, 1e3);
    EXPECT_EQ(lowpass.sourceOhms, 50);
    EXPECT_EQ(lowpass.loadOhms, 100);
    EXPECT_DOUBLE_EQ(lowpass.arms[0].parts[0].value, 1.5 * r / w);
    EXPECT_DOUBLE_EQ(lowpass.arms[1].parts[0].value, 0.5 / (r * w));
    // High-pass: the series inductor a series capacitor 1 / (g R w), the shunt capacitor a shunt
    // inductor R / (g w).
    const analysis::LadderCircuit highpass = circuitOf(twoArms(), kHighpass, r, 50, 100);
    EXPECT_EQ(highpass.arms[0].parts[0].kind, PartKind::Capacitor);
    EXPECT_EQ(highpass.arms[0].parts[0].name, "C1");
    EXPECT_DOUBLE_EQ(highpass.arms[0].parts[0].value, 1 / (1.5 * r * w));
    EXPECT_EQ(highpass.arms[1].parts[0].kind, PartKind::Inductor);
    EXPECT_EQ(highpass.arms[1].parts[0].name, "L2");
    EXPECT_DOUBLE_EQ(highpass.arms[1].parts[0].value, r / (0.5 * w));
    // Band-pass: a series resonator along the line, a tank to ground, each resonant at the centre,
    // the series inductor g R / B.
    const double w0 = 2 * std::numbers::pi * referenceHzOf(kBandpass);
    const double bandwidth = 2 * std::numbers::pi * 0.3e6;
    const analysis::LadderCircuit bandpass = circuitOf(twoArms(), kBandpass, r, 50, 100);
    EXPECT_EQ(bandpass.referenceHz, referenceHzOf(kBandpass));
    const struct {
        PartJoin join;
        const char* inductor;
        const char* capacitor;
    } kBandpassArms[] = {{PartJoin::Series, "L1", "C1"}, {PartJoin::Parallel, "L2", "C2"}};
    for (std::size_t k = 0; k < 2; ++k) {
        const analysis::CircuitArm& arm = bandpass.arms[k];
        EXPECT_EQ(arm.join, kBandpassArms[k].join);
        ASSERT_EQ(arm.parts.size(), 2u);
        EXPECT_EQ(arm.parts[0].name, kBandpassArms[k].inductor);
        EXPECT_EQ(arm.parts[1].name, kBandpassArms[k].capacitor);
        EXPECT_NEAR(arm.parts[0].value * arm.parts[1].value * w0 * w0, 1, 1e-14);
    }
    EXPECT_NEAR(bandpass.arms[0].parts[0].value / (1.5 * r / bandwidth), 1, 1e-9);
    EXPECT_NEAR(bandpass.arms[1].parts[1].value / (0.5 / (r * bandwidth)), 1, 1e-9);
    // Band-stop: the other way round, a tank along the line and a resonator to ground.
    const analysis::LadderCircuit bandstop = circuitOf(twoArms(), kBandstop, r, 50, 100);
    EXPECT_EQ(bandstop.arms[0].join, PartJoin::Parallel);
    EXPECT_EQ(bandstop.arms[1].join, PartJoin::Series);
    EXPECT_EQ(bandstop.arms[1].place, ArmPlace::Shunt);
}

TEST(FrequencyTransform, KeepsTheJoinOfAnEllipticArmBetweenItsImages) {
    // A series tank and a shunt resonator: the arms of an elliptic ladder.
    PrototypeLadder ladder;
    ladder.arms = {{true, 1.059, 0.09247}, {false, 0.4, 1.2}};
    //   type       arm  join               names and branches, in order
    const struct {
        FilterBand band;
        std::size_t arm;
        PartJoin join;
        std::vector<std::string> names;
        std::vector<int> branches;
    } kCases[] = {
        {kLowpass, 0, PartJoin::Parallel, {"L1", "C1"}, {0, 0}},
        {kLowpass, 1, PartJoin::Series, {"L2", "C2"}, {0, 0}},
        {kHighpass, 0, PartJoin::Parallel, {"C1", "L1"}, {0, 0}},
        // The tank's inductor becomes a series L-C, a branch within the parallel join; its capacitor
        // a tank, whose two parts join the arm's parallel as they are.
        {kBandpass, 0, PartJoin::Parallel, {"L1a", "C1a", "L1b", "C1b"}, {1, 1, 0, 0}},
        {kBandpass, 1, PartJoin::Series, {"L2a", "C2a", "L2b", "C2b"}, {0, 0, 1, 1}},
        {kBandstop, 0, PartJoin::Parallel, {"L1a", "C1a", "L1b", "C1b"}, {0, 0, 1, 1}},
        {kBandstop, 1, PartJoin::Series, {"L2a", "C2a", "L2b", "C2b"}, {1, 1, 0, 0}},
    };
    for (const auto& expected : kCases) {
        const analysis::CircuitArm arm = circuitOf(ladder, expected.band, 50, 50, 50).arms[expected.arm];
        const std::string what = std::to_string(static_cast<int>(expected.band.type)) + " arm " +
                                 std::to_string(expected.arm + 1);
        EXPECT_EQ(arm.join, expected.join) << what;
        ASSERT_EQ(arm.parts.size(), expected.names.size()) << what;
        for (std::size_t k = 0; k < arm.parts.size(); ++k) {
            EXPECT_EQ(arm.parts[k].name, expected.names[k]) << what;
            EXPECT_EQ(arm.parts[k].branch, expected.branches[k]) << what << " " << expected.names[k];
            EXPECT_EQ(arm.parts[k].kind, expected.names[k][0] == 'L' ? PartKind::Inductor : PartKind::Capacitor);
        }
    }
}

TEST(FrequencyTransform, TheDualExchangesEveryArmAndTheLoad) {
    PrototypeLadder ladder;
    ladder.arms = {{true, 1.5, 0}, {false, 0.4, 1.2}};
    ladder.loadOhms = 4;
    const PrototypeLadder dual = dualOf(ladder);
    EXPECT_FALSE(dual.arms[0].series);
    EXPECT_EQ(dual.arms[0].capacitance, 1.5);
    EXPECT_EQ(dual.arms[0].inductance, 0);
    EXPECT_TRUE(dual.arms[1].series);
    EXPECT_EQ(dual.arms[1].inductance, 1.2);
    EXPECT_EQ(dual.arms[1].capacitance, 0.4);
    EXPECT_EQ(dual.loadOhms, 0.25);
}

}  // namespace
}  // namespace zvenar::synthesis
