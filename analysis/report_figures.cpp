#include "report_figures.h"

#include "number_format.h"
#include "response.h"

#include <algorithm>
#include <optional>
#include <string>

namespace zvenar::analysis {

namespace {

constexpr int kDigits = 6;
constexpr int kLevelDigits = 4;
constexpr int kDeviationDigits = 3;
// The mask yield in per cent: a tenth of one ("93,4") is one circuit of the default run's 1000.
constexpr int kYieldDigits = 3;

}  // namespace

ReportFigures reportFigures(const FilterReport& report, char32_t decimalMark) {
    const auto figure = [decimalMark](double value, int digits = kDigits) {
        return significantText(value, digits, decimalMark);
    };
    const auto frequency = [decimalMark](double hz) { return frequencyText(hz, kDigits, decimalMark); };
    ReportFigures figures;
    figures.frequency = frequency(report.designed.referenceHz);
    figures.load = figure(report.designed.loadOhms);
    // A dash where the -3 dB point lies out of reach (a source far above the load).
    const auto cutoff = [&frequency](const std::optional<double>& hz) {
        return hz ? frequency(*hz) : std::string("—");
    };
    figures.cutoff = cutoff(report.designedCutoffHz);
    if (report.standard) figures.standardCutoff = cutoff(report.standardCutoffHz);
    // + 0.0: a level of exactly 0 dB is an attenuation of 0, not of -0. A zero of transmission at
    // the design's frequency itself (a band-stop's centre) attenuates without bound.
    figures.attenuation = report.magnitudeAtDesignDb <= kZeroDb ? std::string("∞")
                                                                : figure(-report.magnitudeAtDesignDb + 0.0, kLevelDigits);
    figures.tolerance = figure(report.tolerancePercent);
    const bool spread = report.tolerance.cutoffSamples > 0;
    figures.cutoffLow = spread ? frequency(report.tolerance.cutoffP5Hz) : "—";
    figures.cutoffHigh = spread ? frequency(report.tolerance.cutoffP95Hz) : "—";
    if (report.tolerance.maskYield) {
        // Never "100" while a circuit failed, nor "0" while one passed: the extremes say all or none.
        const double percent = *report.tolerance.maskYield * 100;
        figures.maskYield = figure(std::clamp(percent, percent > 0 ? 0.1 : 0.0, percent < 100 ? 99.9 : 100.0),
                                   kYieldDigits);
    }
    for (const PartRow& row : report.parts) {
        const std::string deviation = figure(row.deviationPercent, kDeviationDigits);
        figures.parts.push_back({row.name, row.designedText, figure(row.standard),
                                 row.deviationPercent > 0 ? "+" + deviation : deviation});
    }
    return figures;
}

}  // namespace zvenar::analysis
