// The command line of zvenar-cli's analysis commands, read into what the analysis takes.
//
//   response  ORDER FREQUENCY RESISTANCE [--from HZ] [--to HZ] [--points N] [--series S]
//             [--source-resistance OHMS] [--inductor-q Q] [--capacitor-q Q] [--format csv|json|svg]
//   parts     ORDER FREQUENCY RESISTANCE --series S [--format text|json]
//   tolerance ORDER FREQUENCY RESISTANCE [--series S] [--tolerance PCT] [--samples N] [--seed N]
//             [--source-resistance OHMS] [--stopband HZ --stopband-attenuation DB] [--inductor-q Q]
//             [--capacitor-q Q] [--format text|json]
//   netlist   ORDER FREQUENCY RESISTANCE [--series S] [--source-resistance OHMS] [--inductor-q Q]
//             [--capacitor-q Q]
//   touchstone ORDER FREQUENCY RESISTANCE [--from HZ] [--to HZ] [--points N] [--source-resistance OHMS]
//
// The three design texts come first, as typed (the calculation reads them later); or, in their place,
// the options of a design of the designer (design_request.h), among the command's own. The options follow
// in any order, each with its value in the next argument. HZ, OHMS, PCT and Q are read as the
// calculation reads numbers, TextToNumber with the decimal mark, then narrowed to a double; N is a
// decimal integer of digits only (a count beyond the int range is taken as the largest int, which
// the analysis's own check then refuses); S is E6, E12, E24, E48, E96 or E192.
//
// Only the form is checked here; whether a value is in its range is the analysis's to say
// (analysis::ladderCircuitOf, analysis::validateOptions), once the design is known.
#pragma once

#include "analysis/options.h"
#include "design_request.h"
#include "option_values.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zvenar::cli {

enum class AnalysisCommand { Response, Parts, Tolerance, Netlist, Touchstone };

struct AnalysisRequest {
    AnalysisCommand command = AnalysisCommand::Response;
    int order = 1;
    std::string frequencyText;
    std::string resistanceText;
    analysis::AnalysisOptions options;
    double sourceOhms = 0;  // the circuit's source resistance
    // The parts' quality factors at the design's frequency (analysis::LadderCircuit), each above 0
    // when given; 0: ideal parts.
    double inductorQ = 0;
    double capacitorQ = 0;
    // touchstone without --source-resistance: the source's resistance is the load's, the references of
    // a two-port between equal terminations (sourceOhms is then unused).
    bool sourceIsLoad = false;
    // The tolerance's mask, both or neither: the stop band from stopbandHz to the range's end, each
    // above 0 (analysis_commands.h says the rest).
    std::optional<double> stopbandHz;
    std::optional<double> stopbandAttenuationDb;
    // The designer's ladder in place of ORDER FREQUENCY RESISTANCE, its options among the command's;
    // order is then the design's, once designed.
    std::optional<DesignRequest> design;
    // The default: Csv for response, Text for the others.
    OutputFormat format = OutputFormat::Csv;
};

// "response", "parts", "tolerance", "netlist", "touchstone"; std::nullopt for any other word.
std::optional<AnalysisCommand> analysisCommandNamed(std::string_view word);
// Whether a word is the name of an analysis command's option ("--series", not "--series=E6").
bool isAnalysisOption(std::string_view word);

// args[0] is the command's name, then ORDER FREQUENCY RESISTANCE and the options. OptionError for:
// an unknown command name, fewer than three design arguments, an ORDER other than 1 to 4, an argument
// that is not an option, an unknown option, one the command does not take, one given twice, one
// without its value, a value that does not read, a stop band or its attenuation not above 0 or one
// without the other, and parts without --series.
AnalysisRequest parseAnalysisRequest(std::span<const std::string_view> args, char32_t decimalMark);

}  // namespace zvenar::cli
