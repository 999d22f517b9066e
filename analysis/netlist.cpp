#include "netlist.h"

#include "number_format.h"

#include <algorithm>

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

}  // namespace

std::string spiceNetlist(const Circuit& circuit, const NetlistTitle& title) {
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
    // Series elements move along the ladder; shunt elements hang from the node reached so far.
    const std::vector<Element> elements = elementsFromSource(circuit.order);
    int nextNode = 1;
    std::string node = "in";
    for (std::size_t k = 0; k < elements.size(); ++k) {
        const Element element = elements[k];
        const std::string value = exactText(circuit.values[static_cast<std::size_t>(element)]);
        if (isInductor(element)) {
            const bool lastSeries = std::none_of(elements.begin() + static_cast<std::ptrdiff_t>(k) + 1, elements.end(),
                                                 isInductor);
            const std::string to = lastSeries ? std::string("out") : std::string("n").append(std::to_string(nextNode++));
            netlist += std::string(elementName(element)) + " " + node + " " + to + " " + value + "\n";
            node = to;
        } else {
            netlist += std::string(elementName(element)) + " " + node + " 0 " + value + "\n";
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
