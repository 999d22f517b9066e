/*
 * Turns the text of an option's value into a number; the readers that take an option name report
 * unreadable text through badValue, which throws, so they return only when the text was read.
 */
#include "option_values.h"

#include "analysis/option_number.h"
#include "batch_line.h"

#include <climits>

namespace zvenar::cli {

std::string quoted(std::string_view text) { return "'" + boundedText(text) + "'"; }

void badValue(std::string_view option, std::string_view value, std::string_view problem) {
    throw OptionError(std::string(option) + ": " + quoted(value) + " " + std::string(problem));
}

double readNumber(std::string_view option, std::string_view text, char32_t decimalMark) {
    const analysis::NumberReading reading = analysis::readNumberText(text, decimalMark);
    if (reading.problem) {
        badValue(option, text,
                 *reading.problem == analysis::AnalysisError::Problem::TooLarge ? "is too large" : "is not a number");
    }
    return reading.value;
}

std::optional<std::uint64_t> readDigits(std::string_view text, bool& tooLarge) {
    tooLarge = false;
    if (text.empty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tested before multiplying, since unsigned arithmetic would wrap silently: after
        // 1844674407370955161 a 5 still fits, a 6 does not. The loop then runs on, so a later
        // non-digit still gives std::nullopt.
        if (tooLarge || value > (UINT64_MAX - digit) / 10) {
            tooLarge = true;
            value = UINT64_MAX;
        } else {
            value = value * 10 + digit;
        }
    }
    return value;
}

int readCount(std::string_view option, std::string_view text) {
    bool tooLarge = false;
    const std::optional<std::uint64_t> value = readDigits(text, tooLarge);
    if (!value) {
        badValue(option, text, "is not a whole number written with the digits 0 to 9");
    }
    // tooLarge needs no check here: such a number arrives as UINT64_MAX, which is above INT_MAX
    // and so is clamped too.
    return *value > INT_MAX ? INT_MAX : static_cast<int>(*value);
}

}  // namespace zvenar::cli
