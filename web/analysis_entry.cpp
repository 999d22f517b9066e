// The page's way into the filter's analysis (analysis/), in the manner of calculation_entry.cpp: UTF-8
// texts in with their lengths, the texts the dialog shows kept for zvenar_text(i). The figures are
// the desktop window's own (analysis/report_figures.h): the page only puts them into the window
// design's texts. In the module of the analysis and the designer (designer_entry.cpp), which the page
// loads when one of their windows first opens; the page's first results do not wait for it.
//
//   zvenar_analyse(order, frequency, length, resistance, length, mark, source, length, series, length,
//                  tolerance, length, kind, width, height)
//       Calculates the page's design from its texts as zvenar_calculate does (the page has just
//       calculated them), reads the source resistance and the tolerance in percent with the decimal
//       mark (an empty tolerance text: the series' own), analyses the circuit with the standard parts
//       of the series named ("E6" ... "E192"; none for any other text, such as «нет»), and draws the
//       plot of the kind chosen (analysis::plotKindAt: the index in the window's list) at width x
//       height pixels.
//       Returns the number of kept texts, in the order of AnalysisText, the parts' table last, four
//       texts a row (element, designed, standard, deviation in %), one row per element from the
//       source side when there is a series and none without. Keeps the report for zvenar_plot and
//       zvenar_files.
//       When the calculation, reading an option or the analysis raises, returns -1 and keeps the
//       error's class ("AnalysisError", the calculation's own; "BadOrder" for an order outside 1 to 4)
//       and its message as the error box shows it; the report kept before stays.
//   zvenar_plot(kind, width, height, mark)   (kind as for zvenar_analyse)
//       Draws the kept report again, of another kind or at another size, and keeps the texts kSvg,
//       kPlotName and kPlotDescription (returns 3); 0 when no analysis has succeeded yet.
//   zvenar_files()
//       Keeps the files of the kept report, its SPICE netlist and its response as CSV (returns 2); 0
//       when no analysis has succeeded yet. Written only when asked for, as the desktop's copy buttons
//       do: every number in them is exact, which costs more than the rest of the analysis in the page.
#include "analysis/analysis_error.h"
#include "analysis/csv.h"
#include "analysis/ladder_circuit.h"
#include "analysis/netlist.h"
#include "analysis/option_number.h"
#include "analysis/plot.h"
#include "analysis/report.h"
#include "analysis/report_figures.h"
#include "calc/errors.h"
#include "calc/ladder_design.h"
#include "calc/ladder_order.h"
#include "calc/number_text.h"
#include "kept_texts.h"
#include "plot_texts.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

namespace analysis = zvenar::analysis;

// The kept texts of a successful analysis, by index; calculation.js reads them by the same numbers.
// After the plot's three (plot_texts.h).
enum AnalysisText {
    kFrequency = zvenar::web::kPlotTexts,  // the design: its frequency in Hz and its load in ohms
    kLoad,
    kCutoff,          // the -3 dB frequency of the designed parts, Hz
    kStandardCutoff,  // that of the standard parts, Hz (empty without a series)
    kAttenuation,     // the attenuation at the entered frequency, dB (positive: the level falls)
    kTolerance,       // the tolerance in percent the spread was computed with
    kCutoffLow,       // the 5th and the 95th percentile of the -3 dB frequency, Hz
    kCutoffHigh,
    kFirstPart,  // the parts' table, four texts a row
};

// The last successful analysis, and the design it analysed, whose texts its netlist names.
struct KeptAnalysis {
    analysis::FilterReport report;
    zvenar::LadderDesign design;
};
std::optional<KeptAnalysis> kept;

