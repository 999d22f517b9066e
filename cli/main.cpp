// zvenar-cli: the ladder calculation for scripts and for many values at once, and the analysis of
// the designed filter.
//
//   zvenar-cli [--decimal-mark C] ORDER FREQUENCY RESISTANCE
//       prints the element texts one per line, in slot order; exit 1 if the calculation fails.
//   zvenar-cli [--decimal-mark C]
//       reads lines "ORDER<TAB>FREQUENCY<TAB>RESISTANCE" from standard input and writes one line for
//       each: the element texts joined by TAB, or "error<TAB>CLASS<TAB>MESSAGE" with the message as
//       the program's error box shows it. A trailing CR (CRLF input) is ignored.
//   zvenar-cli [--decimal-mark C] response|parts|tolerance|netlist|touchstone ORDER FREQUENCY RESISTANCE
//              [OPTIONS]
//       the analysis commands (analysis_request.h, analysis_commands.h); exit 1 if the design fails
//       ("error<TAB>CLASS<TAB>MESSAGE" on standard error, CLASS AnalysisError for a design that is
//       no circuit), 2 for a bad option.
//   zvenar-cli [--decimal-mark C] design --approximation A --cutoff HZ --order N --load-resistance OHMS
//              [OPTIONS]
//       a ladder from its approximation (design_request.h, design_command.h); exit 1 if the
//       request has no design (the message on standard error), 2 for a bad option.
//   zvenar-cli --help | --version
//
// The decimal mark defaults to "." whatever the locale, so that scripts behave the same everywhere.
// Exit codes: 0 done, 1 the calculation failed (single case), 2 bad arguments, 3 standard output
// could not be written (the results would otherwise be lost without a word), 4 standard input could
// not be read (a directory, a failing device: not to be taken for an empty input).
#include "analysis/analysis_error.h"
#include "analysis/options.h"
#include "analysis/tolerance.h"
#include "analysis_commands.h"
#include "batch_line.h"
#include "calc/errors.h"
#include "calc/ladder.h"
#include "calc/ladder_order.h"
#include "calc/number_text.h"
#include "calc/utf8.h"
#include "console.h"
#include "design_command.h"
#include "synthesis/design_error.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kCalculationFailed = 1;
constexpr int kUsageError = 2;
constexpr int kOutputFailed = 3;
constexpr int kInputFailed = 4;

