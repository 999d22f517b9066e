// zvenar-cli tolerance with a mask: the share of its samples that meet it, beside the figures it
// gives without one, and what a bad or lone mask option gives.
#include "json_reader.h"
#include "run_cli.h"
#include "text_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zvenar::test::CliRun;
using zvenar::test::JsonValue;
using zvenar::test::parseJson;
using zvenar::test::runCli;
using zvenar::test::split;

std::vector<std::string> with(std::vector<std::string> front, const std::vector<std::string>& back) {
    front.insert(front.end(), back.begin(), back.end());
    return front;
}

// The attenuation of the order-3 design at 3 kHz below its DC level, 0 dB behind an ideal source.
double attenuationAt3kHz() {
    const CliRun run =
        runCli({"response", "3", "1000", "50", "--from", "3000", "--to", "4000", "--points", "2", "--format", "json"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const JsonValue point = parseJson(run.out)["response"].items.at(0);
    EXPECT_EQ(point["frequency_hz"].number, 3000);
    return -point["magnitude_db"].number;
}

TEST(CliMask, ToleranceGivesTheShareOfItsSamplesThatMeetTheMask) {
    const double attenuation = attenuationAt3kHz();
    // clang-format off
    const struct { const char* tolerance; double attenuation; double lowest, highest; const char* why; } cases[] = {
        {"0", attenuation - 1e-3, 1,    1,    "the nominal circuit, its passband to its own -3 dB frequency"},
        {"0", attenuation + 1e-3, 0,    0,    "more attenuation than the nominal circuit has"},
        {"5", attenuation - 5,    0.05, 0.95, "a spread about the passband's edge, the stop band no limit"},
    };
    // clang-format on
    for (const auto& c : cases) {
        const std::vector<std::string> command = {"tolerance", "3",   "1000",        "50",
                                                  "--samples", "200", "--tolerance", c.tolerance};
        const std::vector<std::string> mask = {"--stopband", "3000", "--stopband-attenuation",
                                               std::to_string(c.attenuation)};
        const CliRun plain = runCli(with(command, {"--format", "json"}));
        const CliRun masked = runCli(with(with(command, mask), {"--format", "json"}));
        ASSERT_EQ(masked.exitCode, 0) << c.why << masked.err;
        // The same circuits: every figure as without the mask, then the yield.
        ASSERT_TRUE(plain.out.ends_with("}\n")) << plain.out;
        EXPECT_TRUE(masked.out.starts_with(plain.out.substr(0, plain.out.size() - 2) + ",\"mask_yield\":"))
            << masked.out;
        const double yield = parseJson(masked.out)["mask_yield"].number;
        EXPECT_GE(yield, c.lowest) << c.why;
        EXPECT_LE(yield, c.highest) << c.why;
        // The text's last line holds the same share, a line of its own after the -3 dB frequencies.
        const CliRun text = runCli(with(command, mask));
        ASSERT_EQ(text.exitCode, 0) << text.err;
        const std::vector<std::string> lines = split(text.out, '\n');
        ASSERT_EQ(lines.size(), 6u) << text.out;
        EXPECT_EQ(lines[3].substr(0, 11), "cutoff_p95\t");
        const std::vector<std::string> last = split(lines[4], '\t');
        ASSERT_EQ(last.size(), 2u) << lines[4];
        EXPECT_EQ(last[0], "mask_yield");
        EXPECT_EQ(std::stod(last[1]), yield) << lines[4];
    }
}

TEST(CliMask, ABadOrLoneMaskOptionExitsTwoNamingIt) {
    const std::vector<std::string> design = {"tolerance", "3", "1000", "50"};
    // clang-format off
    const struct { std::vector<std::string> options; std::string message; } cases[] = {
        {{"--stopband", "3000"},                                    "--stopband needs --stopband-attenuation"},
        {{"--stopband-attenuation", "40"},                          "--stopband-attenuation needs --stopband"},
        {{"--stopband", "0", "--stopband-attenuation", "40"},       "--stopband: '0' is not above 0 Hz"},
        {{"--stopband", "3e3", "--stopband-attenuation", "-1"},     "--stopband-attenuation: '-1' is not above 0 dB"},
        {{"--stopband", "x", "--stopband-attenuation", "40"},       "--stopband: 'x' is not a number"},
        // The -3 dB frequency of this design lies just above 1 kHz.
        {{"--stopband", "1000", "--stopband-attenuation", "40"},    "--stopband must lie above the design's -3 dB frequency, 1000.0"},
        // The range ends at FREQUENCY * 100.
        {{"--stopband", "100001", "--stopband-attenuation", "40"},  "--stopband must not lie beyond the end of the range, 100000 Hz"},
    };
    // clang-format on
    for (const auto& c : cases) {
        const CliRun run = runCli(with(design, c.options));
        EXPECT_EQ(run.exitCode, 2) << c.message;
        EXPECT_TRUE(run.out.empty()) << c.message;
        EXPECT_TRUE(run.err.starts_with("zvenar-cli: " + c.message)) << run.err.substr(0, 200);
        EXPECT_NE(run.err.find("usage:"), std::string::npos) << c.message;
    }
    const CliRun response = runCli({"response", "3", "1000", "50", "--stopband", "3000"});
    EXPECT_EQ(response.exitCode, 2);
    EXPECT_TRUE(response.err.starts_with("zvenar-cli: response does not take --stopband")) << response.err;
    // The range's end itself is a stop band of one frequency.
    EXPECT_EQ(runCli(with(design, {"--stopband", "100000", "--stopband-attenuation", "40", "--samples", "2"})).exitCode,
              0);
}

}  // namespace
