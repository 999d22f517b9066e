// A link to a design of the designer («Синтез фильтра»): the page's address fragment records the
// dialog's fields, so that the address opens the dialog again with that design calculated. It is
// apart from the four pages' link (design_link.h), whose percent-coding and UTF-8 checks it shares:
//
//   design=1&a=elliptic&t=lowpass&n=5&sa=60&fc=1000&rp=0%2C1&rs=50&rl=50&first=series&ql=&qc=
//       &tol=5&plot=magnitude                                                   (one line)
//
// Written in this order, each key once (read in any order after the first):
//   design=1      the form's name and version, always first
//   a=            the approximation as zvenar-cli names it: butterworth, chebyshev, inverse-chebyshev,
//                 elliptic, bessel, legendre
//   t=            the type: lowpass, highpass, bandpass, bandstop
//   find=1        present when «Подобрать порядок» is checked
//   n= sf= sa= fc= fl= fh= rp= rs= rl=
//                 the texts of the fields the form reads (fieldApplies), and only those: the order,
//                 the stop band's edge in Hz and its attenuation in dB, the cutoff, the band's low
//                 and high edges in Hz, the ripple in dB, the source's and the load's resistance
//   first=        series or shunt, the arm next to the source
//   eq=1          present when «Равные нагрузки» is checked where it applies (equalTerminationsApply)
//   ql= qc=       the inductors' and the capacitors' Q, as the fields before (empty for ideal parts)
//   e=            the series of standard values, E6 ... E192; absent for none
//   tol=          the tolerance's text, in %
//   plot=         what the plot shows: magnitude, phase or delay
// Texts are as typed, with the decimal mark they were typed with, written as design_link.h writes
// them (every byte but A-Z a-z 0-9 - . _ ~ as %XX of its UTF-8) and read as it reads them (well-formed
// UTF-8 of at most a field's length, "+" itself).
//
// Reading takes the fragment with or without its "#", in any order of its keys after the first. A
// fragment with a key unknown, twice, missing, or given for a field the choices do not read, a choice
// it does not name, or a text that design_link.h would refuse, is no link (std::nullopt): a damaged
// address opens the page as it is. Whether its texts make a design is the designer's to say, as for a
// form typed in.
//
// Header only: the page's designer module and the native fuzz target compile the same reader.
#pragma once

#include "analysis/plot.h"
#include "analysis/standard_series.h"
#include "design_link.h"
#include "synthesis/approximation.h"
#include "synthesis/design_form.h"
#include "synthesis/filter_design.h"
#include "synthesis/frequency_transform.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace zvenar::web {

struct DesignerLink {
    synthesis::DesignForm form;
    std::optional<analysis::Series> series;
    std::string tolerance;
    analysis::PlotKind plot = analysis::PlotKind::Magnitude;

    bool operator==(const DesignerLink&) const = default;
};

namespace designer_detail {

using synthesis::DesignField;

inline constexpr std::string_view kFormKey = "design=1";

// The text fields' keys, in DesignField's order.
inline constexpr std::array<std::string_view, 11> kFieldKeys = {"n",  "sf", "sa", "fc", "fl", "fh",
                                                                "rp", "rs", "rl", "ql", "qc"};
static_assert(kFieldKeys.size() == static_cast<std::size_t>(DesignField::CapacitorQ) + 1);

inline constexpr std::array<std::string_view, 4> kTypeNames = {"lowpass", "highpass", "bandpass", "bandstop"};
inline constexpr std::array<synthesis::FilterType, 4> kTypes = {
    synthesis::FilterType::Lowpass, synthesis::FilterType::Highpass, synthesis::FilterType::Bandpass,
    synthesis::FilterType::Bandstop};
inline constexpr std::array<std::string_view, 2> kFirstNames = {"series", "shunt"};
inline constexpr std::array<synthesis::FirstElement, 2> kFirsts = {synthesis::FirstElement::Series,
                                                                   synthesis::FirstElement::Shunt};
inline constexpr std::array<std::string_view, 3> kPlotNames = {"magnitude", "phase", "delay"};
inline constexpr std::array<analysis::PlotKind, 3> kPlots = {analysis::PlotKind::Magnitude, analysis::PlotKind::Phase,
                                                             analysis::PlotKind::GroupDelay};

template <class Value, std::size_t N>
std::string_view nameIn(const std::array<std::string_view, N>& names, const std::array<Value, N>& values,
                        Value value) {
    for (std::size_t at = 0; at < N; ++at) {
        if (values[at] == value) return names[at];
    }
    return names[0];
}

template <class Value, std::size_t N>
std::optional<Value> valueNamed(const std::array<std::string_view, N>& names, const std::array<Value, N>& values,
                                std::string_view name) {
    for (std::size_t at = 0; at < N; ++at) {
        if (names[at] == name) return values[at];
    }
    return std::nullopt;
}

// The form's text of a field.
inline std::string synthesis::DesignForm::*textOf(DesignField field) {
    using Form = synthesis::DesignForm;
    constexpr std::array<std::string Form::*, kFieldKeys.size()> kTexts = {
        &Form::order,    &Form::stopbandHz, &Form::stopbandDb, &Form::cutoffHz,  &Form::lowHz,      &Form::highHz,
        &Form::rippleDb, &Form::sourceOhms, &Form::loadOhms,   &Form::inductorQ, &Form::capacitorQ};
    return kTexts[static_cast<std::size_t>(field)];
}

}  // namespace designer_detail

