// A report's figures as people read them in the analysis window and the page's dialog, with the
// user's decimal mark: frequencies with their unit and prefix ("801,999 ГГц"), the load and the
// tolerance to 6 significant digits, levels to 4 (the precision they mean anything at), deviations
// to 3 with their sign, the mask yield to 3.
#pragma once

#include "report.h"

#include <string>
#include <vector>

namespace zvenar::analysis {

struct ReportFigures {
    std::string frequency;       // the design's frequency, "1 кГц"
    std::string load;            // its load, ohms, without the unit
    std::string cutoff;          // the designed parts' -3 dB frequency ("—" when there is none)
    std::string standardCutoff;  // the standard parts' (empty without a series)
    std::string attenuation;     // dB at the entered frequency, positive when it is attenuated
    std::string tolerance;       // %
    std::string cutoffLow;       // the 5th and 95th percentile of the -3 dB frequency
    std::string cutoffHigh;
    std::string maskYield;       // % of the tolerance's circuits that meet the mask, to 3 digits
                                 // (99.9 short of all, 0.1 above none); empty without one
    struct Part {
        std::string element;     // "L1"
        std::string designed;    // the calculation's text
        std::string standard;
        std::string deviation;   // "+0.702", "-2.38"
    };
    std::vector<Part> parts;     // from the source side, with a series
};

ReportFigures reportFigures(const FilterReport& report, char32_t decimalMark);

}  // namespace zvenar::analysis
