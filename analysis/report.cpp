#include "report.h"

#include "analysis_error.h"
#include "report_figures.h"
#include "standard_series.h"

#include <utility>

namespace zvenar::analysis {

std::vector<PartRow> standardParts(const Design& design, Series series) {
    std::vector<PartRow> rows;
    for (const Element element : elementsFromSource(design.order)) {
        const auto k = static_cast<std::size_t>(element);
        PartRow row;
        row.element = element;
        row.designedText = design.texts[k];
        row.designed = design.elements[k];
        checkElementValue(element, row.designed, design.frequencyHz, design.loadOhms);
        row.standard = nearestStandardValue(row.designed, series);
        row.deviationPercent = deviationPercent(row.designed, row.standard);
        rows.push_back(std::move(row));
    }
    return rows;
}

FilterReport analyseFilter(const Design& design, const AnalysisOptions& options, bool withTolerance) {
    validateOptions(options, design.frequencyHz);
    FilterReport report;
    report.design = design;
    report.options = options;
    report.fromHz = fromHzOf(options, design.frequencyHz);
    report.toHz = toHzOf(options, design.frequencyHz);
    report.tolerancePercent = tolerancePercentOf(options);

    report.designed = circuitOf(design, options.sourceOhms);
    report.frequenciesHz = logSpacedFrequencies(report.fromHz, report.toHz, options.points);
    report.designedResponse = response(report.designed, report.frequenciesHz);
    report.designedCutoffHz = cutoffHzWithinRange(report.designed);
    report.magnitudeAtDesignDb = magnitudeDbAt(report.designed, design.frequencyHz);

    if (options.series) {
        report.parts = standardParts(design, *options.series);
        std::array<double, 4> values{};
        for (const PartRow& row : report.parts) {
            // The same standard value in henries or farads, as near that decimal value as a double gets.
            values[static_cast<std::size_t>(row.element)] =
                nearestStandardValue(row.designed, *options.series, isInductor(row.element) ? -3 : -6);
        }
        report.standard = withValues(report.designed, values);
        report.standardResponse = response(*report.standard, report.frequenciesHz);
        report.standardCutoffHz = cutoffHzWithinRange(*report.standard);
    }
    if (withTolerance) {
        report.tolerance = toleranceAnalysis(report.nominal(), report.tolerancePercent, options.samples, options.seed,
                                             report.frequenciesHz);
    }
    return report;
}

}  // namespace zvenar::analysis
