#include "options.h"

#include "analysis_error.h"

#include <cmath>
#include <string>

namespace zvenar::analysis {

namespace {

// Beyond these the fourth power of a frequency in units of the cutoff leaves the range of a double.
constexpr double kWidestRatio = 1e12;

}  // namespace

double fromHzOf(const AnalysisOptions& options, double designHz) { return options.fromHz.value_or(designHz / 100); }

double toHzOf(const AnalysisOptions& options, double designHz) { return options.toHz.value_or(designHz * 100); }

double tolerancePercentOf(const AnalysisOptions& options) {
    if (options.tolerancePercent) return *options.tolerancePercent;
    return options.series ? seriesTolerancePercent(*options.series) : kDefaultTolerancePercent;
}

void validateOptions(const AnalysisOptions& options, double designHz) {
    const double from = fromHzOf(options, designHz);
    const double to = toHzOf(options, designHz);
    if (!(std::isfinite(from) && from > 0 && std::isfinite(to) && to > 0)) {
        throw AnalysisError(AnalysisError::Fault::Option, "The frequency range must be positive");
    }
    if (!(from < to)) {
        throw AnalysisError(AnalysisError::Fault::Option, "The frequency range is empty: the first frequency must be below the last");
    }
    if (std::isfinite(designHz) && designHz > 0 && (from < designHz / kWidestRatio || to > designHz * kWidestRatio)) {
        throw AnalysisError(AnalysisError::Fault::Option, "The frequency range must lie within 10^-12 to 10^12 times the cutoff frequency");
    }
    if (options.points < kMinPoints || options.points > kMaxPoints) {
        throw AnalysisError(AnalysisError::Fault::Option, "The number of points must be " + std::to_string(kMinPoints) + " to " +
                            std::to_string(kMaxPoints));
    }
    const double tolerance = tolerancePercentOf(options);
    if (!(tolerance >= 0 && tolerance <= kMaxTolerancePercent)) {
        throw AnalysisError(AnalysisError::Fault::Option, "The tolerance must be 0 to 50 %");
    }
    if (options.samples < 1 || options.samples > kMaxSamples) {
        throw AnalysisError(AnalysisError::Fault::Option, "The number of samples must be 1 to " + std::to_string(kMaxSamples));
    }
}

}  // namespace zvenar::analysis
