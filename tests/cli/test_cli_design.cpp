// zvenar-cli's design command as a script sees it: the ladder's elements as text and as JSON, the
// decimal mark, and what a bad option or a request without a design gives. The values are checked
// against the closed forms of the Butterworth ladder, not against the designer's own arithmetic.
#include "json_reader.h"
#include "run_cli.h"
#include "text_fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

namespace {

using zvenar::test::CliRun;
using zvenar::test::JsonValue;
using zvenar::test::parseJson;
using zvenar::test::runCli;
using zvenar::test::split;

// The tests that copy this list change it by position: [0] is the command and [6] the order's
// value, so inserting or reordering an argument here breaks them. No source resistance is given,
// and the JSON test expects 50 ohms for it, the same as the load.
const std::vector<std::string> kButterworth5 = {
    "design", "--approximation", "butterworth", "--cutoff", "1000", "--order", "5", "--load-resistance", "50"};

// Butterworth between equal resistances: g_k = 2 sin((2k - 1) pi / 2n), an inductor g R / w, a
// capacitor g / (R w).
double butterworthValue(int k, int n, bool inductor) {
    // k counts from 1 to n. For n = 5 the values run 0.618, 1.618, 2, 1.618, 0.618. The factor pi
    // makes the numerator a double before the division, so the integer 2 * n truncates nothing.
    const double g = 2 * std::sin((2 * k - 1) * std::numbers::pi / (2 * n));
    // The 1000 Hz here and the 50 ohms below repeat the values in kButterworth5 and must change
    // with them.
    const double omega = 2 * std::numbers::pi * 1000;
    // With n = 5, k = 1 as an inductor gives 0.618 * 50 / 6283.2 = 4.918 mH, and k = 2 as a
    // capacitor gives 1.618 / (50 * 6283.2) = 5.150 uF.
    return inductor ? g * 50 / omega : g / (50 * omega);
}

TEST(CliDesign, TextListsTheElementsFromTheSource) {
    const CliRun run = runCli(kButterworth5);
    // A fatal check, because the lines indexed further down exist only after a successful run; the
    // error text is printed to tell why it failed.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    std::vector<std::string> lines = split(run.out, '\n');
    // The exact count also guards the fixed indexes below, up to lines[6]. The eighth entry is the
    // empty string that split leaves after the final newline.
    ASSERT_EQ(lines.size(), 8u) << run.out;  // five elements, the order, the deviation, and the end
    EXPECT_EQ(lines.back(), "");
    for (int k = 1; k <= 5; ++k) {
        const std::vector<std::string> fields = split(lines[static_cast<std::size_t>(k - 1)], '\t');
        // Without --first the ladder starts with a series arm, so the odd elements are inductors
        // in the line and the even ones capacitors to ground.
        const bool inductor = k % 2 == 1;
        ASSERT_EQ(fields.size(), 3u);
        EXPECT_EQ(fields[0], (inductor ? "L" : "C") + std::to_string(k));
        // Dividing by the expected value makes the tolerance relative, so one limit serves both
        // millihenries and microfarads. It also holds the printed text to about 13 significant
        // digits: a value rounded to six would fail.
        EXPECT_NEAR(std::strtod(fields[1].c_str(), nullptr) / butterworthValue(k, 5, inductor), 1, 1e-13);
        EXPECT_EQ(fields[2], inductor ? "H" : "F");
    }
    EXPECT_EQ(lines[5], "order\t5");
    const std::vector<std::string> deviation = split(lines[6], '\t');
    EXPECT_EQ(deviation[0], "max_deviation_db");
    // A bound rather than an equality, since the deviation is a rounding residue in dB whose exact
    // size is of no interest.
    EXPECT_LE(std::strtod(deviation[1].c_str(), nullptr), 1e-6);
}

TEST(CliDesign, BehindAnIdealSource) {
    // Butterworth of order 2 into 50 ohms: a series inductor sqrt(2) R / w, then a capacitor
    // 1 / (sqrt(2) R w) across the load.
    std::vector<std::string> args = kButterworth5;
    // The value after --order in kButterworth5, changed in the copy so that the shared list stays
    // as it is.
    args[6] = "2";
    args.insert(args.end(), {"--source-resistance", "0"});
    const CliRun run = runCli(args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = split(run.out, '\n');
    // butterworthValue does not serve here: its g belong to equal resistances and are sqrt(2) for
    // both elements at n = 2, while an ideal source gives sqrt(2) and 1 / sqrt(2). The expected
    // parts are therefore 11.25 mH and 2.251 uF.
    const double omega = 2 * std::numbers::pi * 1000;
    EXPECT_NEAR(std::strtod(split(lines[0], '\t')[1].c_str(), nullptr) / (std::numbers::sqrt2 * 50 / omega), 1, 1e-13);
    EXPECT_NEAR(std::strtod(split(lines[1], '\t')[1].c_str(), nullptr) / (1 / (std::numbers::sqrt2 * 50 * omega)), 1,
                1e-13);
}

// The stop band lies at twice the cutoff, which puts the factor 2 in both formulas. Order 7 of the
// Butterworth gives 10 log10(1 + 2^14) = 42.1 dB; order 5 of the Chebyshev gives cosh(5 acosh 2) =
// 362 and, with e^2 = 0.122, 42.0 dB.
TEST(CliDesign, TheLowestOrderThatMeetsAMask) {
    // Butterworth: 10 log10(1 + 2^2n) >= 40 dB from n = 7 (6 gives 36.1 dB); Chebyshev of 0.5 dB:
    // 10 log10(1 + e^2 cosh(n acosh 2)^2) from n = 5 (4 gives 33.4 dB).
    //   approximation   ripple  order
    const struct {
        const char* approximation;
        // Null leaves --ripple out of the command line altogether, as a Butterworth design refuses
        // the option with exit code 2.
        const char* ripple;
        int order;
    } kMasks[] = {{"butterworth", nullptr, 7}, {"chebyshev", "0.5", 5}};
    for (const auto& mask : kMasks) {
        std::vector<std::string> args = {"design",
                                         "--approximation",
                                         mask.approximation,
                                         "--cutoff",
                                         "1000",
                                         "--stopband",
                                         "2000",
                                         "--stopband-attenuation",
                                         "40",
                                         "--load-resistance",
                                         "50"};
        if (mask.ripple) args.insert(args.end(), {"--ripple", mask.ripple});
        const CliRun run = runCli(args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // The newlines on both sides tie the match to a whole line, so that order 7 is not found
        // in a longer number. The leading one relies on the element lines coming before the order.
        EXPECT_NE(run.out.find("\norder\t" + std::to_string(mask.order) + "\n"), std::string::npos) << run.out;
        // The same request again with a format added, so that text and JSON are compared for one
        // design.
        args.insert(args.end(), {"--format", "json"});
        const JsonValue document = parseJson(runCli(args).out);
        EXPECT_EQ(document["order"].number, mask.order);
        // The stop band's edges are a list even when there is one; the size is checked before the
        // first item is read.
        ASSERT_EQ(document["stopband_hz"].items.size(), 1u);
        EXPECT_EQ(document["stopband_hz"].items[0].number, 2000);
        EXPECT_EQ(document["stopband_attenuation_db"].number, 40);
    }
}

// The design's options are given unchanged to netlist, parts and response, which then work on the
// ladder designed from them. The argument list is built up in steps, so what is appended for one
// command remains for the next.
TEST(CliDesign, TakesThePlaceOfTheCalculationInTheAnalysisCommands) {
    std::vector<std::string> args = kButterworth5;
    args[0] = "netlist";
    args.insert(args.end(), {"--source-resistance", "0"});
    const CliRun netlist = runCli(args);
    ASSERT_EQ(netlist.exitCode, 0) << netlist.err;
    EXPECT_NE(netlist.out.find("order 5\n"), std::string::npos) << netlist.out;
    // The newline before the name and the space after it match an element at the start of a
    // netlist line, so the same letters elsewhere in the text do not count.
    EXPECT_EQ(netlist.out.find("\nRS "), std::string::npos) << "an ideal source has no RS";
    for (const char* element : {"\nL1 ", "\nC2 ", "\nL3 ", "\nC4 ", "\nL5 "}) {
        EXPECT_NE(netlist.out.find(element), std::string::npos) << element;
    }
    // --source-resistance 0 from the netlist run is still in the list, which is why source_ohms is
    // expected to be 0 below.
    args[0] = "parts";
    args.insert(args.end(), {"--series", "E24", "--format", "json"});
    const CliRun parts = runCli(args);
    ASSERT_EQ(parts.exitCode, 0) << parts.err;
    const JsonValue document = parseJson(parts.out);
    EXPECT_EQ(document["order"].number, 5);
    EXPECT_EQ(document["parts"].items.size(), 5u);
    EXPECT_EQ(document["source_ohms"].number, 0);
    // The flag among the command's options: an even-order Chebyshev between equal resistances.
    const CliRun modified = runCli({"response", "--approximation", "chebyshev", "--cutoff", "1000", "--order", "4",
                                    "--equal-terminations", "--points", "3", "--load-resistance", "50"});
    // Exit code 0 shows that the flag took effect: the same fourth-order ladder into 50 ohms
    // without it is refused with exit code 1 in the table of bad requests. --points follows
    // directly after the flag, so a parser that took a value for the flag would swallow it.
    ASSERT_EQ(modified.exitCode, 0) << modified.err;
    EXPECT_EQ(split(modified.out, '\n').size(), 5u) << modified.out;  // the header, three points, the end
    // A design's option without its approximation is the design's error.
    const CliRun noApproximation = runCli({"response", "--cutoff", "1000", "--order", "3", "--load-resistance", "50"});
    // Exit code 2 stands for an error in the options, and the message speaks of design although
    // the command is response.
    EXPECT_EQ(noApproximation.exitCode, 2);
    EXPECT_NE(noApproximation.err.find("design needs --approximation"), std::string::npos) << noApproximation.err;
}

TEST(CliDesign, EllipticTanksAndTheirBranches) {
    // The classic tables' C03 20 21 (a reflection of 20 %, a modular angle of 21 degrees: its stop
    // band from 1 / sin 21 degrees, 36.14 dB down) at 1 rad/s and 1 ohm, shunt first: 1.121, then
    // 1.059 in parallel with 0.09247, then 1.121.
    const std::string ripple = std::to_string(-10 * std::log10(1 - 0.2 * 0.2));
    // 1 / (2 pi) Hz is 1 rad/s, so with a load of 1 ohm the element values are the normalised ones
    // of the tables. std::to_string keeps six decimals, 0.159155, a relative error of about 3.6e-7
    // that still fits the 1e-6 allowed for the stop-band edge below.
    const std::string cutoff = std::to_string(1 / (2 * std::numbers::pi));
    const CliRun run = runCli({"design", "--approximation", "elliptic", "--order", "3", "--ripple", ripple,
                               "--stopband-attenuation", "36.1377", "--first", "shunt", "--cutoff", cutoff,
                               "--load-resistance", "1", "--format", "json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const JsonValue document = parseJson(run.out);
    const auto& elements = document["elements"].items;
    // Three arms but four elements, as the middle arm is a tank of two.
    ASSERT_EQ(elements.size(), 4u);
    const double kTables[] = {1.121, 1.059, 0.09247, 1.121};
    // The tables are rounded to four digits: half a unit in the last place of 1.121 is 4.5e-4 of
    // its value, so 6e-4 leaves room for that rounding and little more.
    for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(elements[k]["value"].number / kTables[k], 1, 6e-4) << k;
    EXPECT_EQ(document["arms"].items[1]["join"].text, "parallel");
    // The edge is a result here, not an option: order, ripple and attenuation together fix it. 1 /
    // sin 21 degrees is 2.790 rad/s or 0.4441 Hz, so the product comes to 1.
    EXPECT_NEAR(document["stopband_hz"].items[0].number * 2 * std::numbers::pi * std::sin(21 * std::numbers::pi / 180),
                1, 1e-6);
    // An elliptic design reports no g values; the expected list of the Butterworth case has one
    // for each arm, which a tank of two elements does not fit.
    EXPECT_TRUE(document["g"].items.empty());
    // As a band-pass, the tank's arm holds a series L-C branch beside an L and a C.
    const CliRun bandpass = runCli({"design", "--approximation", "elliptic", "--type", "bandpass", "--low", "1000",
                                    "--high", "1200", "--order", "3", "--stopband-attenuation", "40", "--first",
                                    "shunt", "--load-resistance", "50", "--format", "json"});
    ASSERT_EQ(bandpass.exitCode, 0) << bandpass.err;
    // Held by value, because the parsed document is a temporary that is gone at the end of this
    // statement.
    const JsonValue arm = parseJson(bandpass.out)["arms"].items[1];
    EXPECT_EQ(arm["join"].text, "parallel");
    // The band-pass transformation turns the tank's inductor into a series L-C and its capacitor
    // into a parallel L-C. The second pair simply joins the parallel arm, so there are three
    // branches: a nested list of two names, then two plain names.
    ASSERT_EQ(arm["elements"].items.size(), 3u);
    ASSERT_EQ(arm["elements"].items[0].items.size(), 2u);
    EXPECT_EQ(arm["elements"].items[0].items[0].text, "L2a");
    EXPECT_EQ(arm["elements"].items[0].items[1].text, "C2a");
    EXPECT_EQ(arm["elements"].items[1].text, "L2b");
    EXPECT_EQ(arm["elements"].items[2].text, "C2b");
}

TEST(CliDesign, ADesignWithAStopBandBringsItsMaskToTheTolerance) {
    // The lowest order for 30 dB at 3 kHz of a 1 to 2 kHz band-pass meets its mask exactly: every
    // circuit at 0 %, and hardly one once the parts vary, its ripple reaching the limit at the edges.
    const std::vector<std::string> bandpass = {
        "tolerance", "--approximation", "chebyshev", "--ripple", "0.5", "--type", "bandpass", "--low", "1000",
        "--high", "2000", "--stopband", "3000", "--stopband-attenuation", "30", "--load-resistance", "50",
        "--format", "json"};
    // Each call starts from a fresh copy, so --tolerance is in the list once. The exit code is
    // checked with EXPECT because the ASSERT macros return without a value and do not compile in a
    // lambda that returns a number.
    const auto yieldAt = [&](const char* percent) {
        std::vector<std::string> args = bandpass;
        args.insert(args.end(), {"--tolerance", percent});
        const CliRun run = runCli(args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return parseJson(run.out)["mask_yield"].number;
    };
    // The yield is a fraction from 0 to 1. With no spread every circuit equals the nominal one, so
    // exact equality holds.
    EXPECT_EQ(yieldAt("0"), 1);
    EXPECT_LT(yieldAt("1"), 0.05);
    // Without a stop band there is no mask.
    const CliRun plain = runCli({"tolerance", "--approximation", "butterworth", "--cutoff", "1000", "--order", "3",
                                 "--load-resistance", "50"});
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    EXPECT_EQ(plain.out.find("mask_yield"), std::string::npos) << plain.out;
}

TEST(CliDesign, NumbersFollowTheDecimalMark) {
    // --decimal-mark stands before the command and governs both the options that follow and the
    // printed numbers. With these two entries in front, index 6 is the value of --ripple.
    std::vector<std::string> args = {
        "--decimal-mark", ",",       "design", "--approximation",   "chebyshev", "--ripple", "0,5", "--cutoff",
        "1000,5",         "--order", "3",      "--load-resistance", "50"};
    const CliRun run = runCli(args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The second field of the first line is the value of L1, which must carry the comma as well.
    EXPECT_NE(split(split(run.out, '\n')[0], '\t')[1].find(','), std::string::npos) << run.out;
    args[6] = "0.5";  // the point is no number with ","
    const CliRun point = runCli(args);
    // The point is refused rather than read as some other number, and the message quotes the
    // argument as it was typed.
    EXPECT_EQ(point.exitCode, 2);
    EXPECT_NE(point.err.find("--ripple: '0.5' is not a number"), std::string::npos) << point.err;
}

TEST(CliDesign, JsonHoldsTheElementsArmsAndPrototype) {
    std::vector<std::string> args = kButterworth5;
    // Starting with a shunt arm gives the dual ladder: the g values keep their order while
    // inductors and capacitors change places, so C1 is 0.618 / (50 * 6283.2) = 1.967 uF.
    args.insert(args.end(), {"--first", "shunt", "--format", "json"});
    const CliRun run = runCli(args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const JsonValue document = parseJson(run.out);
    EXPECT_EQ(document["command"].text, "design");
    EXPECT_EQ(document["approximation"].text, "butterworth");
    EXPECT_EQ(document["type"].text, "lowpass");
    EXPECT_EQ(document["order"].number, 5);
    // Neither the type nor the source resistance was requested; lowpass and a source equal to the
    // load are what the design falls back to.
    EXPECT_EQ(document["source_ohms"].number, 50);
    EXPECT_EQ(document["load_ohms"].number, 50);
    // These are references into document, which must outlive them.
    const auto& elements = document["elements"].items;
    const auto& arms = document["arms"].items;
    const auto& g = document["g"].items;
    ASSERT_EQ(elements.size(), 5u);
    ASSERT_EQ(arms.size(), 5u);
    ASSERT_EQ(g.size(), 5u);
    for (int k = 1; k <= 5; ++k) {
        const auto at = static_cast<std::size_t>(k - 1);
        const bool inductor = k % 2 == 0;  // a shunt capacitor first
        EXPECT_EQ(elements[at]["name"].text, (inductor ? "L" : "C") + std::to_string(k));
        EXPECT_EQ(elements[at]["kind"].text, inductor ? "inductor" : "capacitor");
        EXPECT_NEAR(elements[at]["value"].number / butterworthValue(k, 5, inductor), 1, 1e-13);
        EXPECT_EQ(arms[at]["place"].text, inductor ? "series" : "shunt");
        ASSERT_EQ(arms[at]["elements"].items.size(), 1u);
        // An arm refers to its elements by name, while their kinds and values are in the elements
        // list; the two must agree.
        EXPECT_EQ(arms[at]["elements"].items[0].text, elements[at]["name"].text);
        // The prototype is free of resistance and frequency, so it is compared directly. 10 is 2n
        // for n = 5, and an absolute tolerance is enough for values between 0.6 and 2.
        EXPECT_NEAR(g[at].number, 2 * std::sin((2 * k - 1) * std::numbers::pi / 10), 1e-14);
    }
    EXPECT_LE(document["max_deviation_db"].number, 1e-6);
}

TEST(CliDesign, BandTypesAreTheirTransformations) {
    // Butterworth n = 3 (g = 1, 2, 1) for the 40 m band between 50 ohms: a series resonator along the
    // line, L = g R / B, then a tank to ground, C = g / (R B), each resonant at the band's centre.
    const CliRun run = runCli({"design", "--approximation", "butterworth", "--type", "bandpass", "--low", "7e6",
                               "--high", "7.3e6", "--order", "3", "--load-resistance", "50", "--format", "json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const JsonValue document = parseJson(run.out);
    EXPECT_EQ(document["type"].text, "bandpass");
    EXPECT_EQ(document["low_hz"].number, 7e6);
    EXPECT_EQ(document["high_hz"].number, 7.3e6);
    EXPECT_EQ(document["order"].number, 3);
    const auto& elements = document["elements"].items;
    const auto& arms = document["arms"].items;
    ASSERT_EQ(elements.size(), 6u);
    ASSERT_EQ(arms.size(), 3u);
    // The centre is the geometric mean of the edges, 7.1484 MHz, not the arithmetic 7.15 MHz; the
    // difference is far beyond the 1e-13 allowed for the resonance below.
    const double w0 = 2 * std::numbers::pi * std::sqrt(7e6 * 7.3e6);
    // The bandwidth is the difference of the edges, 7.3 - 7.0 = 0.3 MHz. It gives L1 = 50 /
    // 1.885e6 = 26.5 uH and C2 = 2 / (50 * 1.885e6) = 21.2 nF.
    const double bandwidth = 2 * std::numbers::pi * 0.3e6;
    //   arm   place     join        g
    const struct {
        const char* place;
        const char* join;
        double g;
    } kArms[] = {{"series", "series", 1}, {"shunt", "parallel", 2}, {"series", "series", 1}};
    for (std::size_t k = 0; k < 3; ++k) {
        const std::string number = std::to_string(k + 1);
        EXPECT_EQ(arms[k]["place"].text, kArms[k].place);
        EXPECT_EQ(arms[k]["join"].text, kArms[k].join);
        ASSERT_EQ(arms[k]["elements"].items.size(), 2u);
        EXPECT_EQ(arms[k]["elements"].items[0].text, "L" + number);
        EXPECT_EQ(arms[k]["elements"].items[1].text, "C" + number);
        // The elements form one flat list with the inductor of each arm before its capacitor: arm
        // k, counted from 0, holds entries 2k and 2k + 1.
        const double l = elements[2 * k]["value"].number;
        const double c = elements[2 * k + 1]["value"].number;
        EXPECT_NEAR(l * c * w0 * w0, 1, 1e-13) << number;
        // One element of the pair is compared with its formula, the inductor in a series arm and
        // the capacitor in a shunt one; the resonance checked above then fixes the other.
        if (k % 2 == 0) {
            EXPECT_NEAR(l / (kArms[k].g * 50 / bandwidth), 1, 1e-12) << number;
        } else {
            EXPECT_NEAR(c / (kArms[k].g / (50 * bandwidth)), 1, 1e-12) << number;
        }
    }
    // A high-pass: series capacitors and shunt inductors, C1 = 1 / (g R w).
    const CliRun highpass = runCli({"design", "--approximation", "butterworth", "--type", "highpass", "--cutoff",
                                    "1000", "--order", "3", "--load-resistance", "50"});
    ASSERT_EQ(highpass.exitCode, 0) << highpass.err;
    const std::vector<std::string> lines = split(highpass.out, '\n');
    EXPECT_EQ(split(lines[0], '\t')[0], "C1");
    // With g = 1 the formula becomes C1 * R * w = 1, so the product is compared with 1 directly;
    // C1 itself is 3.183 uF.
    EXPECT_NEAR(std::strtod(split(lines[0], '\t')[1].c_str(), nullptr) * 50 * 2 * std::numbers::pi * 1000, 1, 1e-13);
    EXPECT_EQ(split(lines[1], '\t')[0], "L2");
    EXPECT_EQ(split(lines[1], '\t')[2], "H");
}

TEST(CliDesign, BadOptionsAndRequestsWithoutADesignAreNamed) {
    //   the arguments after "design"                                     exit  the message holds
    const struct {
        std::vector<std::string> args;
        // 2 is for options that are wrong, missing, contradictory or out of range; 1 is for a
        // well-formed request that no ladder satisfies. At 1010 Hz, for instance, a Butterworth of
        // order 20 and 1 kHz cutoff reaches about 4 dB, far from the 60 asked for.
        int exitCode;
        // A part of the error text is enough. The entries that begin with the program's name and
        // end in a newline pin the whole line. The 67.7681 ohms in one of them is 50 * 1.35536,
        // the resistance ratio of an even-order Chebyshev with 0.1 dB of ripple, the ripple used
        // when none is given.
        std::string message;
    } kCases[] = {
        {{"--approximation", "cauer"},
         2,
         "--approximation must be butterworth, chebyshev, inverse-chebyshev, elliptic, bessel or legendre, not "
         "'cauer'"},
        {{"--approximation", "butterworth", "--order", "3", "--load-resistance", "50"}, 2, "design needs --cutoff"},
        {{"--approximation", "butterworth", "--ripple", "1", "--cutoff", "1e3", "--order", "3", "--load-resistance",
          "50"},
         2,
         "--ripple applies to chebyshev and elliptic only"},
        {{"--approximation", "butterworth", "--cutoff", "1e3", "--order", "21", "--load-resistance", "50"},
         2,
         "The order must be 1 to 20"},
        // out of range before it is without a design: an even order into a load below the source's
        {{"--approximation", "butterworth", "--cutoff", "1e3", "--order", "22", "--load-resistance", "5",
          "--source-resistance", "50"},
         2,
         "The order must be 1 to 20"},
        {{"--approximation", "chebyshev", "--ripple", "4", "--cutoff", "1e3", "--order", "3", "--load-resistance",
          "50"},
         2,
         "The passband ripple must be above 0 and at most 3 dB"},
        {{"--approximation", "butterworth", "--cutoff", "0", "--order", "3", "--load-resistance", "50"},
         2,
         "The cutoff frequency must be positive and finite"},
        {{"--approximation", "butterworth", "--cutoff", "1e400", "--order", "3", "--load-resistance", "50"},
         2,
         "--cutoff: '1e400' is too large"},
        {{"--approximation", "butterworth", "--cutoff", "1e3", "--cutoff", "2e3"}, 2, "--cutoff given twice"},
        {{"--approximation", "butterworth", "--type", "allpass"},
         2,
         "--type must be lowpass, highpass, bandpass or bandstop, not 'allpass'"},
        {{"--approximation", "butterworth", "--first", "middle"}, 2, "--first must be series or shunt, not 'middle'"},
        {{"--approximation", "butterworth", "--points", "3"}, 2, "unknown option '--points' for design"},
        {{"--approximation", "butterworth", "--cutoff"}, 2, "--cutoff needs a value"},
        {{"--approximation", "butterworth", "--cutoff", "1e3", "--load-resistance", "50"},
         2,
         "design needs --order or --stopband"},
        {{"--approximation", "butterworth", "--cutoff", "1e3", "--order", "3", "--stopband", "2e3",
          "--stopband-attenuation", "40", "--load-resistance", "50"},
         2,
         "--order and --stopband exclude each other"},
        {{"--approximation", "butterworth", "--cutoff", "1e3", "--stopband", "2e3", "--load-resistance", "50"},
         2,
         "--stopband needs --stopband-attenuation"},
        {{"--approximation", "butterworth", "--cutoff", "1e3", "--stopband", "900", "--stopband-attenuation", "40",
          "--load-resistance", "50"},
         2,
         "The stop-band edge must lie above the cutoff frequency"},
        {{"--approximation", "butterworth", "--cutoff", "1e3", "--stopband", "1010", "--stopband-attenuation", "60",
          "--load-resistance", "50"},
         1,
         "zvenar-cli: No order up to 20 attenuates by 60 dB at 1010 Hz\n"},
        {{"--approximation", "butterworth", "--cutoff", "1e3", "--order", "3", "--load-resistance", "50",
          "--source-resistance", "0", "--first", "shunt"},
         2,
         "Behind an ideal source (0 ohms) the first arm is a series one"},
        {{"--approximation", "butterworth", "--cutoff", "1e3", "--order", "3", "--load-resistance", "50",
          "--source-resistance", "-1"},
         2,
         "The source resistance must be 0 or more, and finite"},
        {{"--approximation", "chebyshev", "--cutoff", "1e3", "--order", "4", "--load-resistance", "50"},
         1,
         "zvenar-cli: An even-order Chebyshev ladder that starts with a series arm needs a load of at least "
         "67.7681 ohms (or equal terminations, with their modified response)\n"},
        {{"--approximation", "butterworth", "--cutoff", "1e3", "--order", "2", "--load-resistance", "50", "--first",
          "shunt", "--source-resistance", "40"},
         1,
         "needs a load of at most 40 ohms"},
        // the band types' edges
        {{"--approximation", "butterworth", "--type", "bandpass", "--cutoff", "1e3", "--order", "3",
          "--load-resistance", "50"},
         2,
         "a band type takes --low and --high, not --cutoff"},
        {{"--approximation", "butterworth", "--type", "bandstop", "--low", "1e3", "--order", "3", "--load-resistance",
          "50"},
         2,
         "a band type needs --low and --high"},
        {{"--approximation", "butterworth", "--low", "1e3", "--high", "2e3", "--order", "3", "--load-resistance", "50"},
         2,
         "--low and --high apply to bandpass and bandstop; lowpass and highpass take --cutoff"},
        {{"--approximation", "butterworth", "--type", "bandpass", "--low", "2e3", "--high", "2e3", "--order", "3",
          "--load-resistance", "50"},
         2,
         "The band's low edge must lie below its high edge"},
        {{"--approximation", "chebyshev", "--type", "bandpass", "--low", "1e3", "--high", "2e3", "--stopband", "1.5e3",
          "--stopband-attenuation", "40", "--load-resistance", "50"},
         2,
         "The stop-band edge must lie outside the band"},
        {{"--approximation", "butterworth", "--type", "highpass", "--cutoff", "1e3", "--stopband", "2e3",
          "--stopband-attenuation", "40", "--load-resistance", "50"},
         2,
         "The stop-band edge must lie below the cutoff frequency"},
        // the stop band's attenuation: the mask's, or the approximation's own
        {{"--approximation", "elliptic", "--cutoff", "1e3", "--order", "3", "--load-resistance", "50"},
         2,
         "elliptic needs --stopband-attenuation"},
        {{"--approximation", "butterworth", "--cutoff", "1e3", "--order", "3", "--stopband-attenuation", "40",
          "--load-resistance", "50"},
         2,
         "--stopband-attenuation needs --stopband"},
        {{"--approximation", "chebyshev", "--cutoff", "1e3", "--order", "4", "--load-resistance", "50",
          "--source-resistance", "60", "--equal-terminations"},
         2,
         "Equal terminations need the source resistance equal to the load's"},
        {{"--approximation", "chebyshev", "--cutoff", "1e3", "--order", "4", "--equal-terminations",
          "--equal-terminations", "--load-resistance", "50"},
         2,
         "--equal-terminations given twice"},
    };
    // Several requests hold more than one error, such as a repeated --cutoff with neither order
    // nor load, so the table also fixes which error is reported first.
    for (const auto& request : kCases) {
        std::vector<std::string> args = {"design"};
        args.insert(args.end(), request.args.begin(), request.args.end());
        const CliRun run = runCli(args);
        // EXPECT lets the loop go on after a failure, and the message tells which request it was.
        EXPECT_EQ(run.exitCode, request.exitCode) << request.message;
        // A failed request prints nothing to standard output, so a script that reads it never
        // receives half a design.
        EXPECT_EQ(run.out, "") << request.message;
        EXPECT_NE(run.err.find(request.message), std::string::npos) << run.err;
    }
}

}  // namespace
