/*
 * Builds the whole report from one circuit and its options. The options are checked first, then
 * the frequency grid is fixed and the designed circuit evaluated on it. With a series, each part
 * is replaced by its nearest standard value and the rebuilt circuit evaluated on the same grid.
 */
#include "report.h"

#include "standard_series.h"

#include <utility>

namespace zvenar::analysis {

// Negative when the standard part is smaller: 5 designed and 4.7 standard give -6. `designed` must
// not be 0, as it is the divisor.
double deviationPercent(double designed, double standard) { return (standard - designed) / designed * 100; }

std::vector<PartRow> standardParts(const LadderCircuit& circuit, Series series) {
    std::vector<PartRow> rows;
    for (const CircuitArm& arm : circuit.arms) {
        for (const CircuitPart& part : arm.parts) {
            const double standard = nearestStandardValue(part.designedValue, series);
            rows.push_back({part.name, part.kind, part.designedText, part.designedValue, standard,
                            deviationPercent(part.designedValue, standard)});
        }
    }
    return rows;
}

FilterReport analyseFilter(const LadderCircuit& designed, const AnalysisOptions& options, bool withTolerance) {
    const double designHz = designed.referenceHz;
    validateOptions(options, designHz);
    FilterReport report;
    report.options = options;
    report.fromHz = fromHzOf(options, designHz);
    report.toHz = toHzOf(options, designHz);
    report.tolerancePercent = tolerancePercentOf(options);

    report.designed = designed;
    report.frequenciesHz = logSpacedFrequencies(report.fromHz, report.toHz, options.points);
    report.designedResponse = response(report.designed, report.frequenciesHz);
    report.designedCutoffHz = cutoffHzWithinRange(report.designed);
    report.magnitudeAtDesignDb = magnitudeDbAt(report.designed, designHz);

    if (options.series) {
        report.parts = standardParts(designed, *options.series);
        std::vector<double> values;
        for (const PartRow& row : report.parts) {
            // The same standard value in henries or farads, as near that decimal value as a double gets.
            values.push_back(
                nearestStandardValue(row.designed, *options.series, row.kind == PartKind::Inductor ? -3 : -6));
        }
        // The values carry no names: only their order, arm by arm as standardParts walks the
        // circuit, ties each to its part.
        report.standard = withValues(designed, values);
        report.standardResponse = response(*report.standard, report.frequenciesHz);
        report.standardCutoffHz = cutoffHzWithinRange(*report.standard);
    }
    // Must stay last: the run varies the parts of nominal(), which is still the designed circuit
    // until `standard` is set.
    if (withTolerance) report.tolerance = toleranceOf(report);
    return report;
}

ToleranceResult toleranceOf(const FilterReport& report) {
    return toleranceAnalysis(report.nominal(), report.tolerancePercent, report.options.samples, report.options.seed,
                             report.frequenciesHz, report.options.mask);
}

}  // namespace zvenar::analysis
