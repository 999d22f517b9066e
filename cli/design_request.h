// The command line of zvenar-cli's design command, read into what the designer takes.
//
//   design --approximation butterworth|chebyshev --cutoff HZ --load-resistance OHMS
//          (--order N | --stopband HZ --stopband-attenuation DB)
//          [--type lowpass] [--ripple DB] [--source-resistance OHMS] [--first series|shunt]
//          [--format text|json]
// With --stopband and --stopband-attenuation the order is the lowest that attenuates that much there
// (synthesis::minimumOrder).
//
// The options come in any order, each once, with its value in the next argument. HZ, OHMS and DB are
// read like the analysis commands' numbers (option_values.h), N in digits only. Defaults: --type
// lowpass, --ripple 0.1 (Chebyshev only: Butterworth has none, and refuses the option), the
// source's resistance the load's (0: an ideal source), the first element series, the format text.
//
// Only the form is checked here; whether a value is in its range is the designer's to say.
#pragma once

#include "option_values.h"
#include "synthesis/lowpass_design.h"

#include <optional>
#include <span>
#include <string_view>

namespace zvenar::cli {

struct DesignRequest {
    synthesis::LowpassRequest lowpass;  // its order 0 when the mask sets it
    std::optional<double> stopbandHz;
    std::optional<double> stopbandAttenuationDb;
    OutputFormat format = OutputFormat::Text;
};

inline constexpr std::string_view kDesignCommand = "design";

// Whether a word is one of the design's options ("--cutoff"), which the analysis commands take in
// place of ORDER FREQUENCY RESISTANCE.
bool isDesignOption(std::string_view word);

// args[0] is "design", then the options. OptionError for: a missing --approximation, --cutoff or
// --load-resistance, neither or both of --order and --stopband, one of --stopband and
// --stopband-attenuation without the other, an argument that is not an option, an unknown option, one given
// twice, one without its value, a value that does not read, an unknown approximation, type, first
// element or format, and --ripple with Butterworth.
DesignRequest parseDesignRequest(std::span<const std::string_view> args, char32_t decimalMark);

}  // namespace zvenar::cli
