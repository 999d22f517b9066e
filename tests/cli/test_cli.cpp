// zvenar-cli as a script sees it: arguments, standard input, output and exit codes. The program is
// started with an argument vector, never through a shell, so that any bytes reach it as they are.
#include "run_cli.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zvenar::test::CliRun;
using zvenar::test::runCli;
using zvenar::test::Stdin;
using zvenar::test::Stdout;

// Order 4 gives four parts, one to a line. The texts are compared as written, which pins their
// fifteen significant digits too.
TEST(Cli, SingleCasePrintsOneTextPerLine) {
    const CliRun run = runCli({"4", "1000", "50"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "15.0087537800414\n7.50437689002069\n5.06445965303199\n1.12685023078147\n");
}

// A failed calculation leaves standard output empty, so a script that reads values from it gets
// none. The error goes to standard error as three fields separated by tabs: the word error, a
// class name and a message.
TEST(Cli, SingleCaseFailureExitsOne) {
    const CliRun run = runCli({"2", "1000", "0"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "error\tEZeroDivide\tFloating point division by zero.\n");
}

TEST(Cli, DecimalMarkOption) {
    // The mark holds for input and output alike: 1000,0 is read as one thousand and the answer
    // comes with a comma.
    EXPECT_EQ(runCli({"--decimal-mark", ",", "1", "1000,0", "50"}).out, "7,95798185580137\n");
    // A mark may take more than one byte: D9 AB is the UTF-8 form of U+066B. The expected literal
    // is broken after it because a hex escape takes in every hex digit that follows, so the 95
    // would join the AB.
    EXPECT_EQ(runCli({"--decimal-mark", "\xD9\xAB", "1", "1000", "50"}).out,
              "7\xD9\xAB"
              "95798185580137\n");
}

// Exit code 2 means that the command line itself was refused, as against 1 for a calculation that
// failed.
TEST(Cli, BadArgumentsGiveUsageAndExitTwo) {
    // Among the ill-formed marks, D9 is a lead byte without its continuation, C0 AE an overlong
    // form of the full stop and ED A0 80 a surrogate; a check that merely counts continuation
    // bytes would let the last two pass. From the mark 0 on, the rows give no case after it, so
    // the refusal has to come from the mark itself.
    const std::vector<std::vector<std::string>> cases = {
        {"5", "1000", "50"},
        {"0", "1000", "50"},
        {"1", "1000"},
        {"1", "1000", "50", "7"},
        {"--decimal-mark"},
        {"--decimal-mark", "ab", "1", "1", "1"},
        {"--decimal-mark", "", "1", "1", "1"},
        // Not one well-formed UTF-8 character.
        {"--decimal-mark", "\xff", "1", "1", "1"},
        {"--decimal-mark", "\xD9", "1", "1", "1"},
        {"--decimal-mark", "\xC0\xAE", "1", "1", "1"},
        {"--decimal-mark", "\xED\xA0\x80", "1", "1", "1"},
        // Characters that a number or the batch format already uses, and invisible ones.
        {"--decimal-mark", "5", "1", "1000", "50"},
        {"--decimal-mark", "0"},
        {"--decimal-mark", "+"},
        {"--decimal-mark", "-"},
        {"--decimal-mark", "e"},
        {"--decimal-mark", "E"},
        {"--decimal-mark", " "},
        {"--decimal-mark", "\t"},
        {"--decimal-mark", "\n"},
        {"--decimal-mark", "\r"},
        {"--decimal-mark", "\x01"},
        {"--decimal-mark", "\x7F"},
        {"--decimal-mark", "\xC2\x85"},      // NEL
        {"--decimal-mark", "\xE2\x80\xA8"},  // LINE SEPARATOR
    };
    for (const std::vector<std::string>& arguments : cases) {
        const std::string shown = arguments.size() > 1 ? arguments[0] + " [" + arguments[1] + "]" : arguments[0];
        const CliRun run = runCli(arguments);
        EXPECT_EQ(run.exitCode, 2) << shown;
        EXPECT_EQ(run.out, "") << shown;
        EXPECT_NE(run.err.find("usage: zvenar-cli"), std::string::npos) << shown;
    }
}

// Each of the nine input lines gives one line of output, in order, whether it succeeds or not, so
// a script can pair them by position. Errors therefore go to standard output here, standard error
// stays empty and the exit code is 0.
TEST(Cli, BatchWritesOneLinePerInputLine) {
    const std::string longText(1 << 20, '7');
    const CliRun run = runCli({},
                              "2\t1000\t50\n"
                              "1\tabc\t50\n"
                              "1\t0\t0\r\n"  // CRLF input
                              "7\t1\t1\n"    // no such order
                              "1\t1000\n"    // too few fields
                              "\n"
                              "1\t\xff\xfe\t50\n"  // invalid UTF-8 is quoted back as it came
                              "1\t" +
                                  longText +
                                  "e-1000000\t1\n"
                                  "3\t50\t4");  // last line without a newline
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    const std::string badLine = "error\tBadLine\tExpected ORDER<TAB>FREQUENCY<TAB>RESISTANCE.\n";
    // The long text is 1048576 + 9 bytes, the 9 being e-1000000; 200 are shown, so the message
    // counts 1048385 more. The CRLF line fails as 0 / 0 and not as a conversion error, which shows
    // that its carriage return is not read as part of the resistance.
    const std::string expected =
        "15.9159637116027\t1.59159637116027\n"
        "error\tEConvertError\t'abc' is not a valid floating point value.\n"
        "error\tEInvalidOp\tInvalid floating point operation.\n"
        "error\tBadOrder\tORDER must be 1, 2, 3 or 4.\n" +
        badLine + badLine +
        "error\tEConvertError\t'\xff\xfe' is not a valid floating point value.\n"
        "error\tEConvertError\t'" +
        std::string(200, '7') + "[... " + std::to_string(longText.size() + 9 - 200) +
        " more bytes]' is not a valid floating point value.\n"
        "19.0991564539233\t1060.79898137832\t6.3663854846411\n";
    EXPECT_EQ(run.out, expected);
}

// The conventions a script and a terminal user rely on, a row each.
struct ConventionCase {
    const char* what;
    std::vector<std::string> arguments;
    std::string input;
    Stdin in;
    Stdout out;
    int exitCode;
    std::string expectedOut;  // when standard output is a file: the whole of it, or its start
    std::string expectedErr;  // the whole of standard error
    // Set for the help rows, where the usage line must come first and what follows it is left
    // open.
    bool outStartsOnly = false;
};

// The exit codes in the table are 0 for success, also for a batch with bad lines in it, 1 for a
// failed single case, 3 for output that cannot be written and 4 for input that cannot be read.
TEST(Cli, Conventions) {
    const std::string cyrillic = "Ж";  // two bytes: the cut must not split a character
    std::string longCyrillic;
    for (int k = 0; k < 300; ++k) longCyrillic += cyrillic;
    std::string cutCyrillic;
    // The limit is 200 characters, not bytes: 300 letters are 600 bytes, the cut text holds 400 of
    // them and the message counts the other 200.
    for (int k = 0; k < 200; ++k) cutCyrillic += cyrillic;
    const std::string longDigits(100000, '1');
    const std::string convertError = " is not a valid floating point value.\n";
    const std::string hint = "zvenar-cli: reading ORDER<TAB>FREQUENCY<TAB>RESISTANCE lines; Ctrl+D ends\n";
    // The part after the last colon is the system's text for the error: ENOSPC from /dev/full
    // here, EBADF for the closed descriptor below.
    const std::string noSpace = "zvenar-cli: cannot write the results: No space left on device\n";
    const std::string closed = "zvenar-cli: cannot write the results: Bad file descriptor\n";
    const std::string unreadable = "zvenar-cli: cannot read the input: ";
    const std::string order2 = "15.9159637116027\t1.59159637116027\n";
    const std::string usage = "usage: zvenar-cli [--decimal-mark C] ORDER FREQUENCY RESISTANCE\n";
    const std::string version = "zvenar-cli " ZVENAR_VERSION "\n";
    // clang-format off
    const ConventionCase cases[] = {
        // what                       arguments              input              stdin            stdout           exit  out                        err
        {"--help",                    {"--help"},            "",                Stdin::File,     Stdout::File,    0,    usage,                     "", true},
        {"-h",                        {"-h"},                "",                Stdin::File,     Stdout::File,    0,    usage,                     "", true},
        {"--version",                 {"--version"},         "",                Stdin::File,     Stdout::File,    0,    version,                   ""},
        {"--version, disk full",      {"--version"},         "",                Stdin::File,     Stdout::DevFull, 3,    "",                        noSpace},
        {"single case, disk full",    {"2", "1000", "50"},   "",                Stdin::File,     Stdout::DevFull, 3,    "",                        noSpace},
        {"single case, stdout closed",{"2", "1000", "50"},   "",                Stdin::File,     Stdout::Closed,  3,    "",                        closed},
        {"batch, disk full",          {},                    "2\t1000\t50\n",   Stdin::File,     Stdout::DevFull, 3,    "",                        noSpace},
        {"batch, stdout closed",      {},                    "2\t1000\t50\n",   Stdin::File,     Stdout::Closed,  3,    "",                        closed},
        {"batch from a terminal",     {},                    "2\t1000\t50\n",   Stdin::Terminal, Stdout::File,    0,    order2,                    hint},
        {"batch from a file: no hint",{},                    "2\t1000\t50\n",   Stdin::File,     Stdout::File,    0,    order2,                    ""},
        {"batch from a directory",    {},                    "",                Stdin::Directory, Stdout::File,   4,    "",                        unreadable + "Is a directory\n"},
        {"batch, stdin write-only",   {},                    "2\t1000\t50\n",   Stdin::WriteOnly, Stdout::File,   4,    "",                        unreadable + "Bad file descriptor\n"},
        {"long text, single case",    {"1", longDigits + "x", "50"}, "",        Stdin::File,     Stdout::File,    1,    "",
         "error\tEConvertError\t'" + longDigits.substr(0, 200) + "[... 99801 more bytes]'" + convertError},
        {"long text of 2-byte letters",{},                   "1\t50\t" + longCyrillic + "\n", Stdin::File, Stdout::File, 0,
         "error\tEConvertError\t'" + cutCyrillic + "[... 200 more bytes]'" + convertError, ""},
        {"200 characters: not cut",   {},                    "1\t" + cutCyrillic + "\t1\n", Stdin::File, Stdout::File, 0,
         "error\tEConvertError\t'" + cutCyrillic + "'" + convertError, ""},
    };
    // clang-format on
    for (const ConventionCase& c : cases) {
        const CliRun run = runCli(c.arguments, c.input, c.in, c.out);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.what;
        // substr from 0 does not throw when the output is shorter than the expected start, so a
        // short output fails the comparison and the loop goes on.
        EXPECT_EQ(c.outStartsOnly ? run.out.substr(0, c.expectedOut.size()) : run.out, c.expectedOut) << c.what;
        EXPECT_EQ(run.err, c.expectedErr) << c.what;
    }
}

}  // namespace
