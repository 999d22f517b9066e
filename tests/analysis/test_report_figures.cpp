// The figures the window's labels and the page's dialog show: every frequency with the prefix that
// keeps its number readable, from a design of a millihertz to one of a terahertz, and the mask yield.
#include "analysis/report_figures.h"
#include "ladder_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

namespace zvenar::analysis {
namespace {

std::string unitOf(const std::string& figure) { return figure.substr(figure.rfind(' ') + 1); }
long digitsOf(const std::string& figure) {
    return std::count_if(figure.begin(), figure.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

TEST(ReportFiguresTest, FrequenciesCarryTheirPrefix) {
    const struct {
        const char* hz;
        const char* frequency;
        const char* cutoff;
    } cases[] = {
        {"0.001", "1 мГц", "0,801999 мГц"},
        {"1000", "1 кГц", "801,999 Гц"},
        {"1e12", "1 ТГц", "801,999 ГГц"},
    };
    for (const auto& c : cases) {
        AnalysisOptions options;
        options.series = Series::E24;
        options.samples = 50;
        const ReportFigures figures = reportFigures(analyseFilter(test::designedLadder(4, c.hz, "50"), options), U',');
        EXPECT_EQ(figures.frequency, c.frequency);
        EXPECT_EQ(figures.cutoff, c.cutoff);
        EXPECT_EQ(figures.load, "50");
        // Within a few per cent of the designed cutoff: the same prefix, and to 6 digits as it is
        // (fewer only where the last ones are zeros).
        for (const std::string& near : {figures.standardCutoff, figures.cutoffLow, figures.cutoffHigh}) {
            EXPECT_EQ(unitOf(near), unitOf(c.cutoff)) << near;
            EXPECT_GE(digitsOf(near), 5) << near;
        }
    }
}

TEST(ReportFiguresTest, MaskYieldInPerCentToThreeDigits) {
    const struct {
        std::optional<double> yield;
        char32_t mark;
        const char* text;
    } cases[] = {
        {0.934, U',', "93,4"}, {0.93449, U'.', "93.4"}, {1, U',', "100"}, {0, U',', "0"}, {std::nullopt, U',', ""},
        // 1999 of 2000 is not all, 1 of 2000 not none.
        {0.9995, U',', "99,9"}, {0.0005, U',', "0,1"},
    };
    AnalysisOptions options;
    options.samples = 50;
    FilterReport report = analyseFilter(test::designedLadder(4, "1000", "50"), options);
    for (const auto& c : cases) {
        report.tolerance.maskYield = c.yield;
        EXPECT_EQ(reportFigures(report, c.mark).maskYield, c.text) << c.text;
    }
}

}  // namespace
}  // namespace zvenar::analysis
