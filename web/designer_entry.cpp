// The page's way into the designer (synthesis/), the dialog «Синтез фильтра» in the module of its own
// that the page loads when the dialog first opens. The form is given field by field and then
// designed, as the desktop window reads its fields; texts go in as UTF-8 with their lengths and come
// back kept for zvenar_text(i) (kept_texts.h). The figures are the window's own
// (synthesis/design_figures.h): the page only puts them into the window design's texts.
//
//   zvenar_form_text(field, text, length)
//       One text of the form: field 0 to 10 the DesignField of that number (the order ... the
//       capacitors' Q), 11 the tolerance in %, 12 the series' name as its list shows it ("E24"; none
//       for any other text, such as «нет»).
//   zvenar_form_choices(approximation, type, findOrder, first, equalTerminations)
//       The choices, each an index in its list of the window design (kApproximationChoices ...;
//       an index out of the list is its first) or 0 and 1 for a check box.
//   zvenar_form_applies()
//       Which fields the form reads now: bit n for the DesignField n (fieldApplies), bit 11 for
//       «Равные нагрузки» (equalTerminationsApply). The page shows those and hides the rest.
//   zvenar_form_design(mark, kind, width, height)
//       Designs the form with the decimal mark, analyses it with the series (the tolerance's band
//       and yield follow, from zvenar_form_band), draws its plot of the kind chosen
//       (analysis::plotKindAt) at width x height pixels and its schematic, keeps the design and its
//       report, and returns the number of kept texts, in the order of DesignText, four texts an
//       element (name, value, standard value, deviation in %) from the source last. When the form
//       does not design or analyse, returns -1 and keeps the error's class and its message as the
//       error box shows it; the design kept before stays.
//   zvenar_form_analyse(mark, kind, width, height, seriesTolerance)
//       The kept design analysed again with the form's series and tolerance, as the window does when
//       they change after a design, with the texts of zvenar_form_design; 0 before any design. With
//       seriesTolerance the tolerance is the series' own (or the default without one), as a change
//       of the series makes it, and kTolerance is the text the field is to show.
//   zvenar_form_band(mark, seriesTolerance)
//       The tolerance run of the form's design with its series and tolerance (seriesTolerance as
//       before), which takes a thousand times the design's time and so runs in a worker of its own:
//       returns the number of its numbers (ToleranceNumber), which zvenar_band_numbers() points
//       to, or -1 when the form does not design. Keeps no design.
//   zvenar_form_take_band(numbers, count, mark, kind, width, height)
//       The kept design's report takes a tolerance run's numbers (of the same design, from the
//       worker), and its texts are kept again as zvenar_form_design keeps them; 0 before any design
//       or for numbers of another grid.
//   zvenar_form_plot(kind, width, height, mark)
//       Draws the kept report's plot again, of another kind or at another size: kSvg, kPlotName and
//       kPlotDescription (returns 3); 0 before any design.
//   zvenar_form_link(kind)
//       Keeps the address fragment of a link to the kept design, its options and the plot of that
//       kind (designer_link.h), without "#"; 0 before any design.
//   zvenar_form_file(file)
//       Keeps one file of the kept report, written now: 0 its SPICE netlist, 1 its response as CSV,
//       2 its S-parameters as Touchstone; returns 1, or -1 with the error's class and message (no
//       S-parameters behind an ideal source), or 0 before any design.
//   zvenar_read_form_link(fragment, length)
//       For a link (designer_link.h), keeps its texts in the order of LinkText and returns their
//       number; for anything else returns 0 and keeps nothing.
#include "analysis/analysis_error.h"
#include "analysis/csv.h"
#include "analysis/option_number.h"
#include "analysis/plot.h"
#include "analysis/schematic.h"
#include "analysis/standard_series.h"
#include "calc/errors.h"
#include "designer_link.h"
#include "kept_texts.h"
#include "plot_texts.h"
#include "synthesis/design_error.h"
#include "synthesis/design_figures.h"
#include "synthesis/design_form.h"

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
namespace synthesis = zvenar::synthesis;

// The kept texts of a design, by index; designer.js reads them by the same numbers.
// After the plot's three (plot_texts.h).
enum DesignText {
    kSchematicSvg = zvenar::web::kPlotTexts,  // the schematic at its natural size, as the plot is
    kSchematicName,
    kSchematicDescription,
    kOrder,  // the figures (DesignFigures)
    kStopband,
    kDeviation,
    kTolerance,
    kMaskYield,
    kFirstElement,  // four texts an element
};

