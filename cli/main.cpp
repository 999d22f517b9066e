// zvenar-cli: the ladder calculation for scripts and for many values at once.
//
//   zvenar-cli [--decimal-mark C] ORDER FREQUENCY RESISTANCE
//       prints the element texts one per line, in slot order; exit 1 if the calculation fails.
//   zvenar-cli [--decimal-mark C]
//       reads lines "ORDER<TAB>FREQUENCY<TAB>RESISTANCE" from standard input and writes one line for
//       each: the element texts joined by TAB, or "error<TAB>CLASS<TAB>MESSAGE" with the message as
//       the program's error box shows it. A trailing CR (CRLF input) is ignored.
//
// The separator defaults to "." whatever the locale, so that scripts behave the same everywhere.
#include "calc/errors.h"
#include "calc/ladder.h"
#include "calc/number_text.h"

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

constexpr std::string_view kUsage =
    "usage: zvenar-cli [--decimal-mark C] ORDER FREQUENCY RESISTANCE\n"
    "       zvenar-cli [--decimal-mark C] < lines of ORDER<TAB>FREQUENCY<TAB>RESISTANCE\n"
    "Computes the elements of an LC low-pass ladder of ORDER 1 to 4: inductances in mH and\n"
    "capacitances in uF, in the order L1 | L1 C1 | L1 C1 L2 | L1 L2 C1 C2.\n"
    "  --decimal-mark C   the decimal separator, one character (default \".\")\n";

// The code point of a text holding exactly one UTF-8 encoded character.
std::optional<char32_t> singleCodePoint(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    if (length == 0 || text.size() != length) {
        return std::nullopt;
    }
    char32_t codePoint = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[k]);
        if ((next >> 6) != 0x2) {
            return std::nullopt;
        }
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // Reject overlong forms, surrogates and values beyond Unicode; they would not round-trip.
    const char32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < minimum[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return std::nullopt;
    }
    return codePoint;
}

std::optional<int> parseOrder(std::string_view text) {
    if (text.size() == 1 && text[0] >= '1' && text[0] <= '4') {
        return text[0] - '0';
    }
    return std::nullopt;
}

std::vector<std::string_view> splitTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string_view::npos; start = tab + 1) {
        fields.push_back(line.substr(start, tab - start));
    }
    fields.push_back(line.substr(start));
    return fields;
}

std::string errorLine(const zvenar::ECalcError& error) {
    return std::string("error\t") + error.className() + "\t" + zvenar::withFinalFullStop(error.message());
}

std::string batchLine(std::string_view line) {
    const std::vector<std::string_view> fields = splitTabs(line);
    const std::optional<int> order = fields.size() == 3 ? parseOrder(fields[0]) : std::nullopt;
    if (!order) {
        return "error\tBadLine\tExpected ORDER<TAB>FREQUENCY<TAB>RESISTANCE with ORDER from 1 to 4.";
    }
    try {
        std::string out;
        for (const std::string& text : zvenar::CalculateLadder(*order, fields[1], fields[2])) {
            out.append(out.empty() ? "" : "\t").append(text);
        }
        return out;
    } catch (const zvenar::ECalcError& error) {
        return errorLine(error);
    }
}

int runBatch() {
    std::string line;
    std::string output;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        output = batchLine(line);
        output += '\n';
        std::cout.write(output.data(), static_cast<std::streamsize>(output.size()));
    }
    std::cout.flush();
    return std::cout ? 0 : 1;
}

int runSingle(int order, std::string_view frequency, std::string_view resistance) {
    try {
        for (const std::string& text : zvenar::CalculateLadder(order, frequency, resistance)) {
            std::cout << text << '\n';
        }
        return 0;
    } catch (const zvenar::ECalcError& error) {
        std::cerr << errorLine(error) << '\n';
        return 1;
    }
}

int usageError(std::string_view problem) {
    std::cerr << "zvenar-cli: " << problem << "\n" << kUsage;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // Byte-exact output everywhere: no CRLF translation.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    std::ios::sync_with_stdio(false);
    std::vector<std::string_view> args(argv + 1, argv + argc);
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::cout << kUsage;
        return 0;
    }
    if (!args.empty() && args[0] == "--decimal-mark") {
        const std::optional<char32_t> mark = args.size() >= 2 ? singleCodePoint(args[1]) : std::nullopt;
        if (!mark) {
            return usageError("--decimal-mark needs exactly one character");
        }
        zvenar::DecimalMark = *mark;
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.empty()) {
        return runBatch();
    }
    if (args.size() != 3) {
        return usageError("expected ORDER FREQUENCY RESISTANCE, or no arguments to read lines from standard input");
    }
    const std::optional<int> order = parseOrder(args[0]);
    if (!order) {
        return usageError("ORDER must be 1, 2, 3 or 4");
    }
    return runSingle(*order, args[1], args[2]);
}
