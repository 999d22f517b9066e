#include "design_request.h"

#include "option_values.h"

#include <array>
#include <cstddef>
#include <string>

namespace zvenar::cli {
namespace {

enum class Option {
    Approximation,
    Type,
    Cutoff,
    Order,
    Stopband,
    StopbandAttenuation,
    Ripple,
    LoadResistance,
    SourceResistance,
    First,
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
    {"--order", Option::Order},
    {"--stopband", Option::Stopband},
    {"--stopband-attenuation", Option::StopbandAttenuation},
    {"--ripple", Option::Ripple},
    {"--load-resistance", Option::LoadResistance},
    {"--source-resistance", Option::SourceResistance},
    {"--first", Option::First},
    {"--format", Option::Format},
};

synthesis::AllPole readApproximation(std::string_view text) {
    if (text == "butterworth") return synthesis::AllPole::Butterworth;
    if (text == "chebyshev") return synthesis::AllPole::Chebyshev;
    throw OptionError("--approximation must be butterworth or chebyshev, not " + quoted(text));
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
        if (entry.name == word && entry.option != Option::Format) return true;
    }
    return false;
}

DesignRequest parseDesignRequest(std::span<const std::string_view> args, char32_t decimalMark) {
    DesignRequest request;
    synthesis::LowpassRequest& lowpass = request.lowpass;
    std::array<bool, static_cast<std::size_t>(Option::Count)> given{};
    for (std::size_t k = 1; k < args.size(); k += 2) {
        const std::string_view name = args[k];
        const OptionName* found = nullptr;
        for (const OptionName& entry : kOptions) {
            if (entry.name == name) found = &entry;
        }
        if (found == nullptr) {
            throw OptionError((name.starts_with("--") ? "unknown option " : "unexpected argument ") + quoted(name) +
                              " for design");
        }
        bool& seen = given[static_cast<std::size_t>(found->option)];
        if (seen) throw OptionError(std::string(name) + " given twice");
        seen = true;
        if (k + 1 == args.size()) throw OptionError(std::string(name) + " needs a value");
        const std::string_view value = args[k + 1];
        switch (found->option) {
            case Option::Approximation: lowpass.approximation = readApproximation(value); break;
            case Option::Type:
                if (value != "lowpass") throw OptionError("--type must be lowpass, not " + quoted(value));
                break;
            case Option::Cutoff: lowpass.cutoffHz = readNumber(name, value, decimalMark); break;
            case Option::Order: lowpass.order = readCount(name, value); break;
            case Option::Stopband: request.stopbandHz = readNumber(name, value, decimalMark); break;
            case Option::StopbandAttenuation:
                request.stopbandAttenuationDb = readNumber(name, value, decimalMark);
                break;
            case Option::Ripple: lowpass.rippleDb = readNumber(name, value, decimalMark); break;
            case Option::LoadResistance: lowpass.loadOhms = readNumber(name, value, decimalMark); break;
            case Option::SourceResistance: lowpass.sourceOhms = readNumber(name, value, decimalMark); break;
            case Option::First: lowpass.first = readFirst(value); break;
            case Option::Format: request.format = readFormat(value); break;
            case Option::Count: break;
        }
    }
    for (const auto& [name, option] : kOptions) {
        const bool required =
            option == Option::Approximation || option == Option::Cutoff || option == Option::LoadResistance;
        if (required && !given[static_cast<std::size_t>(option)]) {
            throw OptionError("design needs " + std::string(name));
        }
    }
    const bool order = given[static_cast<std::size_t>(Option::Order)];
    const bool stopband = given[static_cast<std::size_t>(Option::Stopband)];
    if (order == stopband) {
        throw OptionError(order ? "--order and --stopband exclude each other" : "design needs --order or --stopband");
    }
    if (stopband != given[static_cast<std::size_t>(Option::StopbandAttenuation)]) {
        throw OptionError(stopband ? "--stopband needs --stopband-attenuation"
                                   : "--stopband-attenuation needs --stopband");
    }
    if (stopband) lowpass.order = 0;
    if (lowpass.approximation == synthesis::AllPole::Butterworth && given[static_cast<std::size_t>(Option::Ripple)]) {
        throw OptionError("--ripple applies to chebyshev only");
    }
    if (!given[static_cast<std::size_t>(Option::SourceResistance)]) lowpass.sourceOhms = lowpass.loadOhms;
    return request;
}

}  // namespace zvenar::cli
