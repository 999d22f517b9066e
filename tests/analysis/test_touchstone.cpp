// The two-port's S-parameters against the circuit theory they come from (a first-order closed form,
// the energy a lossless ladder keeps, the ports of a reversed ladder), and the file's two forms.
#include "analysis/analysis_error.h"
#include "analysis/touchstone.h"

#include "arm_fixtures.h"
#include "ladder_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace zvenar::analysis {
namespace {

using C = std::complex<double>;

// Order-3 Butterworth at 1 kHz, g = 1, 2, 1, into 50 ohms, behind `source`.
LadderCircuit butterworth(double source) {
    const double w = 2 * std::numbers::pi * 1000, r = 50;
    return test::ladder({r / w, 2 / (r * w), r / w}, r, source, 1000);
}

// The same ladder seen from its load: the arms the other way round, the terminations swapped.
LadderCircuit reversed(LadderCircuit circuit) {
    std::reverse(circuit.arms.begin(), circuit.arms.end());
    std::swap(circuit.sourceOhms, circuit.loadOhms);
    return circuit;
}

// Lossless ladders behind a resistance, of several shapes and terminations.
std::vector<LadderCircuit> losslessLadders() {
    std::vector<LadderCircuit> ladders = {butterworth(50), butterworth(20), test::ladder({0.01, 2e-6}, 75, 300, 800)};
    for (const LadderCircuit& mixed : test::mixedLadders()) {
        if (mixed.sourceOhms > 0 && mixed.inductorQ == 0 && mixed.capacitorQ == 0) ladders.push_back(mixed);
    }
    EXPECT_GE(ladders.size(), 5u);
    return ladders;
}

const double kFrequencyRatios[] = {0.01, 0.3, 0.9, 1, 1.1, 3, 40};

TEST(TouchstoneTest, ASeriesInductorFollowsItsClosedForm) {
    // Between Rs and RL, with X = w L: S11 = (RL + jX - Rs) / (Rs + RL + jX), S22 the same with Rs and
    // RL swapped, S21 = S12 = 2 sqrt(Rs RL) / (Rs + RL + jX).
    // clang-format off
    const struct { double source, load, henries, hz; } cases[] = {
        {50, 50,  0.01,  800},
        {75, 50,  0.01,  800},
        {10, 600, 0.2,   50},
        {50, 50,  1e-6,  1e9},  // far above: nearly all reflected
    };
    // clang-format on
    for (const auto& c : cases) {
        const SParameters s = sParametersAt(test::ladder({c.henries}, c.load, c.source, 800), c.hz);
        const C jx(0, 2 * std::numbers::pi * c.hz * c.henries);
        const C e = c.source + c.load + jx;
        const C through = 2 * std::sqrt(c.source * c.load) / e;
        EXPECT_NEAR(std::abs(s.s11 - (c.load + jx - c.source) / e), 0, 1e-15) << c.source << " " << c.hz;
        EXPECT_NEAR(std::abs(s.s22 - (c.source + jx - c.load) / e), 0, 1e-15) << c.source << " " << c.hz;
        EXPECT_NEAR(std::abs(s.s21 - through), 0, 1e-15) << c.source << " " << c.hz;
        EXPECT_NEAR(std::abs(s.s12 - through), 0, 1e-15) << c.source << " " << c.hz;
    }
}

TEST(TouchstoneTest, ALosslessLadderReflectsWhatItDoesNotPass) {
    for (const LadderCircuit& circuit : losslessLadders()) {
        for (const double ratio : kFrequencyRatios) {
            const SParameters s = sParametersAt(circuit, ratio * circuit.referenceHz);
            const std::string where = std::to_string(circuit.arms.size()) + " arms, " + std::to_string(ratio);
            EXPECT_NEAR(std::norm(s.s11) + std::norm(s.s21), 1, 1e-13) << where;
            EXPECT_NEAR(std::norm(s.s22) + std::norm(s.s12), 1, 1e-13) << where;
            EXPECT_NEAR(std::abs(s.s11), std::abs(s.s22), 1e-13) << where;
        }
    }
    // Parts of finite Q take power: less is reflected and passed than comes in.
    for (const LadderCircuit& mixed : test::mixedLadders()) {
        if (mixed.sourceOhms == 0 || (mixed.inductorQ == 0 && mixed.capacitorQ == 0)) continue;
        const SParameters s = sParametersAt(mixed, mixed.referenceHz);
        EXPECT_LT(std::norm(s.s11) + std::norm(s.s21), 1 - 1e-4);
    }
}

TEST(TouchstoneTest, TheReversedLadderSwapsItsPorts) {
    for (const LadderCircuit& circuit : losslessLadders()) {
        const LadderCircuit other = reversed(circuit);
        for (const double ratio : kFrequencyRatios) {
            const double hz = ratio * circuit.referenceHz;
            const SParameters s = sParametersAt(circuit, hz), t = sParametersAt(other, hz);
            const std::string where = std::to_string(circuit.arms.size()) + " arms, " + std::to_string(ratio);
            EXPECT_NEAR(std::abs(t.s11 - s.s22), 0, 1e-13) << where;
            EXPECT_NEAR(std::abs(t.s22 - s.s11), 0, 1e-13) << where;
            // Reciprocity: what passes one way passes the other, so S12 is the reversed ladder's S21.
            EXPECT_NEAR(std::abs(t.s21 - s.s12), 0, 1e-13) << where;
            EXPECT_EQ(s.s12, s.s21) << where;
        }
    }
}

TEST(TouchstoneTest, TheFileIsVersion11BetweenEqualReferencesAnd20BetweenOthers) {
    const std::vector<double> hz = {100, 1000};
    // clang-format off
    const struct { double source; std::vector<std::string> head; bool ends; } cases[] = {
        {50, {"# Hz S RI R 50"}, false},
        {12.5, {"[Version] 2.0", "# Hz S RI R 12.5", "[Number of Ports] 2", "[Two-Port Data Order] 21_12",
                "[Number of Frequencies] 2", "[Reference] 12.5 50", "[Network Data]"}, true},
    };
    // clang-format on
    for (const auto& c : cases) {
        const std::string file = touchstoneFile(butterworth(c.source), hz, "a\tb\xC3\xA9 c");
        ASSERT_TRUE(file.ends_with('\n'));
        std::vector<std::string> lines, keywords;
        for (std::size_t start = 0, end; start < file.size(); start = end + 1) {
            end = file.find('\n', start);
            lines.push_back(file.substr(start, end - start));
        }
        EXPECT_EQ(lines.front(), "! a?b?? c") << "printable ASCII only";
        for (const std::string& line : lines) {
            EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](char k) { return k >= 0x20 && k <= 0x7E; })) << line;
            if (!line.starts_with('!') && !std::isdigit(static_cast<unsigned char>(line[0]))) keywords.push_back(line);
        }
        std::vector<std::string> expected = c.head;
        if (c.ends) expected.push_back("[End]");
        EXPECT_EQ(keywords, expected) << c.source;
        // Two data lines, each a frequency and four pairs, the frequency as given.
        const auto data = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return std::count(line.begin(), line.end(), ' ') == 8 && !line.starts_with('!');
        });
        EXPECT_EQ(data, 2) << file;
        EXPECT_NE(file.find("\n1000 "), std::string::npos) << file;
    }
}

TEST(TouchstoneTest, BehindAnIdealSourcePortOneHasNoReference) {
    const LadderCircuit circuit = butterworth(0);
    for (const bool file : {false, true}) {
        try {
            if (file) {
                touchstoneFile(circuit, {1000}, "");
            } else {
                sParametersAt(circuit, 1000);
            }
            ADD_FAILURE() << "no error";
        } catch (const AnalysisError& error) {
            EXPECT_EQ(error.problem(), AnalysisError::Problem::NoPortReference);
            EXPECT_EQ(error.fault(), AnalysisError::Fault::Circuit);
            EXPECT_NE(std::string(error.what()).find("ideal source"), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace zvenar::analysis
