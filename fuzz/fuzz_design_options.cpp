// zvenar-cli's design command on arbitrary command lines, through the functions the program runs
// (cli/design_request.h, cli/design_command.h): they either give the design, of its documented form,
// or raise one of the documented errors (OptionError, DesignError, which also refuses a ladder that
// departs from its approximation); never anything else, never a sanitizer report.
//   input: [decimal mark: 1 or 4 bytes] ARGUMENT NUL ARGUMENT NUL ...
// after the word "design", so that any bytes but NUL reach the parser as a shell would pass them.
#include "cli/design_command.h"
#include "cli/design_request.h"
#include "fuzz_input.h"
#include "synthesis/design_error.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using zvenar::cli::DesignRequest;
using zvenar::cli::OutputFormat;
using zvenar::fuzz::check;

void checkOutput(const DesignRequest& request, const std::string& out) {
    check(out.ends_with('\n'));
    const auto lines = static_cast<std::size_t>(std::count(out.begin(), out.end(), '\n'));
    if (request.format == OutputFormat::Json) {
        // One document on one line.
        check(lines == 1 && out.starts_with("{\"command\":\"design\"") && out.ends_with("]}\n"));
        return;
    }
    // An element a line (three fields), then the order, the stop band's edges where it has one, and the
    // deviation.
    const bool stopband = out.find("\nstopband_hz\t") != std::string::npos;
    const std::size_t elements = lines - 2 - (stopband ? 1 : 0);
    check(lines >= 3 && out.find("\nmax_deviation_db\t") != std::string::npos);
    const std::size_t orderAt = out.find("\norder\t");
    check(orderAt != std::string::npos &&
          static_cast<std::size_t>(std::count(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(orderAt), '\n')) ==
              elements - 1);
    check(static_cast<std::size_t>(std::count(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(orderAt), '\t')) ==
          2 * elements);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zvenar::fuzz::Input input{data, size};
    const char32_t mark = zvenar::fuzz::takeDecimalMark(input);
    const std::vector<std::string_view> args = zvenar::fuzz::argumentsAfter(zvenar::cli::kDesignCommand, input);
    DesignRequest request;
    try {
        request = zvenar::cli::parseDesignRequest(args, mark);
    } catch (const zvenar::cli::OptionError&) {
        return 0;
    }
    try {
        checkOutput(request, zvenar::cli::runDesignRequest(request, mark));
    } catch (const zvenar::synthesis::DesignError&) {
    }
    return 0;
}
