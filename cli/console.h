// What zvenar-cli takes from the system it runs on, one unit per platform (console_posix.cpp,
// console_windows.cpp): its arguments, its standard streams as bytes, and the terminal.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace zvenar::cli {

// Makes the standard streams byte-exact (no CRLF translation) and gives the arguments after the
// program's name as UTF-8, as the user typed them.
std::vector<std::string> startConsole(int argc, char** argv);

// Writes all of text (UTF-8) to stdout or stderr; false, with errno set, if it could not. A console
// is written through the system's own text interface, so that Cyrillic and any decimal mark show.
bool writeStream(std::FILE* stream, std::string_view text);

bool stdinIsTerminal();

// How the user ends typed input at a terminal, for the hint shown before reading it: "Ctrl+D".
std::string_view endOfInputKeys();

// Whether a line typed at a terminal is the platform's end of input that the C runtime no longer
// recognises once standard input is read as bytes (Ctrl+Z then Enter on Windows).
bool isEndOfInputLine(std::string_view line);

}  // namespace zvenar::cli
