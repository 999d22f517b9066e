// Every option's limits, and the defaults that fill the ones not given.
#include "analysis/analysis_error.h"
#include "analysis/options.h"
#include "analysis/report.h"

#include "ladder_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace zvenar::analysis {
namespace {

// Each row spoils the defaults in one respect, checked against a 1000 Hz cutoff. "Too wide"
// therefore sets 1e16 Hz, past the upper limit of 1000 * 10^12 = 1e15 Hz.
TEST(OptionsTest, EachBadOptionRaisesItsOwnMessage) {
    const struct {
        const char* what;
        std::function<void(AnalysisOptions&)> set;
        const char* message;
    } cases[] = {
        {"from zero", [](auto& o) { o.fromHz = 0; }, "The frequency range must be positive"},
        {"to negative", [](auto& o) { o.toHz = -5; }, "The frequency range must be positive"},
        {"to infinite", [](auto& o) { o.toHz = INFINITY; }, "The frequency range must be positive"},
        {"from NaN", [](auto& o) { o.fromHz = NAN; }, "The frequency range must be positive"},
        {"empty", [](auto& o) { o.fromHz = 500; o.toHz = 500; },
         "The frequency range is empty: the first frequency must be below the last"},
        {"reversed", [](auto& o) { o.fromHz = 5000; o.toHz = 50; },
         "The frequency range is empty: the first frequency must be below the last"},
        {"too wide", [](auto& o) { o.toHz = 1e16; },
         "The frequency range must lie within 10^-12 to 10^12 times the cutoff frequency"},
        {"one point", [](auto& o) { o.points = 1; }, "The number of points must be 2 to 10000"},
        {"too many points", [](auto& o) { o.points = 10001; }, "The number of points must be 2 to 10000"},
        {"negative tolerance", [](auto& o) { o.tolerancePercent = -0.1; }, "The tolerance must be 0 to 50 %"},
        {"tolerance over 50", [](auto& o) { o.tolerancePercent = 50.5; }, "The tolerance must be 0 to 50 %"},
        {"no samples", [](auto& o) { o.samples = 0; }, "The number of samples must be 1 to 100000"},
        {"too many samples", [](auto& o) { o.samples = 100001; }, "The number of samples must be 1 to 100000"},
    };
    for (const auto& c : cases) {
        // Fresh options for each row, so that one bad setting cannot raise the message expected of
        // the next.
        AnalysisOptions options;
        c.set(options);
        try {
            validateOptions(options, 1000);
            // Reached only when validateOptions returns without throwing. The failure is not
            // fatal, so the remaining rows still run.
            ADD_FAILURE() << c.what;
        } catch (const AnalysisError& error) {
            // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
            EXPECT_STREQ(error.what(), c.message) << c.what;
        }
    }
}

TEST(OptionsTest, LimitsThemselvesAreAccepted) {
    AnalysisOptions options;
    options.points = 2;
    options.tolerancePercent = 50;
    options.samples = 1;
    // Both ends sit exactly on the limits for 1000 Hz: 1000 * 10^-12 and 1000 * 10^12. They stay
    // set for the second check, which swaps the other options to their opposite limits.
    options.fromHz = 1e-9;
    options.toHz = 1e15;
    EXPECT_NO_THROW(validateOptions(options, 1000));
    options.points = 10000;
    options.tolerancePercent = 0;
    options.samples = 100000;
    EXPECT_NO_THROW(validateOptions(options, 1000));
}

// An unset range spans a hundredth to a hundred times the cutoff. For the tolerance a given value
// wins, then the series' own, then 5 %.
TEST(OptionsTest, DefaultsComeFromTheDesignAndTheSeries) {
    AnalysisOptions options;
    EXPECT_EQ(fromHzOf(options, 1000), 10);
    EXPECT_EQ(toHzOf(options, 1000), 100000);
    EXPECT_EQ(tolerancePercentOf(options), 5);
    options.series = Series::E12;
    EXPECT_EQ(tolerancePercentOf(options), 10);
    // The series is still E12 here, so a result of 1 shows that the given value overrides its 10
    // %.
    options.tolerancePercent = 1;
    EXPECT_EQ(tolerancePercentOf(options), 1);
}

TEST(OptionsTest, TheReportChecksItsOptionsBeforeAnything) {
    AnalysisOptions options;
    options.points = 0;
    // The ladder itself is a valid design, so the zero point count is what must raise the error.
    EXPECT_THROW(analyseFilter(test::designedLadder(2, "1000", "50"), options), AnalysisError);
}

TEST(ReportTest, StandardPartsReplaceTheDesignedOnes) {
    AnalysisOptions options;
    options.series = Series::E24;
    const FilterReport r = analyseFilter(test::designedLadder(4, "1000", "50"), options);
    ASSERT_EQ(r.parts.size(), 4u);
    const char* names[] = {"L1", "C1", "L2", "C2"};
    // In the units the report displays: C1 is 5.1 here but 5.1e-6 farads in the circuit checked
    // below.
    const double standard[] = {15, 5.1, 7.5, 1.1};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(r.parts[k].name, names[k]);
        EXPECT_EQ(r.parts[k].standard, standard[k]);
        // The deviation is relative to the designed value: for L1, (15 / 15.00875 - 1) * 100 is
        // about -0.058 %.
        EXPECT_NEAR(r.parts[k].deviationPercent, (standard[k] / r.parts[k].designed - 1) * 100, 1e-12);
    }
    EXPECT_EQ(r.parts[0].designedText, "15.0087537800414");
    // Fatal on failure, because the lines below dereference the optional.
    ASSERT_TRUE(r.standard.has_value());
    EXPECT_EQ(partValues(*r.standard)[1], 5.1e-6);
    // Compares addresses: nominal() must refer to the report's own standard circuit, not to an
    // equal copy or the designed one.
    EXPECT_EQ(&r.nominal(), &*r.standard);
    ASSERT_TRUE(r.standardCutoffHz);
    EXPECT_NEAR(*r.standardCutoffHz, 803.02, 0.01);
    EXPECT_EQ(r.tolerancePercent, 5);
    // The band needs one value per frequency, so both lengths follow the default point count.
    EXPECT_EQ(r.tolerance.bandLowDb.size(), 201u);
    EXPECT_EQ(r.frequenciesHz.size(), 201u);
}

}  // namespace
}  // namespace zvenar::analysis
