// The command line of zvenar-cli's design command, read into what the designer takes.
//
//   design --approximation A --load-resistance OHMS (--order N | --stopband HZ --stopband-attenuation DB)
//          [--type lowpass|highpass] --cutoff HZ  |  --type bandpass|bandstop --low HZ --high HZ
//          [--ripple DB] [--stopband-attenuation DB] [--source-resistance OHMS] [--first series|shunt]
//          [--equal-terminations] [--format text|json]
// A is butterworth, chebyshev, inverse-chebyshev, elliptic, bessel or legendre. With --stopband and
// --stopband-attenuation the order is the lowest that attenuates that much there
// (synthesis::minimumOrder); inverse-chebyshev and elliptic take --stopband-attenuation with --order
// too, as their stop band's attenuation, and need it.
//
// The options come in any order, each once, with its value in the next argument, but for the flag
// --equal-terminations. HZ, OHMS and DB are read like the analysis commands' numbers
// (option_values.h), N in digits only. Defaults: --type lowpass, --ripple 0.1 (chebyshev and
// elliptic only: the others have none, and refuse the option), the source's resistance the load's
// (0: an ideal source), the first element series, the format text.
//
// Only the form is checked here; whether a value is in its range is the designer's to say.
#pragma once

#include "option_values.h"
#include "synthesis/filter_design.h"

#include <optional>
#include <span>
#include <string_view>

namespace zvenar::cli {

struct DesignRequest {
    synthesis::FilterRequest filter;  // its order 0 when the mask sets it
    std::optional<double> stopbandHz;
    std::optional<double> stopbandAttenuationDb;
    OutputFormat format = OutputFormat::Text;
};

inline constexpr std::string_view kDesignCommand = "design";

// Whether a word is one of the design's options ("--cutoff"), which the analysis commands take in
// place of ORDER FREQUENCY RESISTANCE; and whether it is one that takes no value.
bool isDesignOption(std::string_view word);
bool isDesignFlag(std::string_view word);

// args[0] is "design", then the options. OptionError for: a missing --approximation or
// --load-resistance, --cutoff with a band type or --low and --high without one (or one of them
// missing), neither or both of --order and --stopband, one of --stopband and --stopband-attenuation
// without the other (but for the two approximations that take the attenuation with --order, which
// then need it), an argument that is not an option, an unknown option, one given twice, one without
// its value, a value that does not read, an unknown approximation, type, first element or format,
// and --ripple with an approximation that has none.
DesignRequest parseDesignRequest(std::span<const std::string_view> args, char32_t decimalMark);

}  // namespace zvenar::cli