inline std::string designerLinkFragment(const DesignerLink& link) {
    namespace d = designer_detail;
    const synthesis::DesignForm& form = link.form;
    std::string out(d::kFormKey);
    out += "&a=";
    out += synthesis::nameOf(form.approximation);
    out += "&t=";
    out += d::nameIn(d::kTypeNames, d::kTypes, form.type);
    if (form.findOrder) out += "&find=1";
    for (std::size_t at = 0; at < d::kFieldKeys.size(); ++at) {
        const auto field = static_cast<d::DesignField>(at);
        if (field == d::DesignField::InductorQ) {  // the arms' choices before the parts' quality
            out += "&first=";
            out += d::nameIn(d::kFirstNames, d::kFirsts, form.first);
            if (form.equalTerminations && synthesis::equalTerminationsApply(form)) out += "&eq=1";
        }
        if (!synthesis::fieldApplies(form, field)) continue;
        out += '&';
        out += d::kFieldKeys[at];
        out += '=';
        detail::appendEncoded(out, form.*d::textOf(field));
    }
    if (link.series) {
        out += "&e=";
        out += analysis::seriesName(*link.series);
    }
    out += "&tol=";
    detail::appendEncoded(out, link.tolerance);
    out += "&plot=";
    out += d::nameIn(d::kPlotNames, d::kPlots, link.plot);
    return out;
}

inline std::optional<DesignerLink> readDesignerLink(std::string_view fragment) {
    namespace d = designer_detail;
    if (!fragment.empty() && fragment.front() == '#') fragment.remove_prefix(1);
    if (fragment.substr(0, d::kFormKey.size()) != d::kFormKey) return std::nullopt;
    fragment.remove_prefix(d::kFormKey.size());
    if (!fragment.empty() && fragment.front() != '&') return std::nullopt;

    DesignerLink link;
    synthesis::DesignForm& form = link.form;
    // What each key gave, read once the choices that decide which fields apply are known.
    std::array<std::optional<std::string>, d::kFieldKeys.size()> texts;
    bool haveApproximation = false, haveType = false, haveFind = false, haveFirst = false, haveEqual = false;
    bool haveSeries = false, haveTolerance = false, havePlot = false;
    while (!fragment.empty()) {
        fragment.remove_prefix(1);  // the "&"
        const std::size_t end = fragment.find('&');
        const std::string_view part = fragment.substr(0, end);
        fragment.remove_prefix(end == std::string_view::npos ? fragment.size() : end);
        const std::size_t equals = part.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        const std::string_view key = part.substr(0, equals);
        const std::string_view value = part.substr(equals + 1);
        const auto once = [](bool& have) { return !std::exchange(have, true); };
        if (key == "a") {
            const std::optional<synthesis::Approximation> approximation = synthesis::approximationNamed(value);
            if (!once(haveApproximation) || !approximation) return std::nullopt;
            form.approximation = *approximation;
        } else if (key == "t") {
            const std::optional<synthesis::FilterType> type = d::valueNamed(d::kTypeNames, d::kTypes, value);
            if (!once(haveType) || !type) return std::nullopt;
            form.type = *type;
        } else if (key == "find") {
            if (!once(haveFind) || value != "1") return std::nullopt;
            form.findOrder = true;
        } else if (key == "first") {
            const std::optional<synthesis::FirstElement> first = d::valueNamed(d::kFirstNames, d::kFirsts, value);
            if (!once(haveFirst) || !first) return std::nullopt;
            form.first = *first;
        } else if (key == "eq") {
            if (!once(haveEqual) || value != "1") return std::nullopt;
            form.equalTerminations = true;
        } else if (key == "e") {
            const std::optional<analysis::Series> series = analysis::seriesNamed(value);
            if (!once(haveSeries) || !series) return std::nullopt;
            link.series = series;
        } else if (key == "tol") {
            std::optional<std::string> text = detail::fieldText(value);
            if (!once(haveTolerance) || !text) return std::nullopt;
            link.tolerance = std::move(*text);
        } else if (key == "plot") {
            const std::optional<analysis::PlotKind> plot = d::valueNamed(d::kPlotNames, d::kPlots, value);
            if (!once(havePlot) || !plot) return std::nullopt;
            link.plot = *plot;
        } else {
            std::size_t at = 0;
            while (at < d::kFieldKeys.size() && d::kFieldKeys[at] != key) ++at;
            if (at == d::kFieldKeys.size() || texts[at]) return std::nullopt;
            texts[at] = detail::fieldText(value);
            if (!texts[at]) return std::nullopt;
        }
    }
    if (!haveApproximation || !haveType || !haveFirst || !haveTolerance || !havePlot) return std::nullopt;
    for (std::size_t at = 0; at < d::kFieldKeys.size(); ++at) {
        const auto field = static_cast<d::DesignField>(at);
        if (synthesis::fieldApplies(form, field) != texts[at].has_value()) return std::nullopt;
        if (texts[at]) form.*d::textOf(field) = std::move(*texts[at]);
    }
    // After the order's text, which whether «Равные нагрузки» applies may depend on.
    if (form.equalTerminations && !synthesis::equalTerminationsApply(form)) return std::nullopt;
    return link;
}

}  // namespace zvenar::web
