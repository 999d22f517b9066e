// The SPICE netlist's shape; that ngspice agrees with its numbers is the CLI's end-to-end test.
#include "analysis/netlist.h"
#include "analysis/number_format.h"

#include "ladder_fixtures.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <utility>
#include <vector>

namespace zvenar::analysis {
namespace {

// The table a batch run prints; without it "ngspice -b" runs no simulation.
constexpr const char* kPrint = ".print ac vdb(out) vp(out)";

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// The lines that are neither the title nor comments.
std::vector<std::string> cards(const std::string& netlist) {
    std::vector<std::string> out;
    const std::vector<std::string> all = lines(netlist);
    for (std::size_t k = 1; k < all.size(); ++k) {
        if (all[k].front() != '*') out.push_back(all[k]);
    }
    return out;
}

TEST(NetlistTest, EachOrderIsWiredFromInToOut) {
    // "{L1}" stands for the element's value as written.
    const struct {
        int order;
        std::vector<std::string> cards;
    } cases[] = {
        {1, {"V1 in 0 AC 1", "L1 in out {L1}", "RL out 0 50", ".ac dec 50 10 1e+05", kPrint, ".end"}},
        {2, {"V1 in 0 AC 1", "L1 in out {L1}", "C1 out 0 {C1}", "RL out 0 50", ".ac dec 50 10 1e+05", kPrint, ".end"}},
        {3, {"V1 in 0 AC 1", "L1 in n1 {L1}", "C1 n1 0 {C1}", "L2 n1 out {L2}", "RL out 0 50", ".ac dec 50 10 1e+05",
             kPrint, ".end"}},
        {4, {"V1 in 0 AC 1", "L1 in n1 {L1}", "C1 n1 0 {C1}", "L2 n1 out {L2}", "C2 out 0 {C2}", "RL out 0 50",
             ".ac dec 50 10 1e+05", kPrint, ".end"}},
    };
    for (const auto& c : cases) {
        const LadderCircuit circuit = test::designedLadder(c.order, "1000", "50");
        std::vector<std::string> expected = c.cards;
        for (std::string& card : expected) {
            for (const CircuitArm& arm : circuit.arms) {
                const CircuitPart& part = arm.parts.front();
                const std::string placeholder = "{" + part.name + "}";
                if (const std::size_t at = card.find(placeholder); at != std::string::npos) {
                    card.replace(at, placeholder.size(), exactText(part.value));
                }
            }
        }
        const std::string netlist = spiceNetlist(circuit, {c.order, "1000", "50", std::nullopt});
        EXPECT_EQ(cards(netlist), expected) << netlist;
        EXPECT_EQ(netlist.find(".control"), std::string::npos);
        EXPECT_EQ(netlist.back(), '\n');
    }
}

TEST(NetlistTest, ValuesReadBackToTheCircuitsDoubles) {
    const LadderCircuit circuit = test::designedLadder(3, "2400.5", "8.2", 4.7);
    const std::string netlist = spiceNetlist(circuit, {3, "2400.5", "8.2", Series::E12});
    for (const std::string& card : cards(netlist)) {
        const std::map<std::string, double> expected = {
            {"L1", partValues(circuit)[0]}, {"C1", partValues(circuit)[1]}, {"L2", partValues(circuit)[2]}, {"RS", 4.7}};
        if (const auto name = expected.find(card.substr(0, 2)); name != expected.end()) {
            EXPECT_EQ(std::stod(card.substr(card.rfind(' ') + 1)), name->second) << card;
        }
    }
    EXPECT_NE(netlist.find("V1 src 0 AC 1\nRS src in 4.7\nL1 in n1 "), std::string::npos);
    EXPECT_NE(netlist.find("* element values: nearest E12 standard values\n"), std::string::npos);
    EXPECT_NE(netlist.find("* cutoff frequency: 2400.5 Hz\n* load resistance: 8.2 ohm\n"), std::string::npos);
}

TEST(NetlistTest, ATypedTextCannotAddACommand) {
    const LadderCircuit circuit = test::designedLadder(1, "1000", "50");
    const std::string netlist = spiceNetlist(circuit, {1, "1000\n.control\nshell rm -rf x\n.endc", "50\r", std::nullopt});
    for (const std::string& line : lines(netlist)) {
        EXPECT_NE(line.rfind(".control", 0), 0u) << line;
        EXPECT_NE(line.rfind("shell", 0), 0u) << line;
    }
    EXPECT_EQ(lines(netlist).back(), ".end");
}

}  // namespace
}  // namespace zvenar::analysis
