// The schematic: part values as people read them, and for ladders of every arm kind, every label
// present once, inside the scene, clear of every other label and of every line, and the circuit
// told in words in its order.
#include "analysis/plot_parts.h"
#include "analysis/schematic.h"

#include "arm_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zvenar::analysis {
namespace {

using plotting::Box;
using plotting::textBox;

// Values are rounded to five significant digits with trailing zeros dropped, and the prefix has to
// suit the rounded number. So 999.994 nH stays 999,99 нГн, while 999.996 nH rounds to 1000.0 and
// must read 1 мкГн. Outside the prefix range the end prefix stays and the number grows or shrinks
// instead: 2.5e12 H is 2500 ГГн. The mark replaces only the decimal separator.
TEST(PartValueTextTest, PrefixesDigitsAndMark) {
    const struct {
        PartKind kind;
        double value;
        char32_t mark;
        const char* text;
    } cases[] = {
        {PartKind::Inductor, 1.25664e-6, U',', "1,2566 мкГн"},
        {PartKind::Capacitor, 470e-12, U',', "470 пФ"},
        {PartKind::Inductor, 15.0087538e-3, U',', "15,009 мГн"},
        {PartKind::Inductor, 2, U',', "2 Гн"},
        {PartKind::Capacitor, 1e-9, U',', "1 нФ"},
        {PartKind::Inductor, 999.996e-9, U',', "1 мкГн"},  // rounding carries into the next prefix
        {PartKind::Inductor, 999.994e-9, U',', "999,99 нГн"},
        {PartKind::Capacitor, 0.1, U',', "100 мФ"},
        {PartKind::Inductor, 999.9996, U',', "1 кГн"},
        {PartKind::Inductor, 1e6, U',', "1 МГн"},
        {PartKind::Capacitor, 1e-15, U',', "1 фФ"},
        {PartKind::Capacitor, 1.5e-18, U',', "1,5 аФ"},
        {PartKind::Capacitor, 2.5752e-22, U',', "257,52 иФ"},  // 1 THz behind 1 GOhm
        {PartKind::Capacitor, 1.5e-27, U',', "0,0015 иФ"},     // below the smallest prefix
        {PartKind::Inductor, 2.5e12, U',', "2500 ГГн"},        // above the largest
        {PartKind::Inductor, 1.25664e-6, U'.', "1.2566 мкГн"},
    };
    // Only the kind and the value are set: the kind picks the unit, Гн or Ф, and the text must not
    // depend on the part's name.
    for (const auto& c : cases) {
        CircuitPart part;
        part.kind = c.kind;
        part.value = c.value;
        EXPECT_EQ(partValueText(part, c.mark), c.text) << c.value;
    }
    // Resistances follow the same prefix rule with Ом as the unit, so a value below one moves to a
    // smaller prefix: 0.5 is written as 500 мОм.
    EXPECT_EQ(resistanceText(50, U','), "50 Ом");
    EXPECT_EQ(resistanceText(1500, U','), "1,5 кОм");
    EXPECT_EQ(resistanceText(0.5, U'.'), "500 мОм");
    EXPECT_EQ(resistanceText(2.2e6, U','), "2,2 МОм");
}

// Ladders of every arm kind, with and without a source resistance.
std::vector<LadderCircuit> ladders() {
    using namespace test;
    std::vector<LadderCircuit> circuits = mixedLadders();
    circuits.push_back(
        circuitOf({seriesL(1.25664e-6, "L1"), shuntC(470e-12, "C2"), seriesL(1.25664e-6, "L3")}, 50, 50, 1e6));
    // The numbers after the arms are the load and then the source resistance. A source of 0 means
    // an ideal source, which is drawn with words instead of Rs and its value.
    circuits.push_back(circuitOf({shuntC(1e-9, "C1"), seriesL(2, "L2"), shuntC(1e-9, "C3")}, 75, 0, 1e3));
    // The places are swapped here, capacitors in series and an inductor to ground, so both symbols
    // are drawn in both orientations.
    circuits.push_back(circuitOf({seriesC(1e-9, "C1"), shuntL(1e-3, "L2"), seriesC(1e-9, "C3")}, 50, 50, 1e5));
    // A tank and a series resonator, each once as a series arm and once as a shunt arm, put two
    // labelled parts into every arm.
    circuits.push_back(circuitOf(
        {tank(ArmPlace::Series, 1e-3, 1e-6, "1"), tank(ArmPlace::Shunt, 2e-3, 3e-6, "2"),
         seriesResonator(ArmPlace::Series, 4e-3, 5e-6, "3"), seriesResonator(ArmPlace::Shunt, 6e-3, 7e-6, "4")},
        50, 0, 1e3));
    // The elliptic band-pass's and band-stop's arms, each in both places.
    circuits.push_back(circuitOf({parallelOfSeriesBranch(ArmPlace::Series, 1e-3, 2e-9, 3e-3, 4e-9, "1"),
                                  seriesOfParallelBranch(ArmPlace::Shunt, 5e-3, 6e-9, 7e-3, 8e-9, "2"),
                                  parallelOfSeriesBranch(ArmPlace::Shunt, 1e-3, 2e-9, 3e-3, 4e-9, "3"),
                                  seriesOfParallelBranch(ArmPlace::Series, 5e-3, 6e-9, 7e-3, 8e-9, "4")},
                                 1500, 50, 1e5));
    // Values at the ends of the prefixes and beyond.
    circuits.push_back(circuitOf({seriesL(1e6, "L1"), shuntC(1e-15, "C2"), seriesL(3.3e-16, "L3"), shuntC(4e3, "C4"),
                                  seriesC(1.23456e-18, "C5")},
                                 2.2e6, 1e-3, 1));
    // The longest ladder has twenty arms, odd ones series inductors and even ones shunt
    // capacitors. Its two-digit names and differing values make wide labels that crowd each other
    // most easily.
    std::vector<CircuitArm> order20;
    for (int k = 1; k <= 20; ++k) {
        const std::string name = std::to_string(k);
        order20.push_back(k % 2 ? seriesL(k * 1.1e-4, "L" + name) : shuntC(k * 1.3e-8, "C" + name));
    }
    circuits.push_back(circuitOf(order20, 50, 50, 1e4));
    return circuits;
}

// The texts the schematic must show, each once: every part's name and value, the source's and the
// load's, or the words for an ideal source.
std::vector<std::string> expectedTexts(const LadderCircuit& circuit) {
    std::vector<std::string> texts{"Rн", resistanceText(circuit.loadOhms, U',')};
    if (circuit.sourceOhms > 0) {
        texts.insert(texts.end(), {"Rs", resistanceText(circuit.sourceOhms, U',')});
    } else {
        // The words for an ideal source are two separate texts in the scene, so they are expected
        // as two entries, not as one phrase.
        texts.insert(texts.end(), {"идеальный", "источник"});
    }
    for (const CircuitArm& arm : circuit.arms) {
        for (const CircuitPart& part : arm.parts) texts.insert(texts.end(), {part.name, partValueText(part, U',')});
    }
    // Sorting makes the comparison independent of drawing order but keeps duplicates, so a label
    // drawn twice still fails.
    std::sort(texts.begin(), texts.end());
    return texts;
}

// Whether the segment from a to b passes through the box's inside (Liang-Barsky clipping).
bool crosses(PlotPoint a, PlotPoint b, const Box& box) {
    // The part of the segment still inside the box, as fractions of the way from a (0) to b (1).
    // Each side of the box can only narrow it.
    double from = 0, to = 1;
    // Entry k of d and q belongs to the same side: left, right, top, bottom. The point at fraction
    // t is within side k while t * d[k] <= q[k].
    const double d[] = {-(b.x - a.x), b.x - a.x, -(b.y - a.y), b.y - a.y};
    const double q[] = {a.x - box.left, box.right - a.x, a.y - box.top, box.bottom - a.y};
    for (int k = 0; k < 4; ++k) {
        // The segment runs parallel to this side, so it is either wholly within it or not at all.
        // Lying exactly on the side counts as outside. A segment of zero length takes this path
        // four times and becomes a point test.
        if (d[k] == 0) {
            if (q[k] <= 0) return false;
            continue;
        }
        const double t = q[k] / d[k];
        // A negative d enters through this side and raises the start; a positive one leaves and
        // lowers the end. From x = 0 to 10 against a box from 2 to 6, the left side gives 0.2 and
        // the right side 0.6.
        if (d[k] < 0) {
            from = std::max(from, t);
        } else {
            to = std::min(to, t);
        }
    }
    // The strict comparison means that merely touching a corner, where both fractions are equal,
    // is no crossing.
    return from < to;
}

TEST(SchematicTest, EveryLabelOnceInsideAndClearOfEveryOtherShape) {
    for (const LadderCircuit& circuit : ladders()) {
        const PlotScene scene = drawSchematic(circuit, U',');
        // The description names the circuit in every failure message below, since the loop
        // variable alone would not show which ladder failed.
        SCOPED_TRACE(scene.description);
        EXPECT_EQ(scene.name, "Схема фильтра");
        ASSERT_GT(scene.width, 0);
        ASSERT_GT(scene.height, 0);

        std::vector<std::string> texts;
        for (const PlotText& text : scene.texts) texts.push_back(text.text);
        std::sort(texts.begin(), texts.end());
        EXPECT_EQ(texts, expectedTexts(circuit));

        const Box bounds{0, 0, scene.width, scene.height};
        for (std::size_t k = 0; k < scene.texts.size(); ++k) {
            const Box box = textBox(scene.texts[k]);
            EXPECT_TRUE(bounds.contains(box)) << scene.texts[k].text;
            for (std::size_t j = k + 1; j < scene.texts.size(); ++j) {
                EXPECT_FALSE(box.overlaps(textBox(scene.texts[j])))
                    << scene.texts[k].text << " / " << scene.texts[j].text;
            }
            for (const PlotPath& path : scene.paths) {
                // The last point of an open path is paired with itself, so it is checked as a
                // point and no closing line is invented.
                for (std::size_t p = 0; p < path.points.size(); ++p) {
                    // A polygon's outline closes; a polyline's does not.
                    const std::size_t q = p + 1 < path.points.size() ? p + 1 : path.closed ? 0 : p;
                    EXPECT_FALSE(crosses(path.points[p], path.points[q], box))
                        << scene.texts[k].text << " over a line at " << path.points[p].x << ", " << path.points[p].y;
                }
            }
        }
        // Checking the vertices is enough: the scene is a rectangle, so a straight line between
        // two points inside it stays inside.
        for (const PlotPath& path : scene.paths) {
            for (const PlotPoint& point : path.points) {
                EXPECT_TRUE(bounds.contains({point.x, point.y, point.x, point.y})) << point.x << ", " << point.y;
            }
        }

        // The description names every part with its value, in the circuit's order, the load last.
        std::size_t at = 0;
        for (const CircuitArm& arm : circuit.arms) {
            for (const CircuitPart& part : arm.parts) {
                // Each search starts at the previous hit, which enforces the order. The space
                // after the name keeps L1 from matching the start of L10.
                const std::size_t found = scene.description.find(part.name + " " + partValueText(part, U','), at);
                ASSERT_NE(found, std::string::npos) << part.name;
                at = found;
            }
        }
        EXPECT_NE(scene.description.find("нагрузка Rн " + resistanceText(circuit.loadOhms, U','), at),
                  std::string::npos);
    }
}

TEST(SchematicTest, DescriptionTellsPlacesAndJoins) {
    using namespace test;
    const LadderCircuit circuit = circuitOf({seriesL(1e-3, "L1"), tank(ArmPlace::Shunt, 2e-3, 3e-9, "2"),
                                             parallelOfSeriesBranch(ArmPlace::Series, 1e-3, 2e-9, 3e-3, 4e-9, "3")},
                                            50, 50, 1e5);
    // An arm of one part has no join word, an arm of several names its join, and a nested branch
    // stands in brackets with its own. The first two values of the third arm form that branch, L3a
    // and C3a.
    EXPECT_EQ(drawSchematic(circuit, U',').description,
              "Источник, Rs 50 Ом; последовательное плечо: L1 1 мГн; параллельное плечо на землю, параллельно: "
              "L2 2 мГн, C2 3 нФ; последовательное плечо, параллельно: (последовательно: L3a 1 мГн, C3a 2 нФ), "
              "L3b 3 мГн, C3b 4 нФ; нагрузка Rн 50 Ом.");
    // The opposite nesting with an ideal source: the join words change places, no Rs is mentioned,
    // and the point is used as the mark in 1.5 кОм.
    const LadderCircuit ideal =
        circuitOf({seriesOfParallelBranch(ArmPlace::Shunt, 5e-3, 6e-9, 7e-3, 8e-9, "1")}, 1500, 0, 1e5);
    EXPECT_EQ(drawSchematic(ideal, U'.').description,
              "Идеальный источник напряжения; параллельное плечо на землю, последовательно: (параллельно: L1a 5 мГн, "
              "C1a 6 нФ), L1b 7 мГн, C1b 8 нФ; нагрузка Rн 1.5 кОм.");
}

}  // namespace
}  // namespace zvenar::analysis
