// The analysis's options, their defaults and their limits, checked in one place for every caller.
#pragma once

#include "standard_series.h"
#include "tolerance.h"

#include <cstdint>
#include <optional>

namespace zvenar::analysis {

inline constexpr int kDefaultPoints = 201;
inline constexpr int kMinPoints = 2;
inline constexpr int kMaxPoints = 10'000;
inline constexpr int kDefaultSamples = 1'000;
inline constexpr int kMaxSamples = 100'000;
inline constexpr double kMaxTolerancePercent = 50;
// The tolerance without a series.
inline constexpr double kDefaultTolerancePercent = 5;

struct AnalysisOptions {
    std::optional<double> fromHz;  // default: the design frequency / 100
    std::optional<double> toHz;    // default: the design frequency * 100
    int points = kDefaultPoints;
    std::optional<Series> series;  // the standard parts, if any
    std::optional<double> tolerancePercent;  // default: the series' own, or kDefaultTolerancePercent
    int samples = kDefaultSamples;
    std::uint64_t seed = kDefaultSeed;
    // The tolerance's mask, if any: its yield is the share of the samples that meet it.
    std::optional<ResponseMask> mask;
};

// AnalysisError with a message naming the option when one is out of its range:
//   "The frequency range must be positive" (from or to not positive or not finite),
//   "The frequency range is empty: the first frequency must be below the last" (from >= to),
//   "The frequency range must lie within 10^-12 to 10^12 times the cutoff frequency",
//   "The number of points must be 2 to 10000", "The tolerance must be 0 to 50 %",
//   "The number of samples must be 1 to 100000". (The source resistance is the circuit's.)
// A mask that is none is the caller's fault, not the user's: std::invalid_argument (checkMask).
// designHz is the design's frequency, for the defaults and the range check.
void validateOptions(const AnalysisOptions& options, double designHz);

double fromHzOf(const AnalysisOptions& options, double designHz);
double toHzOf(const AnalysisOptions& options, double designHz);
double tolerancePercentOf(const AnalysisOptions& options);

}  // namespace zvenar::analysis
