// zvenar-cli's analysis commands as a script sees them: response, parts, tolerance and netlist, their
// formats, the decimal mark, and what a bad option or a bad design gives. The figures are checked
// against closed forms of the circuits, not against the analysis's own arithmetic.
#include "json_reader.h"
#include "run_cli.h"
#include "text_fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace {

using zvenar::test::CliRun;
using zvenar::test::JsonValue;
using zvenar::test::parseJson;
using zvenar::test::runCli;
using zvenar::test::split;

// The CSV header as the program must print it. JsonDocumentsHoldWhatTheTextsHold also splits it at
// the commas to get the key names of a JSON response point, so the two formats are held to the
// same names in the same order.
const std::string kCsvHeader = "frequency_hz,magnitude_db,phase_deg,group_delay_s";

// The lines of an output that ends in "\n".
std::vector<std::string> linesOf(const std::string& out) {
    // A missing final newline is recorded but does not stop the test, since a fatal assertion
    // cannot be used in a function that returns a value. The last character is dropped either way,
    // so that the line counts in the tests are counts of terminated lines.
    EXPECT_TRUE(out.ends_with('\n')) << out;
    return split(out.substr(0, out.empty() ? 0 : out.size() - 1), '\n');
}

// Reads one field written with either decimal mark. Pass a single field, not a whole CSV row,
// because every comma becomes a point: "12,5" reads as 12.5.
double number(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // strtod accepts a leading number and stops, so the end pointer must have reached the
    // terminator: "5%" would fail here. Empty text needs its own check, because there the pointer
    // is at the terminator already.
    EXPECT_TRUE(!text.empty() && *end == '\0') << "not a number: " << text;
    return value;
}

