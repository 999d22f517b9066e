// zvenar-cli's analysis commands on arbitrary command lines, through the functions the program runs
// (cli/analysis_request.h, cli/analysis_commands.h): they either give the command's output, of its
// documented form, or raise one of the documented errors (OptionError, ECalcError, AnalysisError, and
// DesignError for a design in place of ORDER FREQUENCY RESISTANCE);
// never anything else, never a sanitizer report.
//   input: [decimal mark: 1 or 4 bytes] [command byte] ARGUMENT NUL ARGUMENT NUL ...
// The command byte picks response, parts, tolerance, netlist or touchstone (its value mod 5) as the first
// argument; the rest of the input, split on NUL bytes, gives the others, so that any bytes but NUL
// reach the parser as a shell would pass them.
// Bounded work: the analysis's own limits keep a response at 10,000 points at most, but a tolerance
// run may ask for 100,000 samples of 201 points each, seconds under the sanitizers, and even the
// default 1,000 take a tenth of a second. A request the parser accepts for more than kMaxSamples
// samples is therefore run with kMaxSamples: the samples differ in number only, not in the code
// they run through.
#include "analysis/analysis_error.h"
#include "analysis/csv.h"
#include "calc/errors.h"
#include "cli/analysis_commands.h"
#include "cli/analysis_request.h"
#include "fuzz_input.h"
#include "synthesis/design_error.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

using zvenar::cli::AnalysisCommand;
using zvenar::cli::AnalysisRequest;
using zvenar::cli::OutputFormat;
using zvenar::fuzz::check;

constexpr int kMaxSamples = 50;

constexpr std::string_view kCommands[] = {"response", "parts", "tolerance", "netlist", "touchstone"};

std::vector<std::string_view> linesOf(std::string_view out) {
    check(out.ends_with('\n'));
    std::vector<std::string_view> lines;
    for (std::size_t start = 0, end; start < out.size(); start = end + 1) {
        end = out.find('\n', start);
        lines.push_back(out.substr(start, end - start));
    }
    return lines;
}

std::size_t count(std::string_view text, char c) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), c));
}

void checkOutput(const AnalysisRequest& request, const std::string& out) {
    const std::vector<std::string_view> lines = linesOf(out);
    if (request.format == OutputFormat::Json) {
        // One document on one line: every control character inside is escaped.
        check(lines.size() == 1 && lines[0].starts_with('{') && lines[0].ends_with('}'));
        check(std::none_of(out.begin(), out.end() - 1, [](char c) { return static_cast<unsigned char>(c) < 0x20; }));
        return;
    }
    switch (request.command) {
        case AnalysisCommand::Response:
            if (request.format == OutputFormat::Svg) {
                check(out.starts_with("<svg ") && out.ends_with("</svg>\n"));
                return;
            }
            check(lines.size() == static_cast<std::size_t>(request.options.points) + 1);
            check(lines[0] == zvenar::analysis::kResponseCsvHeader);
            for (std::size_t k = 1; k < lines.size(); ++k) {
                check(count(lines[k], ',') == 3);
            }
            return;
        case AnalysisCommand::Parts:
            // A part a line (a design's order is known once designed), then the cutoff.
            check((request.design ? lines.size() >= 2 : lines.size() == static_cast<std::size_t>(request.order) + 1) &&
                  lines.back().starts_with("cutoff\t"));
            for (const std::string_view line : lines) {
                check(count(line, '\t') == 3);
            }
            return;
        case AnalysisCommand::Tolerance:
            // With a mask, its yield last.
            check(lines.size() == (request.stopbandHz ? 5u : 4u) &&
                  lines[0] == "samples\t" + std::to_string(request.options.samples));
            check(lines[1].starts_with("cutoff_p5\t") && lines[2].starts_with("cutoff_p50\t") &&
                  lines[3].starts_with("cutoff_p95\t"));
            check(!request.stopbandHz || lines[4].starts_with("mask_yield\t"));
            return;
        case AnalysisCommand::Netlist: check(out.ends_with("\n.end\n")); return;
        case AnalysisCommand::Touchstone: {
            // Comments, the option line, and a line of a frequency and four pairs per point; version
            // 2.0's keywords around them when the references differ.
            const bool version2 = out.find("\n[Version] 2.0\n") != std::string::npos;
            check(out.starts_with("! ") && out.find("\n# Hz S RI R ") != std::string::npos);
            check(version2 == out.ends_with("\n[End]\n"));
            const auto data = std::count_if(lines.begin(), lines.end(), [](std::string_view line) {
                return !line.empty() && line[0] != '!' && line[0] != '#' && line[0] != '[';
            });
            check(data == request.options.points);
            for (const std::string_view line : lines) {
                check(std::all_of(line.begin(), line.end(), [](char c) { return c >= 0x20 && c <= 0x7E; }));
            }
            return;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zvenar::fuzz::Input input{data, size};
    const char32_t mark = zvenar::fuzz::takeDecimalMark(input);
    const std::string_view command = kCommands[input.byte() % std::size(kCommands)];
    const std::vector<std::string_view> args = zvenar::fuzz::argumentsAfter(command, input);
    AnalysisRequest request;
    try {
        request = zvenar::cli::parseAnalysisRequest(args, mark);
    } catch (const zvenar::cli::OptionError&) {
        return 0;
    }
    request.options.samples = std::min(request.options.samples, kMaxSamples);
    try {
        checkOutput(request, zvenar::cli::runAnalysisRequest(request, mark));
    } catch (const zvenar::cli::OptionError&) {
    } catch (const zvenar::ECalcError&) {
    } catch (const zvenar::analysis::AnalysisError&) {
    } catch (const zvenar::synthesis::DesignError&) {
    }
    return 0;
}
