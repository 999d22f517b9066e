// The analysis's ladders of every arm kind (arm_fixtures.h) as a command, for ngspice_agrees.py: their
// names, a netlist, or the response over a log-spaced range, as zvenar-cli writes them.
//
//   fixture_ladders names
//   fixture_ladders netlist NAME
//   fixture_ladders response NAME FROM TO POINTS
#include "analysis/csv.h"
#include "analysis/netlist.h"
#include "analysis/number_format.h"
#include "analysis/response.h"
#include "arm_fixtures.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

using zvenar::analysis::LadderCircuit;

// Pairs a ladder with its command-line name; the name points at a string literal, so copies of a
// Fixture stay valid after fixtures() returns.
struct Fixture {
    const char* name;
    LadderCircuit circuit;
};

std::vector<Fixture> fixtures() {
    const std::vector<LadderCircuit> ladders = zvenar::analysis::test::mixedLadders();
    // Names match mixedLadders() by position: index 2 is the band-stop with an inductor Q of 80,
    // index 3 the low-pass with a capacitor Q of 200. Reordering either list alone would mislabel
    // the circuits.
    const char* names[] = {"highpass", "bandpass", "bandstop-lossy-inductors", "elliptic-lowpass-lossy-capacitors",
                           "elliptic-band-arms-lossy"};
    std::vector<Fixture> out;
    // Stops at the shorter list, so a ladder added without a name here is left out.
    for (std::size_t k = 0; k < ladders.size() && k < std::size(names); ++k) out.push_back({names[k], ladders[k]});
    return out;
}

// Writes to stderr, keeping stdout for data, and returns the exit status for main to pass on.
int usage() {
    std::fputs("usage: fixture_ladders names | netlist NAME | response NAME FROM TO POINTS\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0] == "names") {
        for (const Fixture& fixture : fixtures()) std::printf("%s\n", fixture.name);
        return 0;
    }
    if (args.size() < 2) return usage();
    // The name is matched before the command, so an unknown name is reported as such even when the
    // command is wrong too.
    for (const Fixture& fixture : fixtures()) {
        if (args[1] != fixture.name) continue;
        const LadderCircuit& c = fixture.circuit;
        if (args[0] == "netlist" && args.size() == 2) {
            const std::string text = zvenar::analysis::spiceNetlist(
                c, {static_cast<int>(c.arms.size()), zvenar::analysis::exactText(c.referenceHz),
                    zvenar::analysis::exactText(c.loadOhms), std::nullopt});
            std::fputs(text.c_str(), stdout);
            return 0;
        }
        if (args[0] == "response" && args.size() == 5) {
            // Reads argv, since strtod and atoi need null-terminated text; argv[3] is args[2], so
            // "response bandpass 10 1000 50" gives 10, 1000 and 50.
            const std::vector<double> frequencies = zvenar::analysis::logSpacedFrequencies(
                std::strtod(argv[3], nullptr), std::strtod(argv[4], nullptr), std::atoi(argv[5]));
            std::fputs(zvenar::analysis::responseCsv(zvenar::analysis::response(c, frequencies)).c_str(), stdout);
            return 0;
        }
        return usage();
    }
    std::fprintf(stderr, "fixture_ladders: no ladder named %s\n", argv[2]);
    return 2;
}
