// How zvenar-cli reads the values of its commands' options, and names what is wrong with one: shared
// by the analysis commands and the design.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zvenar::cli {

// What a command writes: CSV, tab-separated text, one JSON document or an SVG picture.
enum class OutputFormat { Csv, Text, Json, Svg };

// A command line a command cannot run: the message names the problem in one line ("--points given
// twice", "parts does not take --points", "--from: 'x' is not a number", or the range message of
// what takes the value). The program shows it with the usage and exits 2.
class OptionError : public std::runtime_error {
public:
    explicit OptionError(const std::string& message) : std::runtime_error(message) {}
};

// A typed text in a message: quoted, and cut short if long, so that one argument cannot flood a log.
std::string quoted(std::string_view text);

// A problem with the value of an option: "--from: 'abc' is not a number".
[[noreturn]] void badValue(std::string_view option, std::string_view value, std::string_view problem);

// HZ, OHMS, PCT, DB: read as the calculation reads numbers, with the decimal mark, then narrowed to a
// double (analysis::readNumberText); OptionError when it does not read or is too large.
double readNumber(std::string_view option, std::string_view text, char32_t decimalMark);

// A whole number written with the digits 0 to 9 only, at least one; std::nullopt for any other
// text. A number beyond the uint64_t range gives UINT64_MAX and sets `tooLarge`.
std::optional<std::uint64_t> readDigits(std::string_view text, bool& tooLarge);

// A count (--points, --samples, --order): a number beyond the int range is taken as the largest int,
// which the range check of what takes it then refuses with its own message.
int readCount(std::string_view option, std::string_view text);

}  // namespace zvenar::cli
