// The E series against the standard: their sizes, the values that depart from the rounded formula,
// and the nearest value across decade boundaries.
#include "analysis/standard_series.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace zvenar::analysis {
namespace {

// round(10^(k/n)) in the series' significant digits, for each k whose table value differs from it.
std::vector<int> departuresFromFormula(Series series) {
    const std::span<const int> values = seriesValues(series);
    const double unit = values.front();
    std::vector<int> departures;
    for (std::size_t k = 0; k < values.size(); ++k) {
        const double formula = std::round(unit * std::pow(10.0, static_cast<double>(k) / values.size()));
        if (formula != values[k]) departures.push_back(values[k]);
    }
    return departures;
}

TEST(StandardSeriesTest, SizesNamesTolerancesAndDepartures) {
    const struct {
        Series series;
        const char* name;
        std::size_t size;
        double tolerance;
        std::vector<int> departures;
    } cases[] = {
        {Series::E6, "E6", 6, 20, {33, 47}},
        {Series::E12, "E12", 12, 10, {27, 33, 39, 47, 82}},
        {Series::E24, "E24", 24, 5, {27, 30, 33, 36, 39, 43, 47, 82}},
        {Series::E48, "E48", 48, 2, {}},
        {Series::E96, "E96", 96, 1, {}},
        {Series::E192, "E192", 192, 0.5, {920}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(seriesValues(c.series).size(), c.size) << c.name;
        EXPECT_EQ(seriesName(c.series), c.name);
        EXPECT_EQ(seriesNamed(c.name), c.series);
        EXPECT_EQ(seriesTolerancePercent(c.series), c.tolerance);
        EXPECT_EQ(departuresFromFormula(c.series), c.departures) << c.name;
        const std::span<const int> v = seriesValues(c.series);
        EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
    }
    EXPECT_EQ(seriesNamed("E7"), std::nullopt);
    EXPECT_EQ(seriesNamed("e24"), std::nullopt);
}

TEST(StandardSeriesTest, EachSmallerSeriesIsPartOfTheLargerOnes) {
    const auto contains = [](Series big, Series small) {
        const std::span<const int> b = seriesValues(big);
        for (const int v : seriesValues(small)) {
            if (std::find(b.begin(), b.end(), v) == b.end()) return false;
        }
        return true;
    };
    EXPECT_TRUE(contains(Series::E24, Series::E12));
    EXPECT_TRUE(contains(Series::E12, Series::E6));
    EXPECT_TRUE(contains(Series::E192, Series::E96));
    EXPECT_TRUE(contains(Series::E96, Series::E48));
}

TEST(StandardSeriesTest, NearestOnALogarithmicScaleAcrossDecades) {
    const struct {
        double value;
        Series series;
        double nearest;
    } cases[] = {
        {9.8, Series::E12, 10},          // up into the next decade
        {0.98, Series::E12, 1},
        {1.04, Series::E12, 1},          // down to the decade's first value
        {15.0087537800414, Series::E24, 15},
        {5.06445965303199, Series::E24, 5.1},
        {1.12685023078147, Series::E24, 1.1},
        {1.22, Series::E24, 1.2},        // 1.2 * 1.3 = 1.56 > 1.22^2: the lower one
        {1.25, Series::E24, 1.3},        // 1.25^2 = 1.5625 > 1.56, nearer 1.3 on a log scale though nearer 1.2 linearly
        {3.2, Series::E6, 3.3},
        {0.0015915963711602, Series::E12, 0.0015},
        {915, Series::E192, 920},
        {9.95, Series::E192, 10},
        {1234567, Series::E96, 1240000},
        {2.2e-9, Series::E6, 2.2e-9},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nearestStandardValue(c.value, c.series), c.nearest) << c.value << " " << seriesName(c.series);
    }
    // In another unit: the double nearest to the decimal value, not 5.1 / 10^6 rounded twice.
    EXPECT_EQ(nearestStandardValue(5.06, Series::E24, -6), 5.1e-6);
    EXPECT_EQ(nearestStandardValue(15.2, Series::E24, -3), 0.015);
}

}  // namespace
}  // namespace zvenar::analysis
