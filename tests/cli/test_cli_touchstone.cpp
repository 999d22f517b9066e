// zvenar-cli touchstone as a script sees it: a file a reader of the format takes (read here by a small
// reader of its own), S21 against the response, the energy a lossless ladder keeps, reciprocity, the
// two versions, and the refusal behind an ideal source.
#include "json_reader.h"
#include "run_cli.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <map>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using zvenar::test::CliRun;
using zvenar::test::JsonValue;
using zvenar::test::parseJson;
using zvenar::test::runCli;

// What a 2-port Touchstone file of version 1.x or 2.0 says, read by the format's rules: "!" starts
// a comment to the line's end; a 1.x file's first line that is no comment is the option line; a 2.0
// file starts with [Version] 2.0, then the option line, then [Number of Ports]; its data lie between
// [Network Data] and [End], as many as [Number of Frequencies] says. Each data line of a 2-port is a
// frequency and four pairs, the frequencies increasing. std::runtime_error for anything else.
struct Touchstone {
    bool version2 = false;
    std::vector<std::string> option;             // the option line's words after "#"
    std::map<std::string, std::string> keyword;  // "Reference" -> "75 50"
    std::vector<std::array<double, 9>> rows;
};

Touchstone readTouchstone(const std::string& text) {
    Touchstone file;
    bool optionSeen = false, inData = false, ended = false;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        line = line.substr(0, line.find('!'));
        if (line.find_first_not_of(' ') == std::string::npos) continue;
        if (ended) throw std::runtime_error("a line after [End]: " + line);
        const bool first = !optionSeen && !file.version2;
        if (line.starts_with('[')) {
            const std::size_t close = line.find(']');
            if (close == std::string::npos) throw std::runtime_error("no ']': " + line);
            const std::string name = line.substr(1, close - 1);
            const std::string value = line.size() > close + 2 ? line.substr(close + 2) : "";
            if (first && name == "Version" && value == "2.0") {
                file.version2 = true;
                continue;
            }
            if (!file.version2 || !optionSeen) throw std::runtime_error("a keyword out of place: " + line);
            if (file.keyword.empty() && name != "Number of Ports") throw std::runtime_error("[Number of Ports] later");
            file.keyword[name] = value;
            inData = inData || name == "Network Data";
            ended = name == "End";
            continue;
        }
        if (line.starts_with('#')) {
            if (optionSeen) throw std::runtime_error("a second option line");
            if (!first && !file.version2) throw std::runtime_error("the option line after data");
            std::istringstream words(line.substr(1));
            for (std::string word; words >> word;) file.option.push_back(word);
            optionSeen = true;
            continue;
        }
        if (!optionSeen || (file.version2 && !inData)) throw std::runtime_error("data out of place: " + line);
        std::array<double, 9> row{};
        const char* at = line.c_str();
        for (double& value : row) {
            char* end = nullptr;
            value = std::strtod(at, &end);
            if (end == at) throw std::runtime_error("not 9 numbers: " + line);
            at = end;
        }
        if (std::string(at).find_first_not_of(' ') != std::string::npos) throw std::runtime_error("more: " + line);
        if (!file.rows.empty() && !(row[0] > file.rows.back()[0])) throw std::runtime_error("not increasing");
        file.rows.push_back(row);
    }
    if (file.version2 && (!ended || file.keyword["Number of Frequencies"] != std::to_string(file.rows.size()) ||
                          file.keyword["Number of Ports"] != "2" || file.keyword.count("Two-Port Data Order") == 0)) {
        throw std::runtime_error("a 2.0 file without its [End], its count, its ports or its data order");
    }
    return file;
}

// A resistance of the cases as the file writes it: "12.5", "50".
std::string plain(double ohms) {
    std::ostringstream text;
    text << ohms;
    return text.str();
}

std::complex<double> pairAt(const std::array<double, 9>& row, int first) { return {row[first], row[first + 1]}; }

std::vector<std::string> with(std::vector<std::string> front, const std::vector<std::string>& back) {
    front.insert(front.end(), back.begin(), back.end());
    return front;
}

const std::vector<std::string> kChebyshev = {
    "--approximation", "chebyshev", "--ripple", "1", "--cutoff", "2500", "--order", "5", "--load-resistance"};