// Turns every point into a comma, on single arguments and on whole outputs alike. That suits the
// tab-separated texts, whose points are all decimal marks.
std::string withCommas(std::string text) {
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

// Takes the front part by value and appends to that copy, so one base command can be extended
// several times, as the seed checks do, without gathering options.
std::vector<std::string> concat(std::vector<std::string> front, const std::vector<std::string>& back) {
    front.insert(front.end(), back.begin(), back.end());
    return front;
}

// The tolerance is a fraction of the expected value. fabs keeps the bound positive for negative
// figures such as a deviation of -5.755; an expected value of 0 would demand an exact match.
void expectRelativelyNear(double actual, double expected, double tolerance, const std::string& what) {
    EXPECT_NEAR(actual, expected, tolerance * std::fabs(expected)) << what;
}

// An order-1 ladder is one series inductance L in front of the load R: H = R / (R + Rs + jwL).
struct FirstOrderCase {
    // Appended after the fixed arguments of the response command.
    std::vector<std::string> options;
    // The inductance the program should end up using, in henries, stated here and not read from
    // its output.
    double inductanceH;
    // Must agree with --source-resistance in the options, or be 0 where that is absent, because
    // the closed form uses this figure.
    double sourceOhms;
    const char* why;
};

// Computes magnitude, phase and group delay from the formula above for each printed frequency and
// compares them with the row. With the designed part at 1000 Hz, x is about 50.0015 against r =
// 50, which gives about -3.0104 dB and -45.001 degrees.
TEST(CliAnalysis, ResponseFollowsTheFirstOrderClosedForm) {
    // About 7.958 mH. The constant must stay 6.283 and not become 2 pi: the two differ by about 3
    // parts in 100000, far more than the 1e-9 allowed below.
    const double designedH = 50 / (6.283 * 1000);  // R / (6.283 f), the calculation's formula
    // clang-format off
    const FirstOrderCase cases[] = {
        // options                                        inductance  source  why
        {{},                                              designedH,  0,      "the designed part"},
        {{"--series", "E12"},                             8.2e-3,     0,      "7.958 mH is 8.2 mH in E12"},
        {{"--source-resistance", "25", "--series", "E6"}, 6.8e-3,     25,     "and 6.8 mH in E6, behind 25 ohms"},
    };
    // clang-format on
    for (const FirstOrderCase& c : cases) {
        const CliRun run = runCli(concat({"response", "1", "1000", "50", "--points", "9"}, c.options));
        ASSERT_EQ(run.exitCode, 0) << c.why << run.err;
        const std::vector<std::string> lines = linesOf(run.out);
        // The header and nine points. Fatal, because the lines are indexed directly below.
        ASSERT_EQ(lines.size(), 10u) << c.why;
        EXPECT_EQ(lines[0], kCsvHeader);
        // Both ends exactly, the points between evenly spaced on a logarithmic scale.
        EXPECT_EQ(number(split(lines[1], ',')[0]), 10) << lines[1];
        // The default range runs from a hundredth of the design frequency to a hundred times it,
        // here 10 Hz to 100 kHz.
        EXPECT_EQ(number(split(lines[9], ',')[0]), 100000) << lines[9];
        // Starts at 1 to pass over the header, which also keeps the unsigned k - 1 below from
        // wrapping.
        for (std::size_t k = 1; k < lines.size(); ++k) {
            const std::vector<std::string> row = split(lines[k], ',');
            ASSERT_EQ(row.size(), 4u) << lines[k];
            const double f = number(row[0]);
            // Nine points make eight steps over four decades, so two steps to a decade: k = 4
            // gives 10 * 10^1.5, about 316.2 Hz.
            expectRelativelyNear(f, 10 * std::pow(10.0, (k - 1) / 2.0), 1e-14, lines[k]);
            // r is load and source together, because the same current flows through both; x is the
            // reactance of the inductor at the printed frequency.
            const double r = 50 + c.sourceOhms, x = 2 * std::numbers::pi * f * c.inductanceH;
            // The numerator is the load alone, so a source resistance lowers the whole curve: with
            // 25 ohms it starts near 20 log10(50 / 75), about -3.52 dB, and not at 0 dB.
            EXPECT_NEAR(number(row[1]), 20 * std::log10(50 / std::hypot(r, x)), 1e-9) << c.why << lines[k];
            EXPECT_NEAR(number(row[2]), -std::atan2(x, r) * 180 / std::numbers::pi, 1e-9) << c.why << lines[k];
            // Group delay is the negative derivative of the phase by angular frequency. For
            // -atan(wL / r) that is L r / (r^2 + x^2). The bound is relative because the delays
            // are small fractions of a second.
            expectRelativelyNear(number(row[3]), c.inductanceH * r / (r * r + x * x), 1e-9, c.why + lines[k]);
        }
    }
}

// Neither a range nor a point count is given, so the 202 lines are the header and 201 points, from
// 2000 / 100 to 2000 * 100 Hz.
TEST(CliAnalysis, ResponseDefaultsToTwoHundredAndOnePointsOverFourDecades) {
    const CliRun run = runCli({"response", "3", "2000", "75"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = linesOf(run.out);
    ASSERT_EQ(lines.size(), 202u);
    EXPECT_EQ(number(split(lines[1], ',')[0]), 20) << lines[1];
    EXPECT_EQ(number(split(lines[201], ',')[0]), 200000) << lines[201];
}

// A comma as decimal mark would collide with the column separator, so the mark applies to the
// arguments that are read but not to the CSV that is written.
TEST(CliAnalysis, CsvKeepsItsPointWhateverTheDecimalMark) {
    const CliRun run = runCli(
        {"--decimal-mark", ",", "response", "1", "1000,0", "50", "--from", "12,5", "--to", "1e4", "--points", "2"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = linesOf(run.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], kCsvHeader);
    EXPECT_TRUE(lines[1].starts_with("12.5,")) << lines[1];
    // A decimal comma in any column would raise the number of fields above four.
    EXPECT_EQ(split(lines[1], ',').size(), 4u) << lines[1];
    // The same design typed with points must give the same bytes, which shows that the mark
    // changed only how the arguments were read.
    EXPECT_EQ(run.out, runCli({"response", "1", "1000.0", "50", "--from", "12.5", "--to", "1e4", "--points", "2"}).out);
}

// The -3 dB frequency of an order-2 ladder (series L, shunt C, load R, no source resistance): with
// x = w^2, |1 - x LC + j w L / R|^2 = 2 gives L^2 C^2 x^2 + (L^2 / R^2 - 2 LC) x - 1 = 0.
double secondOrderCutoffHz(double inductanceH, double capacitanceF, double loadOhms) {
    // The quadratic's leading coefficient, (LC)^2. It is above 0 for real parts, so with a
    // constant term of -1 the roots have opposite signs.
    const double a = std::pow(inductanceH * capacitanceF, 2);
    const double b = std::pow(inductanceH / loadOhms, 2) - 2 * inductanceH * capacitanceF;
    // Takes the one positive root, which is the square of the angular frequency, then converts to
    // hertz. With 15 mH, 1.5 uF and 50 ohms b equals 2 LC, x becomes (sqrt(2) - 1) / LC, and the
    // result is about 682.9 Hz.
    return std::sqrt((-b + std::sqrt(b * b + 4 * a)) / (2 * a)) / (2 * std::numbers::pi);
}

// Each part line holds name, designed value, standard value and deviation in percent, separated by
// tabs; the cutoff line has the same four fields. Inductances are in millihenries and capacitances
// in microfarads.
TEST(CliAnalysis, PartsListsTheStandardValuesAndTheirCutoff) {
    const CliRun run = runCli({"parts", "2", "1000", "50", "--series", "E12"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = linesOf(run.out);
    ASSERT_EQ(lines.size(), 3u);
    // 15.9159637116027 mH is 100 / 6.283: 15 is 0.94245 of it.
    EXPECT_EQ(lines[0], "L1\t15.9159637116027\t15\t-5.755");
    // The designed capacitance is 1 / 628300 F, which has the same digits as 100 / 6283, so 1.5 uF
    // deviates by the same -5.755 % as 15 mH.
    EXPECT_EQ(lines[1], "C1\t1.59159637116027\t1.5\t-5.755");
    const std::vector<std::string> cutoff = split(lines[2], '\t');
    ASSERT_EQ(cutoff.size(), 4u) << lines[2];
    EXPECT_EQ(cutoff[0], "cutoff");
    // Built from the formula's own fractions and not from the printed texts, so rounding in the
    // part lines does not enter the expected cutoff. This one is about 643.6 Hz.
    const double designed = secondOrderCutoffHz(100 / 6283.0, 1 / 628300.0, 50);
    const double standard = secondOrderCutoffHz(15e-3, 1.5e-6, 50);
    // Looser than double precision because the program prints these figures as rounded decimal
    // text.
    expectRelativelyNear(number(cutoff[1]), designed, 1e-13, lines[2]);
    expectRelativelyNear(number(cutoff[2]), standard, 1e-13, lines[2]);
    // The sample text is what the deviation should look like: from 643.6 to 682.9 Hz is about
    // 6.106 %. Only its length is compared here, its value on the next line.
    EXPECT_EQ(cutoff[3].size(), std::string("6.10642").size()) << "six significant digits: " << lines[2];
    expectRelativelyNear(number(cutoff[3]), (standard - designed) / designed * 100, 1e-5, lines[2]);
}

// Runs each command once with points and once with commas, and expects outputs that differ in the
// mark alone.
TEST(CliAnalysis, TabLinesFollowTheDecimalMark) {
    const std::vector<std::vector<std::string>> commands = {
        {"parts", "2", "2400.5", "8.2", "--series", "E12"},
        {"tolerance", "3", "2400.5", "8.2", "--samples", "20", "--source-resistance", "0.5"},
    };
    for (const std::vector<std::string>& command : commands) {
        // The mark has to come before the command; further back it is refused, as the bad option
        // table shows.
        std::vector<std::string> comma = {"--decimal-mark", ","};
        for (const std::string& argument : command) {
            // Converting every argument is harmless, because the command and option names contain
            // no points.
            comma.push_back(withCommas(argument));
        }
        const CliRun point = runCli(command), withComma = runCli(comma);
        ASSERT_EQ(point.exitCode, 0) << point.err;
        // Without a point in the output the comparison below would hold even if the mark were
        // ignored.
        EXPECT_NE(point.out.find('.'), std::string::npos) << point.out;
        EXPECT_EQ(withComma.out, withCommas(point.out)) << command[0];
    }
    // Pins literal text as well, so the check does not rest on withCommas alone. 2 * 8.2 / (6.283
    // * 2400.5) is 1.08736 mH, for which E12 gives 1, a deviation of -8.0345 %. The 38 characters
    // end inside the second line, after "4,042".
    EXPECT_EQ(runCli({"--decimal-mark", ",", "parts", "2", "2400,5", "8,2", "--series", "E12"}).out.substr(0, 38),
              "L1\t1,08736431939298\t1\t-8,0345\nC1\t4,042");
}

// Random sampling has to be reproducible: the same seed gives the same bytes and another seed
// gives different ones.
TEST(CliAnalysis, ToleranceIsRepeatableBySeed) {
    const std::vector<std::string> command = {"tolerance", "4", "1000", "50", "--samples", "200"};
    const CliRun first = runCli(concat(command, {"--seed", "7"}));
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const std::vector<std::string> lines = linesOf(first.out);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "samples\t200");
    const char* names[] = {"cutoff_p5", "cutoff_p50", "cutoff_p95"};
    std::vector<double> cutoffs;
    for (int k = 0; k < 3; ++k) {
        // k + 1 passes over the samples line.
        const std::vector<std::string> line = split(lines[k + 1], '\t');
        ASSERT_EQ(line.size(), 2u);
        EXPECT_EQ(line[0], names[k]);
        cutoffs.push_back(number(line[1]));
    }
    // Strictly ascending, which also shows that the sampled parts really vary; with a tolerance of
    // 0 the three would be equal.
    EXPECT_LT(cutoffs[0], cutoffs[1]);
    EXPECT_LT(cutoffs[1], cutoffs[2]);
    EXPECT_EQ(runCli(concat(command, {"--seed", "7"})).out, first.out);
    EXPECT_NE(runCli(concat(command, {"--seed", "8"})).out, first.out);
    // Leaving out --seed must match seed 1 exactly, so a changed default shows up here.
    EXPECT_EQ(runCli(concat(command, {"--seed", "1"})).out, runCli(command).out) << "the default seed is 1";
    // Leaves out --samples, to pin the default of 1000.
    EXPECT_EQ(linesOf(runCli({"tolerance", "4", "1000", "50"}).out)[0], "samples\t1000");
}

TEST(CliAnalysis, ToleranceVariesTheStandardPartsWhenASeriesIsNamed) {
    // With no tolerance every sample is the nominal circuit: the standard parts' cutoff, three times.
    const std::string standard =
        split(linesOf(runCli({"parts", "2", "1000", "50", "--series", "E12"}).out)[2], '\t')[2];
    // The text taken above is the third field of the cutoff line, the figure for the standard
    // parts; the field before it is for the designed parts.
    const CliRun run =
        runCli({"tolerance", "2", "1000", "50", "--series", "E12", "--tolerance", "0", "--samples", "3"});
    // Compared as text, so both commands must also format the same cutoff alike.
    EXPECT_EQ(run.out,
              "samples\t3\ncutoff_p5\t" + standard + "\ncutoff_p50\t" + standard + "\ncutoff_p95\t" + standard + "\n");
}

// Without --series the tolerance is 5 %, with one it is that of the series, and an explicit
// --tolerance overrides it. The last row is typed "1,5" under a decimal comma and must still read
// as 1.5.
TEST(CliAnalysis, ToleranceDefaultsToTheSeriesOwn) {
    const std::pair<std::vector<std::string>, double> cases[] = {
        {{}, 5},
        {{"--series", "E6"}, 20},
        {{"--series", "E12"}, 10},
        {{"--series", "E24"}, 5},
        {{"--series", "E48"}, 2},
        {{"--series", "E96"}, 1},
        {{"--series", "E192"}, 0.5},
        {{"--series", "E6", "--tolerance", "1,5"}, 1.5},
    };
    for (const auto& [options, percent] : cases) {
        const CliRun run = runCli(concat(
            {"--decimal-mark", ",", "tolerance", "1", "1000", "50", "--samples", "5", "--format", "json"}, options));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // JSON numbers keep their point under a decimal comma, or parseJson would not accept them.
        // Exact comparison works because the whole numbers and halves in the table have exact
        // binary forms.
        EXPECT_EQ(parseJson(run.out)["tolerance_percent"].number, percent) << run.out;
    }
}

// Runs each command in its text format and as JSON with the same options, then compares them field
// by field. The key lists are compared in document order, so a moved, added or renamed key fails
// too.
TEST(CliAnalysis, JsonDocumentsHoldWhatTheTextsHold) {
    const CliRun csv = runCli({"response", "2", "1000", "50", "--points", "5", "--series", "E24"});
    const CliRun responseRun =
        runCli({"response", "2", "1000", "50", "--format", "json", "--points", "5", "--series", "E24"});
    ASSERT_EQ(responseRun.exitCode, 0) << responseRun.err;
    EXPECT_TRUE(responseRun.out.ends_with("}\n"));
    const JsonValue response = parseJson(responseRun.out);
    EXPECT_EQ(response.keys(), (std::vector<std::string>{"command", "order", "frequency_hz", "load_ohms", "source_ohms",
                                                         "series", "cutoff_hz", "response"}));
    EXPECT_EQ(response["command"].text, "response");
    EXPECT_EQ(response["order"].number, 2);
    EXPECT_EQ(response["series"].text, "E24");
    const std::vector<std::string> rows = linesOf(csv.out);
    // Fatal, because the loop below indexes five points.
    ASSERT_EQ(response["response"].items.size(), 5u);
    for (std::size_t k = 0; k < 5; ++k) {
        const JsonValue& point = response["response"].items[k];
        EXPECT_EQ(point.keys(), split(kCsvHeader, ','));
        const std::vector<std::string> row = split(rows[k + 1], ',');
        for (std::size_t column = 0; column < 4; ++column) {
            // Columns are matched by position, which the key check above justifies. k + 1 passes
            // over the CSV header. The comparison is exact, so both formats must carry digits that
            // read back as the same double.
            EXPECT_EQ(point.members[column].value.number, number(row[column])) << rows[k + 1];
        }
    }

    // Uses a decimal comma on purpose: designed_text must follow it, while the JSON numbers beside
    // it must not.
    const CliRun partsRun =
        runCli({"--decimal-mark", ",", "parts", "3", "1000", "50", "--series", "E6", "--format", "json"});
    ASSERT_EQ(partsRun.exitCode, 0) << partsRun.err;
    const JsonValue parts = parseJson(partsRun.out);
    EXPECT_EQ(parts.keys(), (std::vector<std::string>{"command", "order", "frequency_hz", "load_ohms", "source_ohms",
                                                      "series", "parts", "cutoff"}));
    const std::vector<std::string> partLines =
        linesOf(runCli({"--decimal-mark", ",", "parts", "3", "1000", "50", "--series", "E6"}).out);
    ASSERT_EQ(parts["parts"].items.size(), 3u);
    // An order-3 ladder alternates inductor, capacitor, inductor.
    const char* units[] = {"mH", "uF", "mH"};
    for (std::size_t k = 0; k < 3; ++k) {
        const JsonValue& part = parts["parts"].items[k];
        EXPECT_EQ(part.keys(), (std::vector<std::string>{"name", "unit", "designed_text", "designed", "standard",
                                                         "deviation_percent"}));
        const std::vector<std::string> line = split(partLines[k], '\t');
        EXPECT_EQ(part["name"].text, line[0]);
        EXPECT_EQ(part["unit"].text, units[k]);
        EXPECT_EQ(part["designed_text"].text, line[1]) << "the calculation's text, with its decimal mark";
        // The text holds 15 significant digits. Rounding to that many moves a value by at most
        // half a unit in the last digit, which is 5e-15 of it at worst.
        expectRelativelyNear(part["designed"].number, number(line[1]), 5e-15, line[1]);
        EXPECT_EQ(part["standard"].number, number(line[2]));
        // The same reasoning for six significant digits gives 5e-6.
        expectRelativelyNear(part["deviation_percent"].number, number(line[3]), 5e-6, line[3]);
    }
    EXPECT_EQ(parts["cutoff"].keys(), (std::vector<std::string>{"designed_hz", "standard_hz", "deviation_percent"}));

    // The seed is 2^64 - 1, the largest the option accepts.
    const CliRun toleranceRun = runCli(
        {"tolerance", "2", "1000", "50", "--samples", "50", "--seed", "18446744073709551615", "--format", "json"});
    ASSERT_EQ(toleranceRun.exitCode, 0) << toleranceRun.err;
    const JsonValue tolerance = parseJson(toleranceRun.out);
    EXPECT_EQ(tolerance.keys(),
              (std::vector<std::string>{"command", "order", "frequency_hz", "load_ohms", "source_ohms", "series",
                                        "tolerance_percent", "seed", "samples", "cutoff_p5_hz", "cutoff_p50_hz",
                                        "cutoff_p95_hz"}));
    // Compares the digits and not the number, because a double cannot hold 2^64 - 1 and would
    // round it to 2^64.
    EXPECT_EQ(tolerance["seed"].text, "18446744073709551615");
    // The key stays in the document when no series is named, with null as its value.
    EXPECT_EQ(tolerance["series"].kind, JsonValue::Kind::Null);
    const std::vector<std::string> toleranceLines =
        linesOf(runCli({"tolerance", "2", "1000", "50", "--samples", "50", "--seed", "18446744073709551615"}).out);
    expectRelativelyNear(tolerance["cutoff_p50_hz"].number, number(split(toleranceLines[2], '\t')[1]), 5e-15,
                         toleranceLines[2]);
}

TEST(CliAnalysis, SvgIsTheMagnitudePlot) {
    const CliRun run = runCli({"response", "2", "1000", "50", "--format", "svg"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.out.starts_with("<svg ")) << run.out.substr(0, 80);
    EXPECT_TRUE(run.out.ends_with("</svg>\n"));
    EXPECT_NE(run.out.find("width=\"800\" height=\"500\""), std::string::npos);
}

// Picks the four elements out of the netlist by name and takes the last word of each line as its
// value. Their order in the file is checked as well, because the list is compared as a whole.
TEST(CliAnalysis, NetlistHoldsTheNominalParts) {
    const CliRun run = runCli({"netlist", "2", "1000", "50", "--series", "E24", "--source-resistance", "4.7"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> values;
    for (const std::string& line : linesOf(run.out)) {
        const std::vector<std::string> words = split(line, ' ');
        if (words[0] == "L1" || words[0] == "C1" || words[0] == "RS" || words[0] == "RL") {
            values.push_back(words[0] + "=" + words.back());
        }
    }
    // Values are in base units, unlike those of parts: 15.916 mH becomes 16 mH in E24 and is
    // written 0.016, and 1.5916 uF becomes 1.6e-06.
    EXPECT_EQ(values, (std::vector<std::string>{"RS=4.7", "L1=0.016", "C1=1.6e-06", "RL=50"})) << run.out;
    EXPECT_TRUE(run.out.ends_with("\n.end\n")) << run.out;
}

struct BadOptionCase {
    std::vector<std::string> arguments;
    std::string problem;  // the first line of standard error after "zvenar-cli: ", or a part of it
};

// Exit code 2 is for a command line that cannot be used. Nothing may reach standard output, and
// standard error must open with the problem and go straight on to the usage. Rows sit on both
// sides of a limit where that matters: seed 2^64 is one too many, and an overlong --points count
// gets the range message, not the one about digits.
TEST(CliAnalysis, BadOptionsExitTwoWithTheProblemAndTheUsage) {
    // Starts with the closing quote, so a row adds it to the rejected text: "--from: 'abc" becomes
    // "--from: 'abc' is not a number".
    const std::string notNumber = "' is not a number";
    const std::string notCount = "' is not a whole number written with the digits 0 to 9";
    // clang-format off
    const BadOptionCase cases[] = {
        // arguments                                                          problem
        {{"response"},                                                        "response needs ORDER FREQUENCY RESISTANCE"},
        {{"parts", "2", "1000"},                                              "parts needs ORDER FREQUENCY RESISTANCE"},
        {{"netlist", "5", "1000", "50"},                                      "ORDER must be 1, 2, 3 or 4"},
        {{"response", "1", "1000", "50", "7"},                                "unexpected argument '7'"},
        {{"response", "1", "1000", "50", "--bogus", "1"},                     "unknown option '--bogus'"},
        {{"response", "1", "1000", "50", "--from=10"},                        "unknown option '--from=10'"},
        {{"response", "1", "1000", "50", "--decimal-mark", ","},              "--decimal-mark must come first, before the command or ORDER"},
        {{"1", "1000", "50", "--decimal-mark", ","},                          "--decimal-mark must come first, before the command or ORDER"},
        {{"--decimal-mark", ",", "--decimal-mark", ".", "1", "1000", "50"},   "--decimal-mark given twice"},
        {{"--series", "E24", "parts", "1", "1000", "50"},                     "--series must come after the command and its ORDER FREQUENCY RESISTANCE"},
        {{"--bogus", "1", "1000", "50"},                                      "unknown option '--bogus'"},
        {{"frobnicate"},                                                      "unknown command 'frobnicate'; the commands are response, parts"},
        {{"RESPONSE", "1", "1000", "50"},                                     "unknown command 'RESPONSE'"},
        {{"response", "1", "1000", "50", "--points", "5", "--points", "6"},   "--points given twice"},
        {{"response", "1", "1000", "50", "--series", "E6", "--series", "E6"}, "--series given twice"},
        {{"response", "1", "1000", "50", "--to"},                             "--to needs a value"},
        {{"tolerance", "1", "1000", "50", "--samples", "5", "--seed"},        "--seed needs a value"},
        // Options a command does not take.
        {{"response", "1", "1000", "50", "--tolerance", "5"},                 "response does not take --tolerance"},
        {{"response", "1", "1000", "50", "--samples", "5"},                   "response does not take --samples"},
        {{"response", "1", "1000", "50", "--seed", "5"},                      "response does not take --seed"},
        {{"parts", "1", "1000", "50", "--series", "E6", "--from", "5"},       "parts does not take --from"},
        {{"parts", "1", "1000", "50", "--source-resistance", "5"},            "parts does not take --source-resistance"},
        {{"tolerance", "1", "1000", "50", "--points", "5"},                   "tolerance does not take --points"},
        {{"netlist", "1", "1000", "50", "--format", "json"},                  "netlist does not take --format"},
        {{"netlist", "1", "1000", "50", "--to", "5"},                         "netlist does not take --to"},
        {{"parts", "1", "1000", "50", "--series", "E6", "--inductor-q", "5"}, "parts does not take --inductor-q"},
        {{"touchstone", "1", "1000", "50", "--capacitor-q", "5"},             "touchstone does not take --capacitor-q"},
        {{"parts", "1", "1000", "50"},                                        "parts needs --series"},
        // Values that do not read.
        {{"response", "1", "1000", "50", "--from", "abc"},                    "--from: 'abc" + notNumber},
        {{"response", "1", "1000", "50", "--to", ""},                         "--to: '" + notNumber},
        {{"--decimal-mark", ",", "response", "1", "1000", "50", "--to", "1.5"}, "--to: '1.5" + notNumber},
        {{"response", "1", "1000", "50", "--from", "1e400"},                  "--from: '1e400' is too large"},
        {{"tolerance", "1", "1000", "50", "--tolerance", "5%"},               "--tolerance: '5%" + notNumber},
        {{"netlist", "1", "1000", "50", "--source-resistance", "1e999"},      "--source-resistance: '1e999' is too large"},
        {{"response", "1", "1000", "50", "--points", "abc"},                  "--points: 'abc" + notCount},
        {{"response", "1", "1000", "50", "--points", "-3"},                   "--points: '-3" + notCount},
        {{"response", "1", "1000", "50", "--points", "+3"},                   "--points: '+3" + notCount},
        {{"response", "1", "1000", "50", "--points", " 3"},                   "--points: ' 3" + notCount},
        {{"tolerance", "1", "1000", "50", "--samples", "1e3"},                "--samples: '1e3" + notCount},
        {{"tolerance", "1", "1000", "50", "--seed", "-1"},                    "--seed: '-1' is not a whole number from 0 to 18446744073709551615 written with the digits 0 to 9"},
        {{"tolerance", "1", "1000", "50", "--seed", "18446744073709551616"},  "--seed: '18446744073709551616' is not a whole number from 0"},
        {{"response", "1", "1000", "50", "--series", "E7"},                   "--series must be E6, E12, E24, E48, E96 or E192, not 'E7'"},
        {{"response", "1", "1000", "50", "--series", "e24"},                  "--series must be E6, E12, E24, E48, E96 or E192, not 'e24'"},
        {{"response", "1", "1000", "50", "--format", "text"},                 "--format of response must be csv, json or svg, not 'text'"},
        {{"parts", "1", "1000", "50", "--series", "E6", "--format", "svg"},   "--format of parts must be text or json, not 'svg'"},
        {{"tolerance", "1", "1000", "50", "--format", "csv"},                 "--format of tolerance must be text or json, not 'csv'"},
        // Quality factors: above 0, read as the other numbers.
        {{"response", "1", "1000", "50", "--inductor-q", "0"},                "--inductor-q: '0' is not a quality factor above 0"},
        {{"netlist", "1", "1000", "50", "--capacitor-q", "-20"},              "--capacitor-q: '-20' is not a quality factor above 0"},
        {{"tolerance", "1", "1000", "50", "--capacitor-q", "q"},              "--capacitor-q: 'q" + notNumber},
        {{"response", "1", "1000", "50", "--inductor-q", "1e999"},            "--inductor-q: '1e999' is too large"},
        {{"--decimal-mark", ",", "response", "1", "1000", "50", "--inductor-q", "2.5"}, "--inductor-q: '2.5" + notNumber},
        {{"response", "1", "1000", "50", "--inductor-q", "5", "--inductor-q", "5"}, "--inductor-q given twice"},
        // Values out of the analysis's range (its own messages).
        {{"response", "1", "1000", "50", "--points", "1"},                    "number of points must be 2 to 10000"},
        {{"response", "1", "1000", "50", "--points", "10001"},                "number of points must be 2 to 10000"},
        {{"response", "1", "1000", "50", "--points", "99999999999999999999999"}, "number of points must be 2 to 10000"},
        {{"response", "1", "1000", "50", "--from", "0"},                      "frequency range must be positive"},
        {{"response", "1", "1000", "50", "--from", "2000", "--to", "1000"},   "frequency range is empty"},
        {{"response", "1", "1000", "50", "--to", "1e16"},                     "frequency range must lie within 10^-12 to 10^12 times"},
        {{"response", "1", "1000", "50", "--source-resistance", "-1"},        "source resistance must not be negative"},
        {{"tolerance", "1", "1000", "50", "--tolerance", "50.5"},             "tolerance must be 0 to 50 %"},
        {{"tolerance", "1", "1000", "50", "--tolerance", "-1"},               "tolerance must be 0 to 50 %"},
        {{"tolerance", "1", "1000", "50", "--samples", "0"},                  "number of samples must be 1 to 100000"},
        {{"tolerance", "1", "1000", "50", "--samples", "100001"},             "number of samples must be 1 to 100000"},
        // A bad option is told before a bad design is looked at.
        {{"response", "1", "abc", "50", "--points", "x"},                     "--points: 'x" + notCount},
    };
    // clang-format on
    for (const BadOptionCase& c : cases) {
        std::string shown;
        // Brackets make the argument bounds visible in a failure, so an empty argument or the " 3"
        // row can be recognised.
        for (const std::string& argument : c.arguments) shown += " [" + argument + "]";
        const CliRun run = runCli(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << shown;
        EXPECT_EQ(run.out, "") << shown;
        const std::string firstLine = run.err.substr(0, run.err.find('\n'));
        EXPECT_TRUE(firstLine.starts_with("zvenar-cli: ")) << shown << ": " << run.err;
        // A search and not an equality, because some rows give only part of the message, such as
        // the unknown command row that stops before the end of the command list.
        EXPECT_NE(firstLine.find(c.problem), std::string::npos) << shown << ": " << firstLine;
        // Passes over the newline after the first line; 18 is the length of "usage: zvenar-cli ".
        EXPECT_EQ(run.err.substr(firstLine.size() + 1, 18), "usage: zvenar-cli ") << shown;
    }
}

TEST(CliAnalysis, ResponseNeedsNoCutoffWithinReach) {
    // A source 13 decades above the load puts the -3 dB point below 10^-12 times the frequency.
    const std::vector<std::string> design = {"response", "1",        "1000", "50", "--source-resistance",
                                             "1e15",     "--points", "3"};
    const CliRun csv = runCli(design);
    EXPECT_EQ(csv.exitCode, 0) << csv.err;
    // The header and three points.
    EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), 4) << csv.out;
    std::vector<std::string> asJson = design;
    asJson.insert(asJson.end(), {"--format", "json"});
    const CliRun json = runCli(asJson);
    EXPECT_EQ(json.exitCode, 0) << json.err;
    // Looks for the literal text, which shows that the key is kept, with null in place of a
    // number.
    EXPECT_NE(json.out.find("\"cutoff_hz\":null,"), std::string::npos) << json.out;
}

// Exit code 1 is for a design the calculation refuses. Together with the last row of the bad
// option table this fixes the order of checks: options that do not read come first ("x" as a
// count), then the design, then the ranges ("1" as a count reads well but is too small). A zero
// load divides by zero in the order-2 capacitor, while a zero frequency and load together make 0 /
// 0.
TEST(CliAnalysis, ABadDesignExitsOneWithTheCalculationsMessage) {
    // clang-format off
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"response", "1", "abc", "50"},                          "error\tEConvertError\t'abc' is not a valid floating point value.\n"},
        {{"--decimal-mark", ",", "parts", "2", "1000.5", "50", "--series", "E12"},
                                                                  "error\tEConvertError\t'1000.5' is not a valid floating point value.\n"},
        {{"parts", "2", "1000", "0", "--series", "E12"},          "error\tEZeroDivide\tFloating point division by zero.\n"},
        {{"tolerance", "1", "0", "0"},                            "error\tEInvalidOp\tInvalid floating point operation.\n"},
        {{"netlist", "1", "1e400", "50"},                         "error\tEOverflow\tFloating point overflow.\n"},
        // The design is judged before the options are measured against its frequency.
        {{"response", "1", "abc", "50", "--points", "1"},         "error\tEConvertError\t'abc' is not a valid floating point value.\n"},
    };
    // clang-format on
    for (const auto& [arguments, message] : cases) {
        const CliRun run = runCli(arguments);
        EXPECT_EQ(run.exitCode, 1) << message;
        EXPECT_EQ(run.out, "") << message;
        // The whole of standard error is compared, so no usage may follow, unlike with exit code
        // 2.
        EXPECT_EQ(run.err, message);
    }
}

TEST(CliAnalysis, ADesignThatIsNoCircuitExitsOne) {
    // A negative frequency gives negative elements: no options are blamed for the range it implies.
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"response", "2", "-1000", "50"},
                                                      {"netlist", "1", "1000", "-50", "--series", "E6"},
                                                      {"tolerance", "1", "-1000", "50", "--samples", "5"}}) {
        const CliRun run = runCli(arguments);
        EXPECT_EQ(run.exitCode, 1) << arguments[0] << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("error\tAnalysisError\t")) << run.err;
        EXPECT_TRUE(run.err.ends_with(".\n")) << run.err;
        // Exactly one line, so neither a usage text nor a second message comes with it.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

// Exit code 3 is for a failed write, set apart from a bad design (1) and bad options (2). On
// Linux, writes to /dev/full fail with the "no space" error.
TEST(CliAnalysis, OutputThatCannotBeWrittenExitsThree) {
    // The empty input and Stdin::File are the defaults of runCli, spelled out only to reach the
    // last parameter.
    const CliRun run =
        runCli({"response", "1", "1000", "50"}, "", zvenar::test::Stdin::File, zvenar::test::Stdout::DevFull);
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.err, "zvenar-cli: cannot write the results: No space left on device\n");
}

}  // namespace