// The kept texts of a link read, by index.
enum LinkText {
    kApproximationChoice,  // indices in the window design's lists, as decimal digits
    kTypeChoice,
    kFindOrder,  // "1" or "0"
    kFirstChoice,
    kEqualTerminations,
    kPlotChoice,
    kSeriesName,  // "E24", empty for none
    kToleranceText,
    kFirstField,  // the texts of the DesignFields, empty for one the link does not give
};

// A tolerance run as numbers, by index, as the worker hands it to the page.
enum ToleranceNumber {
    kSamples,
    kCutoffSamples,
    kCutoffP5,
    kCutoffP50,
    kCutoffP95,
    kHasMaskYield,  // 1 or 0
    kMaskYieldShare,
    kBandPoints,  // n, then n levels of the band's low edge and n of its high edge, in dB
    kFirstBandLevel,
};

std::vector<double> numbersOf(const analysis::ToleranceResult& run) {
    std::vector<double> numbers(kFirstBandLevel);
    numbers[kSamples] = run.samples;
    numbers[kCutoffSamples] = run.cutoffSamples;
    numbers[kCutoffP5] = run.cutoffP5Hz;
    numbers[kCutoffP50] = run.cutoffP50Hz;
    numbers[kCutoffP95] = run.cutoffP95Hz;
    numbers[kHasMaskYield] = run.maskYield ? 1 : 0;
    numbers[kMaskYieldShare] = run.maskYield.value_or(0);
    numbers[kBandPoints] = static_cast<double>(run.bandLowDb.size());
    numbers.insert(numbers.end(), run.bandLowDb.begin(), run.bandLowDb.end());
    numbers.insert(numbers.end(), run.bandHighDb.begin(), run.bandHighDb.end());
    return numbers;
}

// The run numbersOf wrote, if the numbers are one of `points` levels.
std::optional<analysis::ToleranceResult> runOf(const double* numbers, std::size_t count, std::size_t points) {
    if (count != kFirstBandLevel + 2 * points || numbers[kBandPoints] != static_cast<double>(points)) {
        return std::nullopt;
    }
    analysis::ToleranceResult run;
    run.samples = static_cast<int>(numbers[kSamples]);
    run.cutoffSamples = static_cast<int>(numbers[kCutoffSamples]);
    run.cutoffP5Hz = numbers[kCutoffP5];
    run.cutoffP50Hz = numbers[kCutoffP50];
    run.cutoffP95Hz = numbers[kCutoffP95];
    if (numbers[kHasMaskYield] != 0) run.maskYield = numbers[kMaskYieldShare];
    const double* low = numbers + kFirstBandLevel;
    run.bandLowDb.assign(low, low + points);
    run.bandHighDb.assign(low + points, low + 2 * points);
    return run;
}

std::vector<double> bandNumbers;

constexpr int kToleranceField = 11;
constexpr int kSeriesField = 12;
constexpr int kEqualTerminationsBit = 11;

template <class Choice, std::size_t N>
Choice choiceAt(const Choice (&choices)[N], int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? choices[index] : choices[0];
}

template <class Choice, std::size_t N>
std::string indexOf(const Choice (&choices)[N], Choice choice) {
    std::size_t at = 0;
    while (at + 1 < N && choices[at] != choice) ++at;
    return std::to_string(at);
}

// The form as the page's fields give it.
synthesis::DesignForm form;
std::string toleranceText;
std::string seriesText;

// The last design, its report and the form and options it was made with.
struct KeptDesign {
    synthesis::FormDesign design;
    analysis::FilterReport report;
    synthesis::DesignForm form;
    std::string tolerance;
};
std::optional<KeptDesign> kept;

// The analysis's options the form gives; without the tolerance's text, the series' own.
analysis::AnalysisOptions formOptions(char32_t mark, bool seriesTolerance = false) {
    analysis::AnalysisOptions options;
    options.series = analysis::seriesNamed(seriesText);
    if (!seriesTolerance) {
        options.tolerancePercent =
            analysis::readOptionNumber(analysis::OptionField::TolerancePercent, toleranceText, mark);
    }
    return options;
}