TEST(CliTouchstone, S21IsTheResponseBetweenThePortsReferences) {
    // clang-format off
    const struct { std::vector<std::string> design, options, responseOptions; double source, load; } cases[] = {
        // the source's resistance the load's unless given
        {{"3", "1000", "50"}, {},                              {"--source-resistance", "50"}, 50,   50},
        {{"3", "1000", "50"}, {"--source-resistance", "75"},   {"--source-resistance", "75"}, 75,   50},
        {{"4", "1000", "600"}, {"--source-resistance", "12,5"} , {"--source-resistance", "12,5"}, 12.5, 600},
        {{"2", "50", "8"},    {"--from", "1", "--to", "1e4", "--points", "9", "--source-resistance", "8"},
                              {"--from", "1", "--to", "1e4", "--points", "9", "--source-resistance", "8"}, 8, 8},
        // a design of the designer's, its source the load's by its own default, and one of its own
        {with(kChebyshev, {"50"}), {}, {}, 50, 50},
        {with(kChebyshev, {"50", "--source-resistance", "20"}), {"--points", "31"}, {"--points", "31"}, 20, 50},
    };
    // clang-format on
    for (const auto& c : cases) {
        const std::vector<std::string> front = {"--decimal-mark", ","};
        const CliRun run = runCli(with(with(with(front, {"touchstone"}), c.design), c.options));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const CliRun response =
            runCli(with(with(with(front, {"response"}), c.design), with(c.responseOptions, {"--format", "json"})));
        ASSERT_EQ(response.exitCode, 0) << response.err;
        const JsonValue document = parseJson(response.out);
        const std::vector<JsonValue>& points = document["response"].items;
        Touchstone file;
        ASSERT_NO_THROW(file = readTouchstone(run.out)) << run.out;
        // The option line, and the references as the version has them.
        EXPECT_EQ(file.option, (std::vector<std::string>{"Hz", "S", "RI", "R", plain(c.source)}));
        EXPECT_EQ(file.version2, c.source != c.load);
        if (file.version2) {
            EXPECT_EQ(file.keyword["Reference"], plain(c.source) + " " + plain(c.load));
            EXPECT_EQ(file.keyword["Two-Port Data Order"], "21_12");
        }
        ASSERT_EQ(file.rows.size(), points.size());
        const double gain = 2 * std::sqrt(c.source / c.load);
        for (std::size_t k = 0; k < points.size(); ++k) {
            const std::array<double, 9>& row = file.rows[k];
            const JsonValue& point = points[k];
            EXPECT_EQ(row[0], point["frequency_hz"].number) << "the same grid, read back to the same doubles";
            const std::complex<double> s11 = pairAt(row, 1), s21 = pairAt(row, 3), s12 = pairAt(row, 5),
                                       s22 = pairAt(row, 7);
            // |S21| = 2 sqrt(Rs / RL) |H|, and its phase is H's.
            const double db = point["magnitude_db"].number;
            EXPECT_NEAR(20 * std::log10(std::abs(s21) / gain), db, 1e-9 * std::max(1.0, std::fabs(db))) << row[0];
            const double turns = (std::arg(s21) * 180 / std::numbers::pi - point["phase_deg"].number) / 360;
            EXPECT_NEAR(turns, std::round(turns), 1e-11) << row[0];
            // A lossless ladder keeps the power it does not pass; a reciprocal one passes both ways alike.
            EXPECT_NEAR(std::norm(s11) + std::norm(s21), 1, 1e-12) << row[0];
            EXPECT_NEAR(std::norm(s22) + std::norm(s12), 1, 1e-12) << row[0];
            EXPECT_EQ(s12, s21) << row[0];
        }
    }
}

TEST(CliTouchstone, BehindAnIdealSourceItHasNoFileToWrite) {
    const std::string refusal =
        "error\tAnalysisError\tThe filter has no S-parameters behind an ideal source: port 1 needs a source "
        "resistance above 0 as its reference.\n";
    // clang-format off
    const struct { std::vector<std::string> args; int exit; std::string err; } cases[] = {
        {{"touchstone", "3", "1000", "50", "--source-resistance", "0"},          1, refusal},
        {with(with({"touchstone"}, kChebyshev), {"50", "--source-resistance", "0"}), 1, refusal},
        // A bad option is named first, as for the response.
        {{"touchstone", "3", "1000", "50", "--source-resistance", "0", "--points", "1"}, 2,
         "zvenar-cli: The number of points must be 2 to 10000\n"},
        {{"touchstone", "3", "1000", "50", "--series", "E12"},                   2, "zvenar-cli: touchstone does not take --series\n"},
        {{"touchstone", "3", "1000", "50", "--format", "json"},                  2, "zvenar-cli: touchstone does not take --format\n"},
        {{"touchstone", "3", "1000", "50", "--source-resistance", "-1"},         2, "zvenar-cli: The source resistance must not be negative\n"},
    };
    // clang-format on
    for (const auto& c : cases) {
        const CliRun run = runCli(c.args);
        EXPECT_EQ(run.exitCode, c.exit) << c.err;
        EXPECT_TRUE(run.out.empty()) << run.out.substr(0, 200);
        EXPECT_TRUE(run.err.starts_with(c.err)) << run.err.substr(0, 300);
    }
}

}  // namespace
