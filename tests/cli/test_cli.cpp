// zvenar-cli as a script sees it: arguments, standard input, output and exit codes.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct CliRun {
    int exitCode;
    std::string out;
    std::string err;
};

CliRun runCli(const std::string& arguments, const std::string& input = "") {
    // Files of their own for each test: CTest runs the tests side by side.
    const std::string base =
        testing::TempDir() + "zvenar_cli_" + testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::string in = base + ".in", out = base + ".out", err = base + ".err";
    std::ofstream(in, std::ios::binary) << input;
    const std::string command = std::string(ZVENAR_CLI) + " " + arguments + " <" + in + " >" + out + " 2>" + err;
    const int status = std::system(command.c_str());
    const auto slurp = [](const std::string& path) {
        std::ostringstream text;
        text << std::ifstream(path, std::ios::binary).rdbuf();
        return text.str();
    };
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(out), slurp(err)};
}

TEST(Cli, SingleCasePrintsOneTextPerLine) {
    const CliRun run = runCli("4 1000 50");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "15.0087537800414\n7.50437689002069\n5.06445965303199\n1.12685023078147\n");
}

TEST(Cli, SingleCaseFailureExitsOne) {
    const CliRun run = runCli("2 1000 0");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "error\tEZeroDivide\tFloating point division by zero.\n");
}

TEST(Cli, DecimalMarkOption) {
    EXPECT_EQ(runCli("--decimal-mark , 1 1000,0 50").out, "7,95798185580137\n");
    EXPECT_EQ(runCli("--decimal-mark \xD9\xAB 1 1000 50").out,
              "7\xD9\xAB"
              "95798185580137\n");
}

TEST(Cli, BadArgumentsGiveUsageAndExitTwo) {
    for (const char* arguments :
         {"5 1000 50", "0 1000 50", "1 1000", "1 1000 50 7", "--decimal-mark", "--decimal-mark ab 1 1 1",
          "--decimal-mark '' 1 1 1", "--decimal-mark $'\\xff' 1 1 1"}) {
        const CliRun run = runCli(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_NE(run.err.find("usage: zvenar-cli"), std::string::npos) << arguments;
    }
}

TEST(Cli, BatchWritesOneLinePerInputLine) {
    const std::string longText(1 << 20, '7');
    const CliRun run = runCli("",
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
    const std::string badLine = "error\tBadLine\tExpected ORDER<TAB>FREQUENCY<TAB>RESISTANCE with ORDER from 1 to 4.\n";
    const std::string expected =
        "15.9159637116027\t1.59159637116027\n"
        "error\tEConvertError\t'abc' is not a valid floating point value.\n"
        "error\tEInvalidOp\tInvalid floating point operation.\n" +
        badLine + badLine + badLine +
        "error\tEConvertError\t'\xff\xfe' is not a valid floating point value.\n"
        "error\tEConvertError\t'" +
        longText +
        "e-1000000' is not a valid floating point value.\n"
        "19.0991564539233\t1060.79898137832\t6.3663854846411\n";
    EXPECT_TRUE(run.out == expected) << run.out.substr(0, 600);  // the output holds a 1 MiB line
}

}  // namespace