constexpr std::string_view kUsage =
    "usage: zvenar-cli [--decimal-mark C] ORDER FREQUENCY RESISTANCE\n"
    "       zvenar-cli [--decimal-mark C] < lines of ORDER<TAB>FREQUENCY<TAB>RESISTANCE\n"
    "       zvenar-cli [--decimal-mark C] COMMAND ORDER FREQUENCY RESISTANCE [OPTION VALUE]...\n"
    "       zvenar-cli [--decimal-mark C] design --approximation A --cutoff HZ|--low HZ --high HZ\n"
    "                  --load-resistance OHMS --order N|--stopband HZ [OPTION VALUE]...\n"
    "       zvenar-cli --help | --version\n"
    "Computes the elements of an LC low-pass ladder of ORDER 1 to 4: inductances in mH and\n"
    "capacitances in uF, in the order L1 | L1 C1 | L1 C1 L2 | L1 L2 C1 C2.\n"
    "  --decimal-mark C   the decimal separator, one character (default \".\"); not a digit,\n"
    "                     sign, \"e\", \"E\", space or control character\n"
    "Commands analyse the filter built from those element values (the standard parts with\n"
    "--series); their options may come in any order:\n"
    "  response   [--from HZ] [--to HZ] [--points N] [--series S] [--source-resistance OHMS]\n"
    "             [--inductor-q Q] [--capacitor-q Q] [--format csv|json|svg]\n"
    "             CSV lines frequency_hz,magnitude_db,phase_deg,group_delay_s\n"
    "  parts      --series S [--format text|json]\n"
    "             NAME<TAB>designed<TAB>standard<TAB>deviation % for each element from the\n"
    "             source, then cutoff<TAB>designed Hz<TAB>standard Hz<TAB>deviation % (-3 dB)\n"
    "  tolerance  [--series S] [--tolerance PCT] [--samples N] [--seed N]\n"
    "             [--source-resistance OHMS] [--stopband HZ --stopband-attenuation DB]\n"
    "             [--inductor-q Q] [--capacitor-q Q] [--format text|json]\n"
    "             samples<TAB>N, then cutoff_p5, cutoff_p50, cutoff_p95<TAB>Hz (Monte-Carlo);\n"
    "             with the mask mask_yield<TAB>the share that meets it: loss 3.0103 dB at most\n"
    "             up to the -3 dB frequency, DB at least from HZ to the range's end (a\n"
    "             design with a stop band brings its own mask)\n"
    "  netlist    [--series S] [--source-resistance OHMS] [--inductor-q Q] [--capacitor-q Q]\n"
    "             a SPICE netlist of the circuit; ngspice -b prints its sweep\n"
    "  touchstone [--from HZ] [--to HZ] [--points N] [--source-resistance OHMS]\n"
    "             the S-parameters over the response's frequencies, port 1 referred to the\n"
    "             source's resistance (default here the load's; not 0), port 2 to the load's:\n"
    "             Touchstone 1.1 when they are equal, 2.0 when they differ\n"
    "  --from HZ, --to HZ   the response's range, log-spaced, both ends included\n"
    "                       (default FREQUENCY / 100 to FREQUENCY * 100)\n"
    "  --points N           2 to 10000 (default 201)\n"
    "  --series S           E6, E12, E24, E48, E96 or E192\n"
    "  --source-resistance OHMS   the source's resistance (default 0)\n"
    "  --tolerance PCT      each element within +-PCT %, 0 to 50 (default the series':\n"
    "                       E6 20, E12 10, E24 5, E48 2, E96 1, E192 0.5; 5 without one)\n"
    "  --samples N          1 to 100000 (default 1000)\n"
    "  --seed N             0 to 18446744073709551615 (default 1)\n"
    "  --inductor-q Q, --capacitor-q Q   the parts' quality factor at FREQUENCY (the cutoff or\n"
    "                       the band's centre), above 0 (default: ideal parts)\n"
    "  --format F           json: one JSON document; svg: the magnitude plot\n"
    "design designs a ladder from its approximation and checks it against it:\n"
    "NAME<TAB>value<TAB>unit (H, F) for each element from the source, then order<TAB>N,\n"
    "stopband_hz<TAB>edges where it has a stop band, and max_deviation_db<TAB>dB\n"
    "  --approximation A    butterworth, chebyshev, inverse-chebyshev, elliptic, bessel or\n"
    "                       legendre\n"
    "  --type T             lowpass (the default), highpass (both with --cutoff HZ), bandpass or\n"
    "                       bandstop (with --low HZ --high HZ, centred on their geometric mean)\n"
    "  --load-resistance OHMS, and --order N (1 to 20; 2 to 20 for inverse-chebyshev and\n"
    "  elliptic) or --stopband HZ --stopband-attenuation DB   the lowest order that attenuates\n"
    "                       so much there (for band types on either side)\n"
    "  --ripple DB          chebyshev's and elliptic's passband ripple, above 0 to 3 (default 0.1)\n"
    "  --stopband-attenuation DB   inverse-chebyshev's and elliptic's stop band (required)\n"
    "  --source-resistance OHMS   0 or more (default the load's; 0: an ideal source)\n"
    "  --first F            series (a series arm next to the source, the default) or shunt\n"
    "  --equal-terminations the modified response of even-order chebyshev and elliptic,\n"
    "                       between equal resistances\n"
    "  --format F           text or json\n"
    "A design's options (all but --format) take the place of ORDER FREQUENCY RESISTANCE in the\n"
    "analysis commands.\n"
    "HZ, OHMS, PCT and DB are read like FREQUENCY, N in digits only. Tab-separated lines follow\n"
    "--decimal-mark, with 15 significant digits (6 for percentages); CSV, JSON and SVG always\n"
    "use \".\".\n"
    "Exit status: 0 done, 1 calculation failed, 2 bad arguments, 3 output not written,\n"
    "4 input not read.\n";