std::vector<std::string> designTexts(const KeptDesign& design, int kind, double width, double height, char32_t mark) {
    synthesis::DesignFigures figures = synthesis::designFigures(design.design, design.report, mark);
    std::vector<std::string> texts(kFirstElement);
    zvenar::web::drawPlotInto(texts, design.report, kind, width, height, mark);
    analysis::PlotScene schematic = analysis::drawSchematic(design.design.design.circuit, mark);
    texts[kSchematicSvg] = analysis::svgOf(schematic);
    texts[kSchematicName] = std::move(schematic.name);
    texts[kSchematicDescription] = std::move(schematic.description);
    texts[kOrder] = std::move(figures.order);
    texts[kStopband] = std::move(figures.stopband);
    texts[kDeviation] = std::move(figures.deviation);
    texts[kTolerance] = std::move(figures.tolerance);
    texts[kMaskYield] = std::move(figures.maskYield);
    for (synthesis::DesignFigures::Element& element : figures.elements) {
        for (std::string* text : {&element.name, &element.value, &element.standard, &element.deviation}) {
            texts.push_back(std::move(*text));
        }
    }
    return texts;
}

// Keeps the texts and returns their number.
int keptCount(std::vector<std::string> texts) {
    const int count = static_cast<int>(texts.size());
    zvenar::web::keepTexts(std::move(texts));
    return count;
}

// Keeps the texts of a design just made and returns their number. The tolerance in force is the
// field's text as typed, or the series' own as the field is to show it.
int keepDesignTexts(KeptDesign design, bool seriesTolerance, int kind, double width, double height, char32_t mark) {
    std::vector<std::string> texts = designTexts(design, kind, width, height, mark);
    design.tolerance = seriesTolerance ? texts[kTolerance] : toleranceText;
    kept = std::move(design);
    return keptCount(std::move(texts));
}

