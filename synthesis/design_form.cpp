/*
 * Reads the typed texts of a design form into a filter request, has the filter designed, and
 * derives the analysis, netlist and Touchstone file from the result. designFromForm comes first:
 * the other exports take the FormDesign it returns, and the netlist also needs a report. Texts
 * become numbers through small readers that throw a DesignError naming the field's caption, so the
 * first unreadable field in reading order is the one reported. The predicates on which fields
 * apply keep leftover text in an unused field from causing a refusal.
 */
#include "design_form.h"

#include "analysis/ladder_circuit.h"
#include "analysis/netlist.h"
#include "analysis/number_format.h"
#include "analysis/option_number.h"
#include "analysis/response.h"
#include "analysis/touchstone.h"
#include "design_error.h"
#include "design_mask.h"

#include <cmath>
#include <iterator>
#include <string>
#include <utility>

namespace zvenar::synthesis {

namespace {

// Indexed by DesignField's numeric value, so the entries must stand in the enum's order. The
// assertion below checks only their number, and only while CapacitorQ is the last enumerator; a
// swapped pair would still compile.
constexpr std::string_view kCaptions[] = {
    "Порядок",
    "Граница полосы задерживания, Гц",
    "Затухание в полосе задерживания, дБ",
    "Частота среза, Гц",
    "Нижняя граница, Гц",
    "Верхняя граница, Гц",
    "Неравномерность, дБ",
    "Сопротивление источника, Ом",
    "Сопротивление нагрузки, Ом",
    "Добротность катушек",
    "Добротность конденсаторов",
};
static_assert(std::size(kCaptions) == static_cast<std::size_t>(DesignField::CapacitorQ) + 1);

[[noreturn]] void refuse(DesignField field, std::string_view english, std::string_view russian) {
    const std::string caption(captionOf(field));
    throw DesignError(DesignError::Fault::Option, caption + ": " + std::string(english),
                      "В поле «" + caption + "» " + std::string(russian));
}

// Only the reading is checked here, not the range: a negative resistance passes through to the
// designer. The message quotes the text as typed and tells a number that is too large from one
// that is not a number.
double numberIn(DesignField field, std::string_view text, char32_t mark) {
    const analysis::NumberReading reading = analysis::readNumberText(text, mark);
    if (!reading.problem) return reading.value;
    const std::string caption(captionOf(field));
    const bool tooLarge = *reading.problem == analysis::AnalysisError::Problem::TooLarge;
    throw DesignError(
        DesignError::Fault::Option,
        caption + ": '" + std::string(text) + (tooLarge ? "' is too large" : "' is not a number"),
        "В поле «" + caption + (tooLarge ? "» слишком большое число: «" : "» не число: «") + std::string(text) + "»");
}

constexpr std::string_view kWhole = "a whole number 1 to 20 is needed";
constexpr std::string_view kWholeRussian = "нужно целое число от 1 до 20";

// A whole number of digits alone, as the order's field takes it; its range is the designer's to say.
int orderIn(std::string_view text) {
    int order = 0;
    for (const char c : text) {
        // The limit is tested before the multiplication, so order never exceeds 10009 and cannot
        // overflow however many digits are typed. Signs, spaces and decimal marks are refused too.
        if (c < '0' || c > '9' || order > 1000) refuse(DesignField::Order, kWhole, kWholeRussian);
        order = order * 10 + (c - '0');
    }
    // Empty text skips the loop and would otherwise come out as order 0.
    if (text.empty()) refuse(DesignField::Order, kWhole, kWholeRussian);
    return order;
}

// Empty for ideal parts; otherwise a factor above 0.
double qualityIn(DesignField field, std::string_view text, char32_t mark) {
    if (text.empty()) return 0;
    const double q = numberIn(field, text, mark);
    // A typed 0 is refused because 0 is the value an empty field returns for ideal parts. NaN
    // fails the comparison as well.
    if (!(q > 0 && std::isfinite(q))) {
        refuse(field, "a number above 0 is needed (empty: ideal parts)",
               "нужно число больше 0 (пустое поле: идеальные элементы)");
    }
    return q;
}

bool isDigits(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

}  // namespace

std::string_view captionOf(DesignField field) { return kCaptions[static_cast<std::size_t>(field)]; }

// Order and StopbandHz exclude each other: either the order is typed, or it is found from the
// edge. StopbandDb serves both cases, as the requirement for finding the order and as part of the
// shape for inverse-chebyshev and elliptic.
bool fieldApplies(const DesignForm& form, DesignField field) {
    const bool band = isBandType(form.type);
    switch (field) {
        case DesignField::Order: return !form.findOrder;
        case DesignField::StopbandHz: return form.findOrder;
        case DesignField::StopbandDb: return form.findOrder || hasStopbandAttenuation(form.approximation);
        case DesignField::CutoffHz: return !band;
        case DesignField::LowHz:
        case DesignField::HighHz: return band;
        case DesignField::RippleDb: return hasRipple(form.approximation);
        case DesignField::SourceOhms:
        case DesignField::LoadOhms:
        case DesignField::InductorQ:
        case DesignField::CapacitorQ: return true;
    }
    return false;
}

// The modified response concerns even orders only. When the order is to be found its parity is not
// known yet, so the choice stays open. For a typed order the last digit decides: "12" ends in 2
// and applies, "7" does not.
bool equalTerminationsApply(const DesignForm& form) {
    if (form.approximation != Approximation::Chebyshev && form.approximation != Approximation::Elliptic) return false;
    if (form.findOrder) return true;
    // An order still being typed: the choice stays offered until the field says odd.
    return !isDigits(form.order) || (form.order.back() - '0') % 2 == 0;
}

FormDesign designFromForm(const DesignForm& form, char32_t mark) {
    FormDesign result;
    FilterRequest& request = result.request;
    request.shape.approximation = form.approximation;
    request.band.type = form.type;
    if (isBandType(form.type)) {
        request.band.lowHz = numberIn(DesignField::LowHz, form.lowHz, mark);
        request.band.highHz = numberIn(DesignField::HighHz, form.highHz, mark);
    } else {
        request.band.cutoffHz = numberIn(DesignField::CutoffHz, form.cutoffHz, mark);
    }
    if (fieldApplies(form, DesignField::Order)) request.shape.order = orderIn(form.order);
    if (hasRipple(form.approximation)) request.shape.rippleDb = numberIn(DesignField::RippleDb, form.rippleDb, mark);
    // Stays empty when the order is typed, which is how designFilter is told that there is no edge
    // to find an order from.
    std::optional<double> stopbandHz;
    if (fieldApplies(form, DesignField::StopbandHz))
        stopbandHz = numberIn(DesignField::StopbandHz, form.stopbandHz, mark);
    if (fieldApplies(form, DesignField::StopbandDb)) {
        result.stopbandDb = numberIn(DesignField::StopbandDb, form.stopbandDb, mark);
        // Only these approximations have the attenuation in their response. For the others it goes
        // to designFilter as a separate argument and the shape keeps its default 0.
        if (hasStopbandAttenuation(form.approximation)) request.shape.stopbandDb = *result.stopbandDb;
    }
    request.sourceOhms = numberIn(DesignField::SourceOhms, form.sourceOhms, mark);
    request.loadOhms = numberIn(DesignField::LoadOhms, form.loadOhms, mark);
    request.first = form.first;
    // A tick left over from another approximation or an odd order is dropped here instead of being
    // refused.
    request.shape.equalTerminations = form.equalTerminations && equalTerminationsApply(form);
    result.inductorQ = qualityIn(DesignField::InductorQ, form.inductorQ, mark);
    result.capacitorQ = qualityIn(DesignField::CapacitorQ, form.capacitorQ, mark);

    result.design = designFilter(request, stopbandHz, result.stopbandDb.value_or(0));
    // Writes a found order back, so that the request describes the filter actually designed when
    // analyseFormDesign hands it to designMask.
    request.shape.order = result.design.order;
    // Without stop-band edges there is nothing to hold the attenuation against, and clearing it
    // keeps analyseFormDesign from building a mask.
    if (result.design.stopbandHz.empty()) result.stopbandDb.reset();
    // The circuit with the quality factors is the one analysed and exported to Touchstone, while
    // designFigures lists the elements from design.circuit.
    result.circuit = analysis::withQuality(result.design.circuit, result.inductorQ, result.capacitorQ);
    return result;
}

// The options are taken by value, so the mask set here does not reach the caller's copy. They are
// validated before their frequency limits are turned into hertz for the mask. Without a stop-band
// attenuation a mask already in the options is left as it is.
analysis::FilterReport analyseFormDesign(const FormDesign& design, analysis::AnalysisOptions options,
                                         bool withTolerance) {
    const double designHz = design.circuit.referenceHz;
    analysis::validateOptions(options, designHz);
    if (design.stopbandDb) {
        options.mask = designMask(design.request, design.design, *design.stopbandDb,
                                  analysis::fromHzOf(options, designHz), analysis::toHzOf(options, designHz));
    }
    return analysis::analyseFilter(design.circuit, options, withTolerance);
}

// The parts come from the report's nominal circuit and the design supplies only the title's order,
// frequency and load, so both must belong to the same design.
std::string formDesignNetlist(const FormDesign& design, const analysis::FilterReport& report) {
    const analysis::NetlistTitle title{design.design.order, analysis::exactText(design.circuit.referenceHz),
                                       analysis::exactText(design.circuit.loadOhms), report.options.series};
    return analysis::spiceNetlist(report.nominal(), title);
}

std::string formDesignTouchstone(const FormDesign& design, const analysis::AnalysisOptions& options) {
    const double designHz = design.circuit.referenceHz;
    analysis::validateOptions(options, designHz);
    const std::vector<double> frequencies = analysis::logSpacedFrequencies(
        analysis::fromHzOf(options, designHz), analysis::toHzOf(options, designHz), options.points);
    return analysis::touchstoneFile(
        design.circuit, frequencies,
        analysis::touchstoneTitle(design.design.order, analysis::exactText(design.circuit.referenceHz),
                                  analysis::exactText(design.circuit.loadOhms)));
}

}  // namespace zvenar::synthesis
