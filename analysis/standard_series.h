// The standard series of preferred values E6 to E192 (IEC 60063), and the nearest standard value.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace zvenar::analysis {

enum class Series { E6, E12, E24, E48, E96, E192 };

inline constexpr Series kAllSeries[] = {Series::E6, Series::E12, Series::E24, Series::E48, Series::E96, Series::E192};

// "E6" ... "E192".
std::string_view seriesName(Series series);
// The series of that name, exactly as seriesName writes it.
std::optional<Series> seriesNamed(std::string_view name);
// The tolerance the series is made for, in percent: E6 20, E12 10, E24 5, E48 2, E96 1, E192 0.5.
double seriesTolerancePercent(Series series);
// The values of one decade as integers of the series' significant digits: E6 to E24 two digits
// (10, 15, 22, ...), E48 to E192 three (100, 105, ...).
std::span<const int> seriesValues(Series series);

// The standard value nearest to a positive, finite value on a logarithmic scale, across decade
// boundaries (9.8 gives 10 in E12); ties go to the lower value. The result, times 10^scaleExponent
// (a change of unit: -3 from millihenries to henries), is the double nearest to that decimal value
// (0.0015, not 0.0015000000000000002).
double nearestStandardValue(double value, Series series, int scaleExponent = 0);

}  // namespace zvenar::analysis
