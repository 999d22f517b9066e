// The designer's fields as the window «Синтез фильтра» and the page's dialog show them: the texts as
// typed, with the user's decimal mark, and the choices, read into a request, designed and analysed
// the same way in both, and the same way as zvenar-cli's design and its analysis commands.
//
// A field that does not apply to the chosen approximation, type and order (fieldApplies) is not
// read at all: the window and the page hide or disable it, so nothing they show is ignored.
#pragma once

#include "analysis/options.h"
#include "analysis/report.h"
#include "filter_design.h"

#include <optional>
#include <string>
#include <string_view>

namespace zvenar::synthesis {

// The fields a number is typed into, in the order the window lays them out.
enum class DesignField {
    Order,
    StopbandHz,
    StopbandDb,
    CutoffHz,
    LowHz,
    HighHz,
    RippleDb,
    SourceOhms,
    LoadOhms,
    InductorQ,
    CapacitorQ,
};

// The choices in the order the window's lists show them (FilterDesignWindow.ui, which the page's
// lists are made from): the window and the page both take a choice's index through these.
inline constexpr Approximation kApproximationChoices[] = {
    Approximation::Butterworth, Approximation::Chebyshev, Approximation::InverseChebyshev,
    Approximation::Bessel,      Approximation::Legendre,  Approximation::Elliptic};
inline constexpr FilterType kTypeChoices[] = {FilterType::Lowpass, FilterType::Highpass, FilterType::Bandpass,
                                              FilterType::Bandstop};
inline constexpr FirstElement kFirstElementChoices[] = {FirstElement::Series, FirstElement::Shunt};

// The field's caption as its label shows it ("Частота среза, Гц"): the messages name fields by it.
std::string_view captionOf(DesignField field);

struct DesignForm {
    Approximation approximation = Approximation::Butterworth;
    FilterType type = FilterType::Lowpass;
    bool findOrder = false;  // «Подобрать порядок»: the lowest order that meets the stop band's mask
    std::string order;
    std::string stopbandHz;
    std::string stopbandDb;
    std::string cutoffHz;
    std::string lowHz;
    std::string highHz;
    std::string rippleDb;
    std::string sourceOhms;
    std::string loadOhms;
    FirstElement first = FirstElement::Series;
    bool equalTerminations = false;
    std::string inductorQ;  // empty: ideal parts
    std::string capacitorQ;

    bool operator==(const DesignForm&) const = default;
};

// Whether a field is read for the form's choices:
//   Order         unless findOrder          StopbandHz  with findOrder
//   StopbandDb    with findOrder, and always for inverse-chebyshev and elliptic (their stop band's own)
//   CutoffHz      low- and high-pass        LowHz, HighHz  band-pass and band-stop
//   RippleDb      chebyshev and elliptic    the rest    always
bool fieldApplies(const DesignForm& form, DesignField field);
// Whether «Равные нагрузки» means anything: chebyshev and elliptic at an even order, or at the order
// still to be found.
bool equalTerminationsApply(const DesignForm& form);

// A form designed: the request as read (its order the design's), the design, and its circuit with
// the fields' quality factors.
struct FormDesign {
    FilterRequest request;
    FilterDesign design;
    // The stop band's attenuation the design's mask requires, where the design has stop-band edges:
    // the approximation's own, or the one its order was found for.
    std::optional<double> stopbandDb;
    double inductorQ = 0;
    double capacitorQ = 0;
    analysis::LadderCircuit circuit;
};

// Reads the fields that apply and designs. DesignError (Fault::Option) with a Russian message naming
// the field for a text that is not a number ("В поле «Частота среза, Гц» не число: «1к»"), one beyond
// the doubles, an order that is not a whole number, a quality factor that is not above 0 and finite;
// then the designer's own errors (design_error.h) for values out of range or without a design.
FormDesign designFromForm(const DesignForm& form, char32_t decimalMark);

// The design analysed with the options (the range, the series, the tolerance), the design's mask over
// that range given to the tolerance where the design has a stop band. AnalysisError for bad options.
// withTolerance false leaves the tolerance run to analysis::toleranceOf.
analysis::FilterReport analyseFormDesign(const FormDesign& design, analysis::AnalysisOptions options,
                                         bool withTolerance = true);

// What the copy and download buttons give: exactly what zvenar-cli's netlist (of the report's nominal
// circuit: the standard parts' with a series) and touchstone commands write for the same design.
std::string formDesignNetlist(const FormDesign& design, const analysis::FilterReport& report);
std::string formDesignTouchstone(const FormDesign& design, const analysis::AnalysisOptions& options);

}  // namespace zvenar::synthesis
