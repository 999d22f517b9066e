/*
 * Turns a finished form design and its analysis report into display strings. The order, stop-band
 * edges and deviation come from the design, the tolerance, mask yield and part deviations from the
 * report's own figures. The element list walks the designed circuit's arms and pairs each part
 * with a report entry purely by position, so the report must have been made from the same design.
 */
#include "design_figures.h"

#include "analysis/number_format.h"
#include "analysis/report_figures.h"
#include "analysis/schematic.h"

#include <cstddef>
#include <string_view>
#include <utility>

namespace zvenar::synthesis {

namespace {

constexpr int kFrequencyDigits = 6;

std::string superscript(std::string_view exponent) {
    static constexpr std::string_view kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string out;
    for (const char c : exponent) {
        if (c == '-') {
            out += "⁻";
        } else if (c >= '0' && c <= '9') {
            // A superscript digit takes several bytes in UTF-8, so the table holds strings rather
            // than single characters.
            out += kDigits[c - '0'];
        }  // a "+" is not written
    }
    return out;
}

}  // namespace

// Text without an E passes through unchanged. Otherwise it is cut at the E: "3.3E-13" gives the
// mantissa "3.3" and the exponent "-13", hence "3.3·10⁻¹³", while a mantissa of exactly "1" is
// dropped, so that "1E-5" becomes "10⁻⁵".
std::string powerOfTenText(double value, int digits, char32_t decimalMark) {
    std::string text = analysis::significantText(value, digits, decimalMark);
    const std::size_t e = text.find('E');
    if (e == std::string::npos) return text;
    const std::string mantissa = text.substr(0, e);
    return (mantissa == "1" ? std::string() : mantissa + "·") + "10" +
           superscript(std::string_view(text).substr(e + 1));
}

DesignFigures designFigures(const FormDesign& design, const analysis::FilterReport& report, char32_t decimalMark) {
    DesignFigures figures;
    figures.order = std::to_string(design.design.order);
    for (const double hz : design.design.stopbandHz) {
        if (!figures.stopband.empty()) figures.stopband += " и ";
        figures.stopband += analysis::frequencyText(hz, kFrequencyDigits, decimalMark);
    }
    figures.deviation = powerOfTenText(design.design.maxDeviationDb, 2, decimalMark);
    const analysis::ReportFigures reported = analysis::reportFigures(report, decimalMark);
    figures.tolerance = reported.tolerance;
    figures.maskYield = reported.maskYield;
    std::size_t index = 0;
    for (const analysis::CircuitArm& arm : design.design.circuit.arms) {
        for (const analysis::CircuitPart& part : arm.parts) {
            DesignFigures::Element element{part.name, analysis::partValueText(part, decimalMark), {}, {}};
            // A report without parts leaves both standard and deviation empty.
            if (index < report.parts.size()) {
                analysis::CircuitPart standard = part;
                // The report's standard value is divided by the kind's design unit to match
                // part.value's scale, and the copy keeps the kind, so both texts are formatted
                // alike.
                standard.value = report.parts[index].standard / analysis::designUnitOf(part.kind);
                element.standard = analysis::partValueText(standard, decimalMark);
                element.deviation = reported.parts[index].deviation;
            }
            figures.elements.push_back(std::move(element));
            ++index;
        }
    }
    return figures;
}

}  // namespace zvenar::synthesis
