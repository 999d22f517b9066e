#include "netlist.h"

#include "number_format.h"

#include <algorithm>
#include <string>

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

// The cards of an arm's parts between nodes `from` and `to`: side by side when joined in parallel,
// one after another through nodes of their own when in series.
template <typename FreshNode>
void addArm(std::string& netlist, const CircuitArm& arm, const std::string& from, const std::string& to,
            const FreshNode& freshNode) {
    std::string a = from;
    for (std::size_t k = 0; k < arm.parts.size(); ++k) {
        const CircuitPart& part = arm.parts[k];
        const bool chained = arm.join == PartJoin::Series && k + 1 < arm.parts.size();
        const std::string b = chained ? freshNode() : to;
        netlist += part.name + " " + a + " " + b + " " + exactText(part.value) + "\n";
        if (arm.join == PartJoin::Series) a = b;
    }
}

}  // namespace

std::string spiceNetlist(const LadderCircuit& circuit, const NetlistTitle& title) {
    const double f = circuit.referenceHz;
    std::string netlist = "Zvenar LC low-pass ladder, order " + std::to_string(title.order) + "\n";
    netlist += "* cutoff frequency: " + oneLine(title.frequencyText) + " Hz\n";
    netlist += "* load resistance: " + oneLine(title.resistanceText) + " ohm\n";
    netlist += "* element values: " +
               (title.series ? "nearest " + std::string(seriesName(*title.series)) + " standard values"
                             : std::string("as designed")) +
               "\n";
    netlist += "* source resistance: " + exactText(circuit.sourceOhms) + " ohm\n";
    netlist += "* V(out) is the response to the source's amplitude of 1\n";
    if (circuit.sourceOhms > 0) {
        netlist += "V1 src 0 AC 1\nRS src in " + exactText(circuit.sourceOhms) + "\n";
    } else {
        netlist += "V1 in 0 AC 1\n";
    }
    // Series arms move along the ladder, the last of them to "out"; shunt arms hang from the node
    // reached so far to ground.
    int nextNode = 1;
    const auto freshNode = [&nextNode] { return "n" + std::to_string(nextNode++); };
    std::string node = "in";
    for (auto arm = circuit.arms.begin(); arm != circuit.arms.end(); ++arm) {
        if (arm->place == ArmPlace::Series) {
            const bool lastSeries = std::none_of(arm + 1, circuit.arms.end(),
                                                 [](const CircuitArm& later) { return later.place == ArmPlace::Series; });
            const std::string to = lastSeries ? std::string("out") : freshNode();
            addArm(netlist, *arm, node, to, freshNode);
            node = to;
        } else {
            addArm(netlist, *arm, node, "0", freshNode);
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
