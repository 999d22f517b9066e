/*
 * runCli starts the built program with the chosen standard streams, waits for it to end and
 * returns its exit code with what it wrote. The redirections are queued as spawn actions and take
 * effect in the child, so the test's own streams stay as they are. Output goes to files and not
 * pipes, so the parent can wait first and read afterwards without a full pipe blocking the child.
 * Terminal input is written after the start, through the master side of a pseudo-terminal that
 * lives until runCli returns.
 */
#include "run_cli.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

extern char** environ;

namespace zvenar::test {
namespace {

std::string slurp(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

// A pseudo-terminal for standard input: what is written to `master` is typed at the program.
struct Terminal {
    int master = posix_openpt(O_RDWR | O_NOCTTY);
    int slave = -1;
    Terminal() {
        // The slave side cannot be opened before grantpt and unlockpt have both succeeded on the
        // master. On a failure slave stays -1, which runCli tests.
        if (master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0) {
            slave = open(ptsname(master), O_RDWR | O_NOCTTY);
        }
    }
    ~Terminal() {
        if (slave >= 0) close(slave);
        if (master >= 0) close(master);
    }
};

}  // namespace

CliRun runCli(const std::vector<std::string>& arguments, const std::string& input, Stdin in, Stdout out) {
    // Files of their own for each test: CTest runs the tests side by side.
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    // A test that calls runCli more than once gets the same names again, so each run replaces the
    // files of the one before.
    const std::string base = testing::TempDir() + "zvenar_cli_" + test->test_suite_name() + "_" + test->name();
    const std::string inPath = base + ".in", outPath = base + ".out", errPath = base + ".err";
    std::ofstream(inPath, std::ios::binary | std::ios::trunc) << input;
    // The child opens this file without O_CREAT or O_TRUNC, so it must exist and be empty by then.
    // It also makes a DevFull or Closed run read back as empty, not as the output of an earlier
    // run.
    std::ofstream(outPath, std::ios::binary | std::ios::trunc);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    Terminal terminal;
    switch (in) {
        case Stdin::File: posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0); break;
        case Stdin::Terminal:
            EXPECT_GE(terminal.slave, 0) << "no pseudo-terminal";
            posix_spawn_file_actions_adddup2(&actions, terminal.slave, 0);
            break;
        case Stdin::Directory:
            posix_spawn_file_actions_addopen(&actions, 0, testing::TempDir().c_str(), O_RDONLY, 0);
            break;
        case Stdin::WriteOnly: posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_WRONLY, 0); break;
    }
    switch (out) {
        case Stdout::File: posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY, 0); break;
        case Stdout::DevFull: posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0); break;
        case Stdout::Closed: posix_spawn_file_actions_addclose(&actions, 1); break;
    }
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

    std::vector<std::string> argvStrings{ZVENAR_CLI};
    argvStrings.insert(argvStrings.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv points into argvStrings, which must not change until the program has been started.
    for (std::string& argument : argvStrings) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, ZVENAR_CLI, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << ZVENAR_CLI;
        return {-1, "", ""};
    }
    if (in == Stdin::Terminal) {
        const std::string typed = input + "\x04";  // Ctrl+D at the start of a line ends the input
        EXPECT_EQ(write(terminal.master, typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(outPath), slurp(errPath)};
}

}  // namespace zvenar::test
