// What zvenar-cli's design command writes: the whole of standard output for one request
// (design_request.h), the designer's ladder (synthesis::designLowpass).
//   text  one line per element from the source, NAME<TAB>value<TAB>unit (H or F) with 15 significant
//         digits and the request's decimal mark, then order<TAB>N and max_deviation_db<TAB>the
//         largest departure from the approximation in dB, with 3.
//   json  one object on one line: command, approximation, type, order, cutoff_hz, source_ohms,
//         load_ohms, elements: [{name, kind ("inductor" or "capacitor"), value (H or F)}, ...] from
//         the source, arms: [{place ("series": along the line, or "shunt": to ground), join ("series"
//         or "parallel": how the arm's elements are joined), elements: [names]}, ...] from the source,
//         with --stopband the mask, stopband_hz and stopband_attenuation_db, then max_deviation_db and g: the
//         normalised prototype's values from the source. Numbers are JSON numbers that read back to the same doubles,
//         whatever the decimal mark.
// Errors: OptionError for the command line, synthesis::DesignError for a request the designer refuses
// (Fault::Option) or that has no design (Fault::NoDesign).
#pragma once

#include "design_request.h"

#include <span>
#include <string>
#include <string_view>

namespace zvenar::cli {

// The request's design: at its order, or at the lowest that meets its mask.
synthesis::LowpassDesign designOf(const DesignRequest& request);

std::string runDesignRequest(const DesignRequest& request, char32_t decimalMark);

// parseDesignRequest, then runDesignRequest.
std::string runDesignCommand(std::span<const std::string_view> args, char32_t decimalMark);

}  // namespace zvenar::cli