std::vector<std::string> reportTexts(const analysis::FilterReport& report, char32_t mark) {
    analysis::ReportFigures figures = analysis::reportFigures(report, mark);
    std::vector<std::string> texts(kFirstPart);
    texts[kFrequency] = std::move(figures.frequency);
    texts[kLoad] = std::move(figures.load);
    texts[kCutoff] = std::move(figures.cutoff);
    texts[kStandardCutoff] = std::move(figures.standardCutoff);
    texts[kAttenuation] = std::move(figures.attenuation);
    texts[kTolerance] = std::move(figures.tolerance);
    texts[kCutoffLow] = std::move(figures.cutoffLow);
    texts[kCutoffHigh] = std::move(figures.cutoffHigh);
    for (analysis::ReportFigures::Part& part : figures.parts) {
        for (std::string* text : {&part.element, &part.designed, &part.standard, &part.deviation}) {
            texts.push_back(std::move(*text));
        }
    }
    return texts;
}

analysis::FilterReport analysed(const zvenar::LadderDesign& design, char32_t mark, std::string_view source,
                                std::optional<analysis::Series> series, std::string_view tolerance) {
    analysis::AnalysisOptions options;
    options.series = series;
    if (!tolerance.empty()) {
        options.tolerancePercent = analysis::readOptionNumber(analysis::OptionField::TolerancePercent, tolerance, mark);
    }
    const analysis::LadderCircuit circuit =
        analysis::ladderCircuitOf(design, analysis::readOptionNumber(analysis::OptionField::SourceOhms, source, mark));
    return analysis::analyseFilter(circuit, options);
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int zvenar_analyse(int order, const char* frequency, std::size_t frequencyLength,
                                        const char* resistance, std::size_t resistanceLength, std::uint32_t decimalMark,
                                        const char* source, std::size_t sourceLength, const char* series,
                                        std::size_t seriesLength, const char* tolerance, std::size_t toleranceLength,
                                        int kind, double width, double height) {
    if (!zvenar::IsLadderOrder(order)) {
        zvenar::web::keepTexts(
            {std::string(zvenar::kBadOrderClass), zvenar::withFinalFullStop(std::string(zvenar::kBadOrderMessage))});
        return -1;
    }
    try {
        zvenar::LadderDesign design =
            zvenar::CalculateLadderDesign(order, std::string_view(frequency, frequencyLength),
                                          std::string_view(resistance, resistanceLength), decimalMark);
        analysis::FilterReport report = analysed(design, decimalMark, std::string_view(source, sourceLength),
                                                 analysis::seriesNamed(std::string_view(series, seriesLength)),
                                                 std::string_view(tolerance, toleranceLength));
        std::vector<std::string> texts = reportTexts(report, decimalMark);
        zvenar::web::drawPlotInto(texts, report, kind, width, height, decimalMark);
        kept = KeptAnalysis{std::move(report), std::move(design)};
        const int count = static_cast<int>(texts.size());
        zvenar::web::keepTexts(std::move(texts));
        return count;
    } catch (const zvenar::ECalcError& error) {
        zvenar::web::keepTexts({error.className(), zvenar::withFinalFullStop(error.message())});
    } catch (const analysis::AnalysisError& error) {
        // The dialog speaks the page's language; zvenar-cli has its English.
        zvenar::web::keepTexts(
            {analysis::AnalysisError::className(), zvenar::withFinalFullStop(analysis::russianMessage(error))});
    }
    return -1;
}

EMSCRIPTEN_KEEPALIVE int zvenar_plot(int kind, double width, double height, std::uint32_t decimalMark) {
    if (!kept) return 0;
    std::vector<std::string> texts(zvenar::web::kPlotTexts);
    zvenar::web::drawPlotInto(texts, kept->report, kind, width, height, decimalMark);
    zvenar::web::keepTexts(std::move(texts));
    return zvenar::web::kPlotTexts;
}

EMSCRIPTEN_KEEPALIVE int zvenar_files() {
    if (!kept) return 0;
    const analysis::FilterReport& report = kept->report;
    const zvenar::LadderDesign& design = kept->design;
    const analysis::NetlistTitle title{design.order, design.frequencyText, design.resistanceText,
                                       report.options.series};
    zvenar::web::keepTexts(
        {analysis::spiceNetlist(report.nominal(), title), analysis::responseCsv(report.nominalResponse())});
    return 2;
}

}  // extern "C"