// Runs a step that may refuse the form, as the error box shows it: the class and the message.
template <class Step>
int refused(Step step) {
    try {
        return step();
    } catch (const synthesis::DesignError& error) {
        zvenar::web::keepTexts({synthesis::DesignError::className(), zvenar::withFinalFullStop(error.russian())});
    } catch (const analysis::AnalysisError& error) {
        zvenar::web::keepTexts(
            {analysis::AnalysisError::className(), zvenar::withFinalFullStop(analysis::russianMessage(error))});
    }
    return -1;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void zvenar_form_text(int field, const char* text, std::size_t length) {
    std::string value(text, length);
    if (field == kToleranceField) {
        toleranceText = std::move(value);
    } else if (field == kSeriesField) {
        seriesText = std::move(value);
    } else if (field >= 0 && field < kToleranceField) {
        form.*zvenar::web::designer_detail::textOf(static_cast<synthesis::DesignField>(field)) = std::move(value);
    }
}

EMSCRIPTEN_KEEPALIVE void zvenar_form_choices(int approximation, int type, int findOrder, int first,
                                              int equalTerminations) {
    form.approximation = choiceAt(synthesis::kApproximationChoices, approximation);
    form.type = choiceAt(synthesis::kTypeChoices, type);
    form.findOrder = findOrder != 0;
    form.first = choiceAt(synthesis::kFirstElementChoices, first);
    form.equalTerminations = equalTerminations != 0;
}

EMSCRIPTEN_KEEPALIVE int zvenar_form_applies() {
    int applies = 0;
    for (int field = 0; field < kToleranceField; ++field) {
        if (synthesis::fieldApplies(form, static_cast<synthesis::DesignField>(field))) applies |= 1 << field;
    }
    if (synthesis::equalTerminationsApply(form)) applies |= 1 << kEqualTerminationsBit;
    return applies;
}

EMSCRIPTEN_KEEPALIVE int zvenar_form_design(std::uint32_t decimalMark, int kind, double width, double height) {
    return refused([&] {
        synthesis::FormDesign design = synthesis::designFromForm(form, decimalMark);
        analysis::FilterReport report = synthesis::analyseFormDesign(design, formOptions(decimalMark), false);
        return keepDesignTexts({std::move(design), std::move(report), form, {}}, false, kind, width, height,
                               decimalMark);
    });
}

EMSCRIPTEN_KEEPALIVE int zvenar_form_analyse(std::uint32_t decimalMark, int kind, double width, double height,
                                             int seriesTolerance) {
    if (!kept) return 0;
    return refused([&] {
        analysis::FilterReport report =
            synthesis::analyseFormDesign(kept->design, formOptions(decimalMark, seriesTolerance != 0), false);
        return keepDesignTexts({kept->design, std::move(report), kept->form, {}}, seriesTolerance != 0, kind, width,
                               height, decimalMark);
    });
}

EMSCRIPTEN_KEEPALIVE int zvenar_form_band(std::uint32_t decimalMark, int seriesTolerance) {
    try {
        const synthesis::FormDesign design = synthesis::designFromForm(form, decimalMark);
        const analysis::FilterReport report =
            synthesis::analyseFormDesign(design, formOptions(decimalMark, seriesTolerance != 0), false);
        bandNumbers = numbersOf(analysis::toleranceOf(report));
        return static_cast<int>(bandNumbers.size());
    } catch (const synthesis::DesignError&) {
    } catch (const analysis::AnalysisError&) {
    }
    return -1;  // the page has shown why, as it designed the same form
}

EMSCRIPTEN_KEEPALIVE const double* zvenar_band_numbers() { return bandNumbers.data(); }

EMSCRIPTEN_KEEPALIVE int zvenar_form_take_band(const double* numbers, std::size_t count, std::uint32_t decimalMark,
                                               int kind, double width, double height) {
    if (!kept) return 0;
    std::optional<analysis::ToleranceResult> run = runOf(numbers, count, kept->report.frequenciesHz.size());
    if (!run) return 0;
    kept->report.tolerance = std::move(*run);
    return keptCount(designTexts(*kept, kind, width, height, decimalMark));
}

EMSCRIPTEN_KEEPALIVE int zvenar_form_plot(int kind, double width, double height, std::uint32_t decimalMark) {
    if (!kept) return 0;
    std::vector<std::string> texts(zvenar::web::kPlotTexts);
    zvenar::web::drawPlotInto(texts, kept->report, kind, width, height, decimalMark);
    zvenar::web::keepTexts(std::move(texts));
    return zvenar::web::kPlotTexts;
}

EMSCRIPTEN_KEEPALIVE int zvenar_form_link(int kind) {
    if (!kept) return 0;
    const zvenar::web::DesignerLink link{kept->form, kept->report.options.series, kept->tolerance,
                                         analysis::plotKindAt(kind)};
    zvenar::web::keepTexts({zvenar::web::designerLinkFragment(link)});
    return 1;
}

EMSCRIPTEN_KEEPALIVE int zvenar_form_file(int file) {
    if (!kept) return 0;
    return refused([&] {
        const synthesis::FormDesign& design = kept->design;
        const analysis::FilterReport& report = kept->report;
        zvenar::web::keepTexts({file == 0   ? synthesis::formDesignNetlist(design, report)
                                : file == 1 ? analysis::responseCsv(report.nominalResponse())
                                            : synthesis::formDesignTouchstone(design, report.options)});
        return 1;
    });
}

EMSCRIPTEN_KEEPALIVE int zvenar_read_form_link(const char* fragment, std::size_t length) {
    std::optional<zvenar::web::DesignerLink> link = zvenar::web::readDesignerLink(std::string_view(fragment, length));
    if (!link) {
        zvenar::web::keepTexts({});
        return 0;
    }
    synthesis::DesignForm& linked = link->form;
    std::vector<std::string> texts(kFirstField);
    texts[kApproximationChoice] = indexOf(synthesis::kApproximationChoices, linked.approximation);
    texts[kTypeChoice] = indexOf(synthesis::kTypeChoices, linked.type);
    texts[kFindOrder] = linked.findOrder ? "1" : "0";
    texts[kFirstChoice] = indexOf(synthesis::kFirstElementChoices, linked.first);
    texts[kEqualTerminations] = linked.equalTerminations ? "1" : "0";
    texts[kPlotChoice] = indexOf(analysis::kPlotKindChoices, link->plot);
    if (link->series) texts[kSeriesName] = analysis::seriesName(*link->series);
    texts[kToleranceText] = std::move(link->tolerance);
    for (int field = 0; field < kToleranceField; ++field) {
        texts.push_back(
            std::move(linked.*zvenar::web::designer_detail::textOf(static_cast<synthesis::DesignField>(field))));
    }
    return keptCount(std::move(texts));
}

}  // extern "C"
