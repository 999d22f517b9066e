// What zvenar-cli's design command writes: the whole of standard output for one request
// (design_request.h), the designer's ladder (synthesis::designFilter).
//   text  one line per element from the source, NAME<TAB>value<TAB>unit (H or F) with 15 significant
//         digits and the request's decimal mark, then order<TAB>N, where the design has a stop band
//         stopband_hz<TAB>edge (two edges for band types, ascending, tab-separated), and
//         max_deviation_db<TAB>the largest departure from the approximation in dB, with 3.
//   json  one object on one line: command, approximation, type, order, cutoff_hz (or low_hz and
//         high_hz for band types), source_ohms, load_ohms, ripple_db and stopband_attenuation_db where
//         the approximation takes them, equal_terminations, elements: [{name, kind ("inductor" or
//         "capacitor"), value (H or F)}, ...] from the source, arms: [{place ("series": along the
//         line, or "shunt": to ground), join ("series" or "parallel": how the arm's elements are
//         joined), elements: [...]}, ...] from the source, where each entry of an arm's elements is an
//         element's name or, for a branch, an array of the names joined the other way (in a
//         parallel arm, ["L1a", "C1a"] is L1a in series with C1a); stopband_hz: [edges] and
//         stopband_attenuation_db where the design has a stop band (its own for inverse-chebyshev and
//         elliptic, the mask's otherwise); then max_deviation_db and g: the normalised prototype's
//         values from the source, where it has them (all-pole approximations; [] otherwise). Numbers
//         are JSON numbers that read back to the same doubles, whatever the decimal mark.
// Errors: OptionError for the command line, synthesis::DesignError for a request the designer refuses
// (Fault::Option) or that has no design (Fault::NoDesign).
#pragma once

#include "design_request.h"

#include <span>
#include <string>
#include <string_view>

namespace zvenar::cli {

// The request's design: at its order, or at the lowest that meets its mask.
synthesis::FilterDesign designOf(const DesignRequest& request);

std::string runDesignRequest(const DesignRequest& request, char32_t decimalMark);

// parseDesignRequest, then runDesignRequest.
std::string runDesignCommand(std::span<const std::string_view> args, char32_t decimalMark);

}  // namespace zvenar::cli
