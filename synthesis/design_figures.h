// A form design's figures as people read them in the window «Синтез фильтра» and the page's dialog,
// with the user's decimal mark: what each of them puts into its own texts.
#pragma once

#include "analysis/report.h"
#include "design_form.h"

#include <string>
#include <vector>

namespace zvenar::synthesis {

struct DesignFigures {
    std::string order;      // the order designed, found or as typed: "5"
    std::string stopband;   // its stop-band edges, "2,04437 кГц" or "809,84 Гц и 1,23481 кГц"; empty without
    std::string deviation;  // the largest departure from the approximation, dB: "3,3·10⁻¹³"
    std::string tolerance;  // the tolerance the yield was counted at, %
    std::string maskYield;  // %, to 3 digits; empty without a stop band
    struct Element {
        std::string name;       // "L2a"
        std::string value;      // with its prefix and unit: "1,2566 мкГн"
        std::string standard;   // the series' nearest value, the same way; empty without a series
        std::string deviation;  // its departure in %, signed ("+0,702"); empty without a series
    };
    std::vector<Element> elements;  // from the source
};

DesignFigures designFigures(const FormDesign& design, const analysis::FilterReport& report, char32_t decimalMark);

// A small positive number as people write it: `digits` significant digits, and below 10^-4 as a
// power of ten with superscript digits ("3,3·10⁻¹³"); 0 as "0".
std::string powerOfTenText(double value, int digits, char32_t decimalMark);

}  // namespace zvenar::synthesis
