/*
 * Reads the design command's words into a DesignRequest in two passes. The loop looks each word up
 * in kOptions, marks it in the given array and stores its converted value. The checks that involve
 * several options wait until the loop is done, because options may come in any order. They test
 * whether an option was given, not what it holds, since a default cannot be told from the same
 * value typed out. The last steps fill in what depends on other options: the shape's attenuation,
 * the order 0 of a mask and the source resistance.
 */
#include "design_request.h"

#include "option_values.h"

#include <array>
#include <cstddef>
#include <string>

namespace zvenar::cli {
namespace {

// The enumerators index the given array, and Count, which must stay last, sizes it. A new option
// needs an enumerator before Count, a row in kOptions and a case in parseDesignRequest.
enum class Option {
    Approximation,
    Type,
    Cutoff,
    Low,
    High,
    Order,
    Stopband,
    StopbandAttenuation,
    Ripple,
    LoadResistance,
    SourceResistance,
    First,
    EqualTerminations,
    Format,
    Count
};

struct OptionName {
    std::string_view name;
    Option option;
};

constexpr OptionName kOptions[] = {
    {"--approximation", Option::Approximation},
    {"--type", Option::Type},
    {"--cutoff", Option::Cutoff},
    {"--low", Option::Low},
    {"--high", Option::High},
    {"--order", Option::Order},
    {"--stopband", Option::Stopband},
    {"--stopband-attenuation", Option::StopbandAttenuation},
    {"--ripple", Option::Ripple},
    {"--load-resistance", Option::LoadResistance},
    {"--source-resistance", Option::SourceResistance},
    {"--first", Option::First},
    {"--equal-terminations", Option::EqualTerminations},
    {"--format", Option::Format},
};

// Must be spelled as in the kOptions row: isDesignFlag compares with this constant, while the
// parser finds the flag through the table.
constexpr std::string_view kEqualTerminations = "--equal-terminations";

synthesis::Approximation readApproximation(std::string_view text) {
    if (const std::optional<synthesis::Approximation> approximation = synthesis::approximationNamed(text)) {
        return *approximation;
    }
    throw OptionError(
        "--approximation must be butterworth, chebyshev, inverse-chebyshev, elliptic, bessel or legendre, not " +
        quoted(text));
}

synthesis::FilterType readType(std::string_view text) {
    if (text == "lowpass") return synthesis::FilterType::Lowpass;
    if (text == "highpass") return synthesis::FilterType::Highpass;
    if (text == "bandpass") return synthesis::FilterType::Bandpass;
    if (text == "bandstop") return synthesis::FilterType::Bandstop;
    throw OptionError("--type must be lowpass, highpass, bandpass or bandstop, not " + quoted(text));
}

synthesis::FirstElement readFirst(std::string_view text) {
    if (text == "series") return synthesis::FirstElement::Series;
    if (text == "shunt") return synthesis::FirstElement::Shunt;
    throw OptionError("--first must be series or shunt, not " + quoted(text));
}

OutputFormat readFormat(std::string_view text) {
    if (text == "text") return OutputFormat::Text;
    if (text == "json") return OutputFormat::Json;
    throw OptionError("--format of design must be text or json, not " + quoted(text));
}

}  // namespace

bool isDesignOption(std::string_view word) {
    for (const OptionName& entry : kOptions) {
        // --format is left out because the analysis commands have a --format of their own, with
        // other choices.
        if (entry.name == word && entry.option != Option::Format) return true;
    }
    return false;
}

bool isDesignFlag(std::string_view word) { return word == kEqualTerminations; }

DesignRequest parseDesignRequest(std::span<const std::string_view> args, char32_t decimalMark) {
    DesignRequest request;
    synthesis::FilterRequest& filter = request.filter;
    synthesis::ResponseShape& shape = filter.shape;
    std::array<bool, static_cast<std::size_t>(Option::Count)> given{};
    const auto was = [&given](Option option) { return given[static_cast<std::size_t>(option)]; };
    // Each step covers a name and its value, starting after the command word in args[0].
    for (std::size_t k = 1; k < args.size(); k += 2) {
        const std::string_view name = args[k];
        const OptionName* found = nullptr;
        for (const OptionName& entry : kOptions) {
            if (entry.name == name) found = &entry;
        }
        if (found == nullptr) {
            // A stray "5" is reported as an unexpected argument, "--foo" as an unknown option.
            throw OptionError((name.starts_with("--") ? "unknown option " : "unexpected argument ") + quoted(name) +
                              " for design");
        }
        // A reference, so that setting it below marks the option in the array that was() reads.
        bool& seen = given[static_cast<std::size_t>(found->option)];
        if (seen) throw OptionError(std::string(name) + " given twice");
        seen = true;
        if (found->option == Option::EqualTerminations) {
            shape.equalTerminations = true;
            // Cancels half of the loop's step of 2: with the flag at k = 1, k drops to 0 and then
            // rises to 2, the next option's name. As k starts at 1, the decrement cannot wrap
            // below zero.
            --k;  // a flag: no value follows
            continue;
        }
        // Must precede the read of args[k + 1], which would otherwise run past the end. The next
        // word is taken as the value even when it looks like an option.
        if (k + 1 == args.size()) throw OptionError(std::string(name) + " needs a value");
        const std::string_view value = args[k + 1];
        switch (found->option) {
            case Option::Approximation: shape.approximation = readApproximation(value); break;
            case Option::Type: filter.band.type = readType(value); break;
            case Option::Cutoff: filter.band.cutoffHz = readNumber(name, value, decimalMark); break;
            case Option::Low: filter.band.lowHz = readNumber(name, value, decimalMark); break;
            case Option::High: filter.band.highHz = readNumber(name, value, decimalMark); break;
            case Option::Order: shape.order = readCount(name, value); break;
            case Option::Stopband: request.stopbandHz = readNumber(name, value, decimalMark); break;
            case Option::StopbandAttenuation:
                request.stopbandAttenuationDb = readNumber(name, value, decimalMark);
                break;
            case Option::Ripple: shape.rippleDb = readNumber(name, value, decimalMark); break;
            case Option::LoadResistance: filter.loadOhms = readNumber(name, value, decimalMark); break;
            case Option::SourceResistance: filter.sourceOhms = readNumber(name, value, decimalMark); break;
            case Option::First: filter.first = readFirst(value); break;
            case Option::Format: request.format = readFormat(value); break;
            // Not reached: the flag has left the loop body above, and no row of kOptions holds
            // Count. They are listed so that the switch names every enumerator without a default.
            case Option::EqualTerminations:
            case Option::Count: break;
        }
    }
    if (!was(Option::Approximation)) throw OptionError("design needs --approximation");
    if (!was(Option::LoadResistance)) throw OptionError("design needs --load-resistance");
    // The type is final only here: --cutoff may stand before --type, and without --type the
    // request keeps its default.
    if (synthesis::isBandType(filter.band.type)) {
        if (was(Option::Cutoff)) throw OptionError("a band type takes --low and --high, not --cutoff");
        if (!was(Option::Low) || !was(Option::High)) throw OptionError("a band type needs --low and --high");
    } else {
        if (was(Option::Low) || was(Option::High)) {
            throw OptionError("--low and --high apply to bandpass and bandstop; lowpass and highpass take --cutoff");
        }
        if (!was(Option::Cutoff)) throw OptionError("design needs --cutoff");
    }
    const bool order = was(Option::Order);
    const bool stopband = was(Option::Stopband);
    // Equal means both given or neither; order then tells which, and so picks the message.
    if (order == stopband) {
        throw OptionError(order ? "--order and --stopband exclude each other" : "design needs --order or --stopband");
    }
    const bool attenuation = was(Option::StopbandAttenuation);
    const bool ownStopband = synthesis::hasStopbandAttenuation(shape.approximation);
    if (stopband && !attenuation) throw OptionError("--stopband needs --stopband-attenuation");
    // With --order 3 --stopband-attenuation 40, butterworth is refused here, as the attenuation
    // has no frequency to apply to, while elliptic passes and uses it for its own stop band.
    if (attenuation && !stopband && !ownStopband) throw OptionError("--stopband-attenuation needs --stopband");
    if (ownStopband && !attenuation) {
        throw OptionError(std::string(synthesis::nameOf(shape.approximation)) + " needs --stopband-attenuation");
    }
    // The check above guarantees a value here. With --stopband as well, the one attenuation serves
    // both the shape and the mask.
    if (ownStopband) shape.stopbandDb = *request.stopbandAttenuationDb;
    // The order 0 leaves the choice to the designer. No typed order is lost, since --order and
    // --stopband together were refused above.
    if (stopband) shape.order = 0;
    if (!synthesis::hasRipple(shape.approximation) && was(Option::Ripple)) {
        throw OptionError("--ripple applies to chebyshev and elliptic only");
    }
    // Waits for the end of the loop because --load-resistance may come after other options. An
    // explicit --source-resistance 0 is kept, as the test is for the option and not for its value.
    if (!was(Option::SourceResistance)) filter.sourceOhms = filter.loadOhms;
    return request;
}

}  // namespace zvenar::cli
