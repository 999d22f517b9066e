#include "standard_series.h"

#include "analysis_error.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace zvenar::analysis {

namespace {

// IEC 60063's values, typed once: E24 for the two-digit series and E192 for the three-digit ones,
// each of the others being every second (E12, E96) or fourth (E6, E48) value of these. They depart
// from the rounded 10^(k/n) where the standard keeps older values (E24: 2.7 to 4.7 and 8.2; E192: 9.20).
constexpr std::array<int, 24> kE24 = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                      33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};

constexpr std::array<int, 192> kE192 = {
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120, 121, 123, 124, 126,
    127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152, 154, 156, 158, 160,
    162, 164, 165, 167, 169, 172, 174, 176, 178, 180, 182, 184, 187, 189, 191, 193, 196, 198, 200, 203,
    205, 208, 210, 213, 215, 218, 221, 223, 226, 229, 232, 234, 237, 240, 243, 246, 249, 252, 255, 258,
    261, 264, 267, 271, 274, 277, 280, 284, 287, 291, 294, 298, 301, 305, 309, 312, 316, 320, 324, 328,
    332, 336, 340, 344, 348, 352, 357, 361, 365, 370, 374, 379, 383, 388, 392, 397, 402, 407, 412, 417,
    422, 427, 432, 437, 442, 448, 453, 459, 464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530,
    536, 542, 549, 556, 562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673,
    681, 690, 698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816, 825, 835, 845, 856,
    866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988};

template <std::size_t N, std::size_t Step>
constexpr std::array<int, N / Step> everyNth(const std::array<int, N>& values) {
    std::array<int, N / Step> taken{};
    for (std::size_t k = 0; k < taken.size(); ++k) taken[k] = values[k * Step];
    return taken;
}

constexpr auto kE6 = everyNth<24, 4>(kE24);
constexpr auto kE12 = everyNth<24, 2>(kE24);
constexpr auto kE48 = everyNth<192, 4>(kE192);
constexpr auto kE96 = everyNth<192, 2>(kE192);

// 10^e as the double nearest to it for the exponents where both factors are exact (|e| <= 22), and
// as near as the C library gets it beyond.
double powerOfTen(int exponent) {
    static constexpr double exact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (exponent >= 0 && exponent <= 22) return exact[exponent];
    return std::pow(10.0, exponent);
}

// digits * 10^exponent, rounded once where it can be.
double scaled(int digits, int exponent) {
    if (exponent < 0 && exponent >= -22) return digits / powerOfTen(-exponent);
    return digits * powerOfTen(exponent);
}

}  // namespace

std::string_view seriesName(Series series) {
    static constexpr std::string_view names[] = {"E6", "E12", "E24", "E48", "E96", "E192"};
    return names[static_cast<int>(series)];
}

std::optional<Series> seriesNamed(std::string_view name) {
    for (const Series series : kAllSeries) {
        if (seriesName(series) == name) return series;
    }
    return std::nullopt;
}

double seriesTolerancePercent(Series series) {
    static constexpr double tolerances[] = {20, 10, 5, 2, 1, 0.5};
    return tolerances[static_cast<int>(series)];
}

std::span<const int> seriesValues(Series series) {
    switch (series) {
        case Series::E6: return kE6;
        case Series::E12: return kE12;
        case Series::E24: return kE24;
        case Series::E48: return kE48;
        case Series::E96: return kE96;
        case Series::E192: return kE192;
    }
    return {};
}

double nearestStandardValue(double value, Series series, int scaleExponent) {
    if (!(value >= 1e-290 && value <= 1e290)) {
        throw AnalysisError(AnalysisError::Problem::OutOfStandardRange);
    }
    const std::span<const int> values = seriesValues(series);
    const int unit = values.front();  // 10 or 100: the decade's first value
    const int digitsBelowPoint = unit == 10 ? 1 : 2;
    // The decade: 10^e <= value < 10^(e + 1), log10's guess corrected by exact comparisons.
    int exponent = static_cast<int>(std::floor(std::log10(value)));
    while (value < powerOfTen(exponent)) --exponent;
    while (value >= powerOfTen(exponent + 1)) ++exponent;
    // The mantissa in units of the last significant digit: value / 10^(e - digitsBelowPoint).
    const double mantissa = value / powerOfTen(exponent) * unit;
    // The neighbours below and above, the one above being the next decade's first value.
    const auto above = std::max(std::upper_bound(values.begin(), values.end(), mantissa), values.begin() + 1);
    const int lower = *(above - 1);
    const int upper = above == values.end() ? unit * 10 : *above;
    // Nearest on a logarithmic scale: the lower one when mantissa / lower <= upper / mantissa.
    const int nearest = mantissa * mantissa <= static_cast<double>(lower) * upper ? lower : upper;
    return scaled(nearest, exponent - digitsBelowPoint + scaleExponent);
}

}  // namespace zvenar::analysis