// The usage states the analysis's defaults and limits in words: a change there must change it too.
static_assert(zvenar::analysis::kDefaultPoints == 201 && zvenar::analysis::kMinPoints == 2 &&
              zvenar::analysis::kMaxPoints == 10'000 && zvenar::analysis::kDefaultSamples == 1'000 &&
              zvenar::analysis::kMaxSamples == 100'000 && zvenar::analysis::kMaxTolerancePercent == 50 &&
              zvenar::analysis::kDefaultTolerancePercent == 5 && zvenar::analysis::kDefaultSeed == 1);

using zvenar::cli::writeStream;

// Messages on standard error, through the console where there is one.
void writeError(const std::string& text) { writeStream(stderr, text); }

// Standard output, with every write checked: a full disk or a closed descriptor must not pass for
// success.
class Output {
public:
    bool write(std::string_view text) {
        if (!failed_ && !writeStream(stdout, text)) {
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
            writeError(std::string("zvenar-cli: cannot write the results: ") + std::strerror(error_) + "\n");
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

// Standard input, line by line, with a read error told apart from the end of the input.
class Input {
public:
    // The next line without its "\n" and a CR before it; false at the end of the input or at a read
    // error, which drops the line it cut short.
    bool readLine(std::string& line) {
        line.clear();
        // getc, not a large fread: a line typed at a terminal is answered as soon as it is entered.
        for (int c; (c = std::getc(stdin)) != '\n';) {
            if (c == EOF) {
                if (std::ferror(stdin)) {
                    error_ = errno;
                    return false;
                }
                if (line.empty()) {
                    return false;
                }
                break;  // the last line, without a "\n"
            }
            line.push_back(static_cast<char>(c));
        }
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        return true;
    }
    // Once readLine gave false: 0 at the end of the input, else the read error's errno value.
    int error() const { return error_; }

private:
    int error_ = 0;
};

int runBatch(char32_t decimalMark) {
    const bool terminal = zvenar::cli::stdinIsTerminal();
    if (terminal) {
        writeError("zvenar-cli: reading ORDER<TAB>FREQUENCY<TAB>RESISTANCE lines; " +
                   std::string(zvenar::cli::endOfInputKeys()) + " ends\n");
    }
    Input input;
    Output output;
    std::string line;
    // Stops at the first failed write: nothing read after it could be delivered.
    while (input.readLine(line)) {
        if (terminal && zvenar::cli::isEndOfInputLine(line)) {
            break;
        }
        if (!output.write(zvenar::cli::batchLine(line, decimalMark))) {
            break;
        }
    }
    const int outputCode = output.finish(0);
    if (outputCode == 0 && input.error() != 0) {
        writeError(std::string("zvenar-cli: cannot read the input: ") + std::strerror(input.error()) + "\n");
        return kInputFailed;
    }
    return outputCode;
}

int runSingle(int order, std::string_view frequency, std::string_view resistance, char32_t decimalMark) {
    std::vector<std::string> texts;
    try {
        texts = zvenar::CalculateLadder(order, frequency, resistance, decimalMark);
    } catch (const zvenar::ECalcError& error) {
        writeError(zvenar::cli::errorLine(error));
        return kCalculationFailed;
    }
    Output output;
    for (const std::string& text : texts) {
        output.write(text + '\n');
    }
    return output.finish(0);
}

int usageError(std::string_view problem) {
    writeError("zvenar-cli: " + std::string(problem) + "\n" + std::string(kUsage));
    return kUsageError;
}

// What is wrong with arguments that are neither a command line of an analysis command nor ORDER
// FREQUENCY RESISTANCE: the misplaced option or the unknown command, by name, where there is one.
std::string problemOf(std::span<const std::string_view> args) {
    const std::string_view first = args.front();
    const auto quoted = [](std::string_view text) { return "'" + zvenar::cli::boundedText(text) + "'"; };
    if (zvenar::cli::isAnalysisOption(first)) {
        return std::string(first) + " must come after the command and its ORDER FREQUENCY RESISTANCE";
    }
    if (first.starts_with("-")) {
        return "unknown option " + quoted(first);
    }
    if (!zvenar::LadderOrderFromText(first)) {
        return "unknown command " + quoted(first) +
               "; the commands are response, parts, tolerance, netlist, touchstone and design";
    }
    return "expected ORDER FREQUENCY RESISTANCE, or no arguments to read lines from standard input";
}

int printText(std::string_view text) {
    Output output;
    output.write(text);
    return output.finish(0);
}

// An analysis command: its output whole, or nothing and the error.
int runAnalysis(std::span<const std::string_view> args, char32_t decimalMark) {
    std::string text;
    try {
        text = zvenar::cli::runAnalysisCommand(args, decimalMark);
    } catch (const zvenar::cli::OptionError& error) {
        return usageError(error.what());
    } catch (const zvenar::ECalcError& error) {
        writeError(zvenar::cli::errorLine(error));
        return kCalculationFailed;
    } catch (const zvenar::analysis::AnalysisError& error) {
        if (error.fault() == zvenar::analysis::AnalysisError::Fault::Option) {
            return usageError(error.what());
        }
        writeError(std::string("error\t") + zvenar::analysis::AnalysisError::className() + "\t" +
                   zvenar::withFinalFullStop(error.what()) + "\n");
        return kCalculationFailed;
    }
    return printText(text);
}

// The design command: its output whole, or nothing and the error.
int runDesign(std::span<const std::string_view> args, char32_t decimalMark) {
    std::string text;
    try {
        text = zvenar::cli::runDesignCommand(args, decimalMark);
    } catch (const zvenar::cli::OptionError& error) {
        return usageError(error.what());
    } catch (const zvenar::synthesis::DesignError& error) {
        if (error.fault() == zvenar::synthesis::DesignError::Fault::Option) {
            return usageError(error.what());
        }
        writeError("zvenar-cli: " + std::string(error.what()) + "\n");
        return kCalculationFailed;
    }
    return printText(text);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments = zvenar::cli::startConsole(argc, argv);
    std::vector<std::string_view> args(arguments.begin(), arguments.end());
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        return printText(kUsage);
    }
    if (!args.empty() && args[0] == "--version") {
        return printText("zvenar-cli " ZVENAR_VERSION "\n");
    }
    char32_t decimalMark = zvenar::kDefaultDecimalMark;
    const bool markGivenFirst = !args.empty() && args[0] == "--decimal-mark";
    if (markGivenFirst) {
        const std::optional<char32_t> mark =
            args.size() >= 2 ? zvenar::DecimalMarkFromSymbol(args[1], zvenar::DecimalSymbolRule::ExactlyOneCharacter)
                             : std::nullopt;
        if (!mark) {
            return usageError(
                "--decimal-mark needs exactly one character, not a digit, sign, \"e\", \"E\", space or "
                "control character");
        }
        decimalMark = *mark;
        args.erase(args.begin(), args.begin() + 2);
    }
    // It sets how every number reads, the command's and the design's alike, so it comes first, once.
    if (std::find(args.begin(), args.end(), "--decimal-mark") != args.end()) {
        return usageError(markGivenFirst ? "--decimal-mark given twice"
                                         : "--decimal-mark must come first, before the command or ORDER");
    }
    if (args.empty()) {
        return runBatch(decimalMark);
    }
    if (zvenar::cli::analysisCommandNamed(args[0])) {
        return runAnalysis(args, decimalMark);
    }
    if (args[0] == zvenar::cli::kDesignCommand) {
        return runDesign(args, decimalMark);
    }
    if (args.size() != 3 || zvenar::cli::isAnalysisOption(args[0])) {
        return usageError(problemOf(args));
    }
    const std::optional<int> order = zvenar::LadderOrderFromText(args[0]);
    if (!order) {
        return usageError(zvenar::kBadOrderMessage);
    }
    return runSingle(*order, args[1], args[2], decimalMark);
}
