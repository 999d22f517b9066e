// The SPICE netlist's shape; that ngspice agrees with its numbers is the CLI's end-to-end test.
#include "analysis/netlist.h"
#include "analysis/number_format.h"

#include "arm_fixtures.h"
#include "ladder_fixtures.h"

#include <gtest/gtest.h>

#include <map>
#include <numbers>
#include <sstream>
#include <utility>
#include <vector>

namespace zvenar::analysis {
namespace {

// The table a batch run prints; without it "ngspice -b" runs no simulation.
constexpr const char* kPrint = ".print ac vdb(out) vp(out)";

// Splits on "\n" only. A final "\n" adds no empty entry at the end, so lines(netlist).back() is
// the last written line.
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
    // Starts at 1 because SPICE takes the first line of a netlist as its title, whatever it holds.
    // front() needs a line that isn't empty, so this also relies on the netlist having no blank
    // lines.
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

// The cards between the source's and the sweep's, each value "{name}" standing for the part's value as
// written, "{Rname}" for its loss's resistance.
std::vector<std::string> partCards(const LadderCircuit& circuit) {
    const std::vector<std::string> all = cards(spiceNetlist(circuit, {1, "1000", "50", std::nullopt}));
    std::vector<std::string> out;
    for (const std::string& card : all) {
        if (card.rfind("V1 ", 0) != 0 && card.rfind("RS ", 0) != 0 && card.rfind("RL ", 0) != 0 &&
            card.front() != '.') {
            out.push_back(card);
        }
    }
    for (std::string& card : out) {
        const std::string name = card.substr(0, card.find(' '));
        card = card.substr(0, card.rfind(' ') + 1) + "{" + name + "}";
    }
    return out;
}

TEST(NetlistTest, EachArmKindIsWiredWithItsBranches) {
    const double l = 0.01, c = 1e-6;
    const auto circuit = [](std::vector<CircuitArm> arms, double source = 0) {
        return test::circuitOf(std::move(arms), 50, source, 1000);
    };
    const struct {
        LadderCircuit circuit;
        std::vector<std::string> cards;
    } cases[] = {
        // A high-pass: series capacitors, a shunt inductor.
        {circuit({test::seriesC(c, "C1"), test::shuntL(l, "L2"), test::seriesC(c, "C3")}),
         {"C1 in n1 {C1}", "L2 n1 0 {L2}", "C3 n1 out {C3}"}},
        // A series resonator along the line, a tank across it.
        {circuit({test::seriesResonator(ArmPlace::Series, l, c, "1"), test::tank(ArmPlace::Shunt, l, c, "2")}),
         {"L1 in n1 {L1}", "C1 n1 out {C1}", "L2 out 0 {L2}", "C2 out 0 {C2}"}},
        // A tank along the line, a resonator across it.
        {circuit({test::tank(ArmPlace::Series, l, c, "1"), test::seriesResonator(ArmPlace::Shunt, l, c, "2")}),
         {"L1 in out {L1}", "C1 in out {C1}", "L2 out n1 {L2}", "C2 n1 0 {C2}"}},
        // {La-Ca in series, Lb, Cb} in parallel along the line.
        {circuit({test::parallelOfSeriesBranch(ArmPlace::Series, l, c, l, c)}),
         {"L1a in n1 {L1a}", "C1a n1 out {C1a}", "L1b in out {L1b}", "C1b in out {C1b}"}},
        // {La || Ca, Lb, Cb} in series across the line, with no series arm: the source drives "out".
        {circuit({test::seriesOfParallelBranch(ArmPlace::Shunt, l, c, l, c)}, 10),
         {"L1a out n1 {L1a}", "C1a out n1 {C1a}", "L1b n1 n2 {L1b}", "C1b n2 0 {C1b}"}},
    };
    for (const auto& t : cases) EXPECT_EQ(partCards(t.circuit), t.cards) << spiceNetlist(t.circuit, {});
    const std::string alone = spiceNetlist(cases[4].circuit, {});
    EXPECT_NE(alone.find("V1 src 0 AC 1\nRS src out 10\n"), std::string::npos) << alone;
    EXPECT_EQ(alone.rfind("Zvenar LC ladder, order", 0), 0u) << alone;
}

TEST(NetlistTest, LossesAreResistorsNamedAfterTheirParts) {
    // Q at 1 kHz: RL1 = w0 L / Q in series with L1, RC2 = Q / (w0 C) beside C2.
    const double l = 0.0123, c = 4.56e-7, w0 = 2 * std::numbers::pi * 1000;
    const LadderCircuit circuit = test::circuitOf(
        {test::seriesL(l, "L1"), test::tank(ArmPlace::Shunt, l, c, "2")}, 50, 0, 1000, 40, 250);
    EXPECT_EQ(partCards(circuit), (std::vector<std::string>{"L1 in n1 {L1}", "RL1 n1 out {RL1}", "L2 out n2 {L2}",
                                                            "RL2 n2 0 {RL2}", "C2 out 0 {C2}", "RC2 out 0 {RC2}"}));
    const std::map<std::string, double> expected = {
        {"RL1", w0 * l / 40}, {"RL2", w0 * l / 40}, {"RC2", 250 / (w0 * c)}, {"L1", l}, {"C2", c}};
    for (const std::string& card : cards(spiceNetlist(circuit, {}))) {
        if (const auto name = expected.find(card.substr(0, card.find(' '))); name != expected.end()) {
            EXPECT_EQ(std::stod(card.substr(card.rfind(' ') + 1)), name->second) << card;
        }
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
