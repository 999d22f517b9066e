// Runs zvenar-cli as a script does: with an argument vector, never through a shell, so that any
// bytes reach it as they are; its standard input, output and error are files of the running test.
#pragma once

#include <string>
#include <vector>

namespace zvenar::test {

// Standard input: the test's file, a terminal, a directory or the file opened for writing only
// (each of the last two fails the first read).
enum class Stdin { File, Terminal, Directory, WriteOnly };
enum class Stdout { File, DevFull, Closed };

struct CliRun {
    int exitCode;  // -1 when ended by a signal
    std::string out;
    std::string err;
};

// The program is ZVENAR_CLI, the path the build defines. Failures to start it are test failures.
CliRun runCli(const std::vector<std::string>& arguments, const std::string& input = "", Stdin in = Stdin::File,
              Stdout out = Stdout::File);

}  // namespace zvenar::test
