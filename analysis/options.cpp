/*
 * Fills in the options left unset and checks the outcome. validateOptions takes the range and
 * tolerance from the three resolvers, so defaults pass the same checks as given values, and it
 * throws at the first failure, so the order decides which error is reported.
 */
#include "options.h"

#include "analysis_error.h"
#include "response.h"

#include <cmath>
#include <string>

namespace zvenar::analysis {

double fromHzOf(const AnalysisOptions& options, double designHz) { return options.fromHz.value_or(designHz / 100); }

double toHzOf(const AnalysisOptions& options, double designHz) { return options.toHz.value_or(designHz * 100); }

// Presence is tested, not value, so an explicit 0 % wins over the series' tolerance.
double tolerancePercentOf(const AnalysisOptions& options) {
    if (options.tolerancePercent) return *options.tolerancePercent;
    return options.series ? seriesTolerancePercent(*options.series) : kDefaultTolerancePercent;
}

void validateOptions(const AnalysisOptions& options, double designHz) {
    const double from = fromHzOf(options, designHz);
    const double to = toHzOf(options, designHz);
    if (!(std::isfinite(from) && from > 0 && std::isfinite(to) && to > 0)) {
        throw AnalysisError(AnalysisError::Problem::RangeNotPositive);
    }
    // One given end can clash with the other's default: from 200 kHz with a 1 kHz design meets 100
    // kHz.
    if (!(from < to)) {
        throw AnalysisError(AnalysisError::Problem::RangeEmpty);
    }
    // A zero, negative or non-finite designHz gets this far only when both ends were given, and
    // then skips the ratio test.
    if (std::isfinite(designHz) && designHz > 0 && (from < designHz / kWidestRatio || to > designHz * kWidestRatio)) {
        throw AnalysisError(AnalysisError::Problem::RangeTooWide);
    }
    if (options.points < kMinPoints || options.points > kMaxPoints) {
        throw AnalysisError(AnalysisError::Problem::PointsOutOfRange);
    }
    const double tolerance = tolerancePercentOf(options);
    // Negated so that NaN, which fails both comparisons, is refused too.
    if (!(tolerance >= 0 && tolerance <= kMaxTolerancePercent)) {
        throw AnalysisError(AnalysisError::Problem::ToleranceOutOfRange, {}, OptionField::TolerancePercent);
    }
    if (options.samples < 1 || options.samples > kMaxSamples) {
        throw AnalysisError(AnalysisError::Problem::SamplesOutOfRange);
    }
    if (options.mask) checkMask(*options.mask);
}

}  // namespace zvenar::analysis
