#include "netlist.h"

#include "number_format.h"

#include <algorithm>
#include <numbers>
#include <string>
#include <vector>

namespace zvenar::analysis {

namespace {

// A comment holds one line: a line break in a typed text must not start a SPICE command of its own.
std::string oneLine(std::string_view text) {
    std::string line;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        line += byte < 0x20 || byte == 0x7F ? '?' : c;
    }
    return line;
}

// The parts' losses as resistances (0: ideal parts): w0 L / Q in series with an inductor, Q / (w0 C)
// in parallel with a capacitor, w0 = 2 pi referenceHz.
struct Losses {
    double omega = 0;
    double inductorQ = 0;
    double capacitorQ = 0;
};

// A part's card between nodes a and b, and its loss's card "R" + its name (RL1, RC2): an inductor's
// through a node of its own, a capacitor's beside it.
template <typename FreshNode>
void addPart(std::string& netlist, const CircuitPart& part, const std::string& a, const std::string& b,
             const Losses& losses, const FreshNode& freshNode) {
    const bool inductor = part.kind == PartKind::Inductor;
    const double q = inductor ? losses.inductorQ : losses.capacitorQ;
    if (q > 0 && inductor) {
        const std::string between = freshNode();
        netlist += part.name + " " + a + " " + between + " " + exactText(part.value) + "\n";
        netlist += "R" + part.name + " " + between + " " + b + " " + exactText(losses.omega * part.value / q) + "\n";
        return;
    }
    netlist += part.name + " " + a + " " + b + " " + exactText(part.value) + "\n";
    if (q > 0) netlist += "R" + part.name + " " + a + " " + b + " " + exactText(q / (losses.omega * part.value)) + "\n";
}

// An arm's branches in the order of their first parts: a lone part (branch 0) is one of its own, the
// parts of one non-zero number another.
std::vector<std::vector<const CircuitPart*>> branchesOf(const CircuitArm& arm) {
    std::vector<std::vector<const CircuitPart*>> branches;
    std::vector<int> numbers;
    for (const CircuitPart& part : arm.parts) {
        const auto known = std::find(numbers.begin(), numbers.end(), part.branch);
        if (part.branch != 0 && known != numbers.end()) {
            branches[static_cast<std::size_t>(known - numbers.begin())].push_back(&part);
            continue;
        }
        numbers.push_back(part.branch);
        branches.push_back({&part});
    }
    return branches;
}

// Parts between nodes `from` and `to`, one after another through nodes of their own (inSeries), or
// side by side.
template <typename FreshNode>
void addJoined(std::string& netlist, const std::vector<const CircuitPart*>& parts, bool inSeries,
               const std::string& from, const std::string& to, const Losses& losses, const FreshNode& freshNode) {
    std::string a = from;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const std::string b = inSeries && k + 1 < parts.size() ? freshNode() : to;
        addPart(netlist, *parts[k], a, b, losses, freshNode);
        if (inSeries) a = b;
    }
}

// The cards of an arm's parts between nodes `from` and `to`: its branches side by side when joined in
// parallel, one after another through nodes of their own when in series; a branch of several parts
// is joined the other way.
template <typename FreshNode>
void addArm(std::string& netlist, const CircuitArm& arm, const std::string& from, const std::string& to,
            const Losses& losses, const FreshNode& freshNode) {
    const bool inSeries = arm.join == PartJoin::Series;
    const std::vector<std::vector<const CircuitPart*>> branches = branchesOf(arm);
    std::string a = from;
    for (std::size_t k = 0; k < branches.size(); ++k) {
        const std::string b = inSeries && k + 1 < branches.size() ? freshNode() : to;
        addJoined(netlist, branches[k], !inSeries, a, b, losses, freshNode);
        if (inSeries) a = b;
    }
}

// The calculation's shape: single series inductors and shunt capacitors.
bool isLowPass(const LadderCircuit& circuit) {
    return std::all_of(circuit.arms.begin(), circuit.arms.end(), [](const CircuitArm& arm) {
        return arm.parts.size() == 1 &&
               arm.parts.front().kind == (arm.place == ArmPlace::Series ? PartKind::Inductor : PartKind::Capacitor);
    });
}

}  // namespace

std::string spiceNetlist(const LadderCircuit& circuit, const NetlistTitle& title) {
    const double f = circuit.referenceHz;
    const bool lowPass = isLowPass(circuit);
    std::string netlist =
        std::string(lowPass ? "Zvenar LC low-pass ladder" : "Zvenar LC ladder") + ", order " + std::to_string(title.order) + "\n";
    netlist += std::string(lowPass ? "* cutoff frequency: " : "* reference frequency: ") + oneLine(title.frequencyText) +
               " Hz\n";
    netlist += "* load resistance: " + oneLine(title.resistanceText) + " ohm\n";
    netlist += "* element values: " +
               (title.series ? "nearest " + std::string(seriesName(*title.series)) + " standard values"
                             : std::string("as designed")) +
               "\n";
    netlist += "* source resistance: " + exactText(circuit.sourceOhms) + " ohm\n";
    const Losses losses{2 * std::numbers::pi * f, circuit.inductorQ, circuit.capacitorQ};
    if (circuit.inductorQ > 0) {
        netlist += "* inductors' Q: " + exactText(circuit.inductorQ) + " at " + exactText(f) +
                   " Hz, each in series with R and its name, 2 pi f L / Q\n";
    }
    if (circuit.capacitorQ > 0) {
        netlist += "* capacitors' Q: " + exactText(circuit.capacitorQ) + " at " + exactText(f) +
                   " Hz, each beside R and its name, Q / (2 pi f C)\n";
    }
    netlist += "* V(out) is the response to the source's amplitude of 1\n";
    // With no series arm the source drives the load's node itself.
    const bool anySeries = std::any_of(circuit.arms.begin(), circuit.arms.end(),
                                       [](const CircuitArm& arm) { return arm.place == ArmPlace::Series; });
    std::string node = anySeries ? "in" : "out";
    if (circuit.sourceOhms > 0) {
        netlist += "V1 src 0 AC 1\nRS src " + node + " " + exactText(circuit.sourceOhms) + "\n";
    } else {
        netlist += "V1 " + node + " 0 AC 1\n";
    }
    // Series arms move along the ladder, the last of them to "out"; shunt arms hang from the node
    // reached so far to ground.
    int nextNode = 1;
    const auto freshNode = [&nextNode] {
        std::string fresh = "n";  // appended, not "n" + ...: GCC 12 warns of an overlap there
        fresh += std::to_string(nextNode++);
        return fresh;
    };
    for (auto arm = circuit.arms.begin(); arm != circuit.arms.end(); ++arm) {
        if (arm->place == ArmPlace::Series) {
            const bool lastSeries = std::none_of(arm + 1, circuit.arms.end(),
                                                 [](const CircuitArm& later) { return later.place == ArmPlace::Series; });
            const std::string to = lastSeries ? std::string("out") : freshNode();
            addArm(netlist, *arm, node, to, losses, freshNode);
            node = to;
        } else {
            addArm(netlist, *arm, node, "0", losses, freshNode);
        }
    }
    netlist += "RL out 0 " + exactText(circuit.loadOhms) + "\n";
    netlist += ".ac dec 50 " + exactText(f / 100) + " " + exactText(f * 100) + "\n";
    // What "ngspice -b" prints of the sweep: without a .print line a batch run simulates nothing.
    netlist += ".print ac vdb(out) vp(out)\n";
    netlist += ".end\n";
    return netlist;
}

}  // namespace zvenar::analysis
