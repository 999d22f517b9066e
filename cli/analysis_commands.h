// What zvenar-cli's analysis commands write: the whole of standard output for one request.
//
// The design is CalculateLadder's with the request's texts and decimal mark; everything else is
// computed from the circuit of the element values it gives, behind the request's source resistance
// (CalculateLadderDesign, analysis::ladderCircuitOf, analysis::analyseFilter).
//   response   CSV (analysis::responseCsv: the header line, one row per frequency, "." always), a
//              JSON document, or the magnitude plot as an SVG document; with --series the curve of
//              the standard parts.
//   parts      one line per element from the source side, NAME<TAB>designed<TAB>standard<TAB>deviation,
//              then cutoff<TAB>designed<TAB>standard<TAB>deviation: the designed value is the
//              calculation's text (mH or uF), the standard value in the same unit and the -3 dB
//              frequencies in Hz with 15 significant digits, the deviations in percent of the
//              designed value with 6 (analysis::significantText, the request's decimal mark).
//   tolerance  samples<TAB>N, then cutoff_p5, cutoff_p50 and cutoff_p95 each <TAB> the -3 dB frequency
//              in Hz with 15 significant digits and the request's decimal mark; with --stopband,
//              mask_yield<TAB>the share of the samples that meet the mask, 0 to 1, the same way. The
//              mask (analysis::cutoffMask), counted from the DC level R / (R + Rs): a loss of at most
//              10 log10 2 = 3.0103 dB from the range's start up to the designed circuit's -3 dB
//              frequency, and at least --stopband-attenuation from --stopband to the range's end.
//   netlist    analysis::spiceNetlist of the standard parts with --series, else of the designed ones.
// JSON documents (one object on one line) write numbers as JSON numbers that read back to the same
// doubles, whatever the decimal mark; only the calculation's own texts ("designed_text") carry the
// mark. Every document starts with command, order, frequency_hz, load_ohms, source_ohms and series
// (null without one); then
//   response   cutoff_hz, response: [{frequency_hz, magnitude_db, phase_deg, group_delay_s}, ...]
//   parts      parts: [{name, unit ("mH" or "uF"), designed_text, designed, standard,
//              deviation_percent}, ...], cutoff: {designed_hz, standard_hz, deviation_percent}
//   tolerance  tolerance_percent, seed, samples, cutoff_p5_hz, cutoff_p50_hz, cutoff_p95_hz, and
//              with --stopband mask_yield
//
// Errors, in the order they are looked for: ECalcError from the calculation (a bad design text);
// analysis::AnalysisError, its fault the circuit's when the design is not a circuit (an element, the
// load or the frequency not positive), the option's when an option is out of its range for this
// design (the source resistance, then analysis::validateOptions), OptionError for a stop band not
// above the designed circuit's -3 dB frequency or beyond the range's end, and the circuit's again for
// what the analysis itself cannot do.
#pragma once

#include "analysis_request.h"

#include <span>
#include <string>
#include <string_view>

namespace zvenar::cli {

// The digits of the parts' deviations in percent.
inline constexpr int kPercentDigits = 6;
// The digits of standard values and frequencies in the tab-separated lines.
inline constexpr int kValueDigits = 15;

std::string runAnalysisRequest(AnalysisRequest request, char32_t decimalMark);

// parseAnalysisRequest, then runAnalysisRequest.
std::string runAnalysisCommand(std::span<const std::string_view> args, char32_t decimalMark);

}  // namespace zvenar::cli
