/*
 * Turns a command name and its arguments into one AnalysisRequest, or throws OptionError at the
 * first thing it refuses. The work goes in two passes: the first finds the command and splits the
 * rest into the design, either three positional texts or designer options handed to
 * parseDesignRequest, and a list of name and value pairs. The second takes the pairs in order
 * through the option table, the command's own set of options and the reader for the value. Rules
 * that span several options come last, once the whole list has been seen.
 */
#include "analysis_request.h"

#include "calc/ladder_order.h"
#include "option_values.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace zvenar::cli {
namespace {

// The enumerators index the array of options already given in parseAnalysisRequest, so they must
// run from 0 without gaps and Count must stay last: it is that array's size, not an option.
enum class Option {
    From,
    To,
    Points,
    Series,
    SourceResistance,
    Tolerance,
    Samples,
    Seed,
    Stopband,
    StopbandAttenuation,
    InductorQ,
    CapacitorQ,
    Format,
    Count
};

struct OptionName {
    std::string_view name;
    Option option;
};

// An option can be typed only if it has a row here; an enumerator without one is refused as
// unknown, whatever takes() says of it.
constexpr OptionName kOptions[] = {
    {"--from", Option::From},
    {"--to", Option::To},
    {"--points", Option::Points},
    {"--series", Option::Series},
    {"--source-resistance", Option::SourceResistance},
    {"--tolerance", Option::Tolerance},
    {"--samples", Option::Samples},
    {"--seed", Option::Seed},
    {"--stopband", Option::Stopband},
    {"--stopband-attenuation", Option::StopbandAttenuation},
    {"--inductor-q", Option::InductorQ},
    {"--capacitor-q", Option::CapacitorQ},
    {"--format", Option::Format},
};

struct CommandName {
    std::string_view name;
    AnalysisCommand command;
};

// Read in both directions, from word to command by analysisCommandNamed and back by nameOf for the
// error messages.
constexpr CommandName kCommands[] = {
    {"response", AnalysisCommand::Response},
    {"parts", AnalysisCommand::Parts},
    {"tolerance", AnalysisCommand::Tolerance},
    {"netlist", AnalysisCommand::Netlist},
    {"touchstone", AnalysisCommand::Touchstone},
};

// A command without a row in kCommands gives an empty name, which would leave a gap in the
// messages built from it.
std::string_view nameOf(AnalysisCommand command) {
    for (const CommandName& entry : kCommands) {
        if (entry.command == command) {
            return entry.name;
        }
    }
    return {};
}

// Asked before the value is read, so "parts 3 1000 50 --from abc" is reported as an option parts
// does not take, not as a bad number.
bool takes(AnalysisCommand command, Option option) {
    // The parts' losses: in what their response, tolerance and netlist show.
    if (option == Option::InductorQ || option == Option::CapacitorQ) {
        return command == AnalysisCommand::Response || command == AnalysisCommand::Tolerance ||
               command == AnalysisCommand::Netlist;
    }
    switch (command) {
        case AnalysisCommand::Response:
            return option == Option::From || option == Option::To || option == Option::Points ||
                   option == Option::Series || option == Option::SourceResistance || option == Option::Format;
        case AnalysisCommand::Parts: return option == Option::Series || option == Option::Format;
        case AnalysisCommand::Tolerance:
            return option == Option::Series || option == Option::Tolerance || option == Option::Samples ||
                   option == Option::Seed || option == Option::SourceResistance || option == Option::Stopband ||
                   option == Option::StopbandAttenuation || option == Option::Format;
        case AnalysisCommand::Netlist: return option == Option::Series || option == Option::SourceResistance;
        case AnalysisCommand::Touchstone:
            return option == Option::From || option == Option::To || option == Option::Points ||
                   option == Option::SourceResistance;
    }
    return false;
}

// A count too large is clamped, but a seed too large is refused, since clamping would quietly run
// a different seed from the one typed.
std::uint64_t readSeed(std::string_view option, std::string_view text) {
    bool tooLarge = false;
    const std::optional<std::uint64_t> value = readDigits(text, tooLarge);
    if (!value || tooLarge) {
        badValue(option, text, "is not a whole number from 0 to 18446744073709551615 written with the digits 0 to 9");
    }
    return *value;
}

// The plain form is csv for response and text for the others, and neither accepts the other's
// word; json is common to both. Commands without --format never get here, because takes() has
// refused the option.
OutputFormat readFormat(AnalysisCommand command, std::string_view text) {
    const bool response = command == AnalysisCommand::Response;
    if (response && text == "csv") {
        return OutputFormat::Csv;
    }
    if (response && text == "svg") {
        return OutputFormat::Svg;
    }
    if (!response && text == "text") {
        return OutputFormat::Text;
    }
    if (text == "json") {
        return OutputFormat::Json;
    }
    throw OptionError("--format of " + std::string(nameOf(command)) + " must be " +
                      (response ? "csv, json or svg" : "text or json") + ", not " + quoted(text));
}

// A frequency or an attenuation of the mask: a number above 0 (how far above is the design's to say).
double readAbove0(std::string_view option, std::string_view text, char32_t decimalMark, std::string_view unit) {
    const double value = readNumber(option, text, decimalMark);
    // Written as a negated comparison so that a NaN, for which every comparison is false, would be
    // refused along with 0 and negative numbers.
    if (!(value > 0)) {
        badValue(option, text, "is not above 0 " + std::string(unit));
    }
    return value;
}

// A quality factor: a number above 0 (readNumber has refused one beyond the doubles).
double readQuality(std::string_view option, std::string_view text, char32_t decimalMark) {
    const double value = readNumber(option, text, decimalMark);
    // An explicit 0 is refused too: in the request 0 stands for ideal parts, and that is asked for
    // by leaving the option out.
    if (!(value > 0)) {
        badValue(option, text, "is not a quality factor above 0");
    }
    return value;
}

analysis::Series readSeries(std::string_view text) {
    if (const std::optional<analysis::Series> series = analysis::seriesNamed(text)) {
        return *series;
    }
    throw OptionError("--series must be E6, E12, E24, E48, E96 or E192, not " + quoted(text));
}

}  // namespace

