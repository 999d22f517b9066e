// zvenar-cli: the ladder calculation for scripts and for many values at once.
//
//   zvenar-cli [--decimal-mark C] ORDER FREQUENCY RESISTANCE
//       prints the element texts one per line, in slot order; exit 1 if the calculation fails.
//   zvenar-cli [--decimal-mark C]
//       reads lines "ORDER<TAB>FREQUENCY<TAB>RESISTANCE" from standard input and writes one line for
//       each: the element texts joined by TAB, or "error<TAB>CLASS<TAB>MESSAGE" with the message as
//       the program's error box shows it. A trailing CR (CRLF input) is ignored.
//   zvenar-cli --help | --version
//
// The separator defaults to "." whatever the locale, so that scripts behave the same everywhere.
// Exit codes: 0 done, 1 the calculation failed (single case), 2 bad arguments, 3 standard output
// could not be written (the results would otherwise be lost without a word).
#include "calc/errors.h"
#include "calc/ladder.h"
#include "calc/number_text.h"
#include "calc/utf8.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

constexpr int kCalculationFailed = 1;
constexpr int kUsageError = 2;
constexpr int kOutputFailed = 3;

constexpr std::string_view kUsage =
    "usage: zvenar-cli [--decimal-mark C] ORDER FREQUENCY RESISTANCE\n"
    "       zvenar-cli [--decimal-mark C] < lines of ORDER<TAB>FREQUENCY<TAB>RESISTANCE\n"
    "       zvenar-cli --help | --version\n"
    "Computes the elements of an LC low-pass ladder of ORDER 1 to 4: inductances in mH and\n"
    "capacitances in uF, in the order L1 | L1 C1 | L1 C1 L2 | L1 L2 C1 C2.\n"
    "  --decimal-mark C   the decimal separator, one character (default \".\"); not a digit,\n"
    "                     sign, \"e\", \"E\", space or control character\n"
    "Exit status: 0 done, 1 calculation failed, 2 bad arguments, 3 output not written.\n";

constexpr std::string_view kTerminalHint =
    "zvenar-cli: reading ORDER<TAB>FREQUENCY<TAB>RESISTANCE lines; Ctrl+D ends\n";

// An error line quotes at most this many characters of the text it rejects, so that one bad line
// of many megabytes cannot flood a log.
constexpr std::size_t kQuotedCharacters = 200;

// Standard output, with every write checked: a full disk or a closed descriptor must not pass for
// success.
class Output {
public:
    bool write(std::string_view text) {
        if (!failed_ && std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) {
            fail();
        }
        return !failed_;
    }
    // Flushes, and reports a failure of this or any earlier write; gives the exit code.
    int finish(int successCode) {
        if (!failed_ && std::fflush(stdout) != 0) {
            fail();
        }
        if (failed_) {
            std::fprintf(stderr, "zvenar-cli: cannot write the results: %s\n", std::strerror(error_));
            return kOutputFailed;
        }
        return successCode;
    }

private:
    void fail() {
        failed_ = true;
        error_ = errno;
    }
    bool failed_ = false;
    int error_ = 0;
};

bool stdinIsTerminal() {
#ifdef _WIN32
    return _isatty(_fileno(stdin)) != 0;
#else
    return isatty(STDIN_FILENO) != 0;
#endif
}

// The quoted text of an EConvertError message cut to its first kQuotedCharacters characters, with
// a note of how many bytes were left out; other messages as they are.
std::string boundedMessage(const zvenar::ECalcError& error) {
    const std::string& message = error.message();
    const std::size_t open = message.find('\'');
    const std::size_t close = message.rfind('\'');
    if (dynamic_cast<const zvenar::EConvertError*>(&error) == nullptr || open == std::string::npos || close <= open) {
        return message;
    }
    // Characters start at every byte that is not a UTF-8 continuation byte.
    std::size_t characters = 0;
    std::size_t end = open + 1;
    for (; end < close; ++end) {
        if ((static_cast<unsigned char>(message[end]) & 0xC0) != 0x80 && characters++ == kQuotedCharacters) {
            break;
        }
    }
    if (end == close) {
        return message;
    }
    return message.substr(0, end) + "[... " + std::to_string(close - end) + " more bytes]" + message.substr(close);
}

std::string errorLine(const zvenar::ECalcError& error) {
    return std::string("error\t") + error.className() + "\t" + zvenar::withFinalFullStop(boundedMessage(error)) + "\n";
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

std::string batchLine(std::string_view line, char32_t decimalMark) {
    const std::vector<std::string_view> fields = splitTabs(line);
    const std::optional<int> order = fields.size() == 3 ? parseOrder(fields[0]) : std::nullopt;
    if (!order) {
        return "error\tBadLine\tExpected ORDER<TAB>FREQUENCY<TAB>RESISTANCE with ORDER from 1 to 4.\n";
    }
    try {
        std::string out;
        for (const std::string& text : zvenar::CalculateLadder(*order, fields[1], fields[2], decimalMark)) {
            out.append(out.empty() ? "" : "\t").append(text);
        }
        return out + '\n';
    } catch (const zvenar::ECalcError& error) {
        return errorLine(error);
    }
}

int runBatch(char32_t decimalMark) {
    if (stdinIsTerminal()) {
        std::fputs(kTerminalHint.data(), stderr);
    }
    Output output;
    std::string line;
    // Stops at the first failed write: nothing read after it could be delivered.
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!output.write(batchLine(line, decimalMark))) {
            break;
        }
    }
    return output.finish(0);
}

int runSingle(int order, std::string_view frequency, std::string_view resistance, char32_t decimalMark) {
    std::vector<std::string> texts;
    try {
        texts = zvenar::CalculateLadder(order, frequency, resistance, decimalMark);
    } catch (const zvenar::ECalcError& error) {
        std::fputs(errorLine(error).c_str(), stderr);
        return kCalculationFailed;
    }
    Output output;
    for (const std::string& text : texts) {
        output.write(text + '\n');
    }
    return output.finish(0);
}

int usageError(std::string_view problem) {
    std::fprintf(stderr, "zvenar-cli: %.*s\n%.*s", static_cast<int>(problem.size()), problem.data(),
                 static_cast<int>(kUsage.size()), kUsage.data());
    return kUsageError;
}

int printText(std::string_view text) {
    Output output;
    output.write(text);
    return output.finish(0);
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
        return printText(kUsage);
    }
    if (!args.empty() && args[0] == "--version") {
        return printText("zvenar-cli " ZVENAR_VERSION "\n");
    }
    char32_t decimalMark = zvenar::kDefaultDecimalMark;
    if (!args.empty() && args[0] == "--decimal-mark") {
        const std::optional<char32_t> mark =
            args.size() >= 2 ? zvenar::decodeSingleCodePoint(args[1]) : std::optional<char32_t>();
        if (!mark) {
            return usageError("--decimal-mark needs exactly one character");
        }
        if (!zvenar::IsUsableDecimalMark(*mark)) {
            return usageError("--decimal-mark cannot be a digit, sign, \"e\", \"E\", space or control character");
        }
        decimalMark = *mark;
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.empty()) {
        return runBatch(decimalMark);
    }
    if (args.size() != 3) {
        return usageError("expected ORDER FREQUENCY RESISTANCE, or no arguments to read lines from standard input");
    }
    const std::optional<int> order = parseOrder(args[0]);
    if (!order) {
        return usageError("ORDER must be 1, 2, 3 or 4");
    }
    return runSingle(*order, args[1], args[2], decimalMark);
}