std::optional<AnalysisCommand> analysisCommandNamed(std::string_view word) {
    for (const CommandName& entry : kCommands) {
        if (entry.name == word) {
            return entry.command;
        }
    }
    return std::nullopt;
}

// True whichever command the option belongs to; takes() decides that later.
bool isAnalysisOption(std::string_view word) {
    return std::any_of(std::begin(kOptions), std::end(kOptions),
                       [word](const OptionName& entry) { return entry.name == word; });
}

AnalysisRequest parseAnalysisRequest(std::span<const std::string_view> args, char32_t decimalMark) {
    // The empty case is tested first because front() of an empty span is undefined.
    const std::optional<AnalysisCommand> command = args.empty() ? std::nullopt : analysisCommandNamed(args.front());
    if (!command) {
        throw OptionError("unknown command " + quoted(args.empty() ? std::string_view() : args.front()));
    }
    AnalysisRequest request;
    request.command = *command;
    // Set before the options are read, so that --format can replace it.
    request.format = *command == AnalysisCommand::Response ? OutputFormat::Csv : OutputFormat::Text;
    // The command's own options, in pairs; a design's go to the design.
    std::vector<std::string_view> pairs;
    // The word after the command alone chooses the form of the design: with "--" in front the
    // whole line is options, otherwise three texts must follow.
    if (args.size() >= 2 && args[1].starts_with("--")) {
        std::vector<std::string_view> design{kDesignCommand};
        for (std::size_t k = 1; k < args.size(); k += 2) {
            if (isDesignFlag(args[k])) {
                design.push_back(args[k]);
                // Cancels half of the loop's step of 2. With a flag at k = 1, k drops to 0 and the
                // step takes it to 2, the next name.
                --k;  // a flag: no value follows
                continue;
            }
            std::vector<std::string_view>& to = isDesignOption(args[k]) ? design : pairs;
            to.push_back(args[k]);
            // Only the last argument can lack a value, so a name left alone in pairs is its last
            // element, where the second pass looks for it.
            if (k + 1 < args.size()) to.push_back(args[k + 1]);
        }
        request.design = parseDesignRequest(design, decimalMark);
    } else {
        if (args.size() < 4) {
            throw OptionError(std::string(nameOf(*command)) + " needs ORDER FREQUENCY RESISTANCE or a design");
        }
        const std::optional<int> order = LadderOrderFromText(args[1]);
        if (!order) {
            throw OptionError(std::string(kBadOrderMessage));
        }
        request.order = *order;
        request.frequencyText = args[2];
        request.resistanceText = args[3];
        // The texts end at index 3; with exactly four arguments pairs is empty and the defaults
        // stand.
        pairs.assign(args.begin() + 4, args.end());
    }

    analysis::AnalysisOptions& options = request.options;
    std::array<bool, static_cast<std::size_t>(Option::Count)> given{};
    for (std::size_t k = 0; k < pairs.size(); k += 2) {
        const std::string_view name = pairs[k];
        const OptionName* found = nullptr;
        for (const OptionName& entry : kOptions) {
            if (entry.name == name) {
                found = &entry;
            }
        }
        if (found == nullptr) {
            throw OptionError((name.starts_with("--") ? "unknown option " : "unexpected argument ") + quoted(name));
        }
        if (!takes(*command, found->option)) {
            throw OptionError(std::string(nameOf(*command)) + " does not take " + std::string(name));
        }
        // Marked by option rather than by value, so a repeat is refused even when both values are
        // the same.
        bool& seen = given[static_cast<std::size_t>(found->option)];
        if (seen) {
            throw OptionError(std::string(name) + " given twice");
        }
        seen = true;
        if (k + 1 == pairs.size()) {
            throw OptionError(std::string(name) + " needs a value");
        }
        const std::string_view value = pairs[k + 1];
        switch (found->option) {
            case Option::From: options.fromHz = readNumber(name, value, decimalMark); break;
            case Option::To: options.toHz = readNumber(name, value, decimalMark); break;
            case Option::Points: options.points = readCount(name, value); break;
            case Option::Series: options.series = readSeries(value); break;
            case Option::SourceResistance: request.sourceOhms = readNumber(name, value, decimalMark); break;
            case Option::Tolerance: options.tolerancePercent = readNumber(name, value, decimalMark); break;
            case Option::Samples: options.samples = readCount(name, value); break;
            case Option::Seed: options.seed = readSeed(name, value); break;
            case Option::Stopband: request.stopbandHz = readAbove0(name, value, decimalMark, "Hz"); break;
            case Option::StopbandAttenuation:
                request.stopbandAttenuationDb = readAbove0(name, value, decimalMark, "dB");
                break;
            case Option::InductorQ: request.inductorQ = readQuality(name, value, decimalMark); break;
            case Option::CapacitorQ: request.capacitorQ = readQuality(name, value, decimalMark); break;
            case Option::Format: request.format = readFormat(*command, value); break;
            case Option::Count: break;
        }
    }
    // Needs the marks of the loop above: an explicit "--source-resistance 0" leaves sourceOhms at
    // 0 just as a missing option does, and only the mark tells them apart.
    request.sourceIsLoad = *command == AnalysisCommand::Touchstone && !request.design &&
                           !given[static_cast<std::size_t>(Option::SourceResistance)];
    // A stop band without its attenuation, or the other way round, is no mask.
    if (request.stopbandHz.has_value() != request.stopbandAttenuationDb.has_value()) {
        throw OptionError(request.stopbandHz ? "--stopband needs --stopband-attenuation"
                                             : "--stopband-attenuation needs --stopband");
    }
    // Checked after the loop because --series may stand anywhere among the options.
    if (*command == AnalysisCommand::Parts && !options.series) {
        throw OptionError("parts needs --series");
    }
    return request;
}

}  // namespace zvenar::cli
