/*
 * POSIX streams already carry untranslated bytes, so arguments and output pass straight through,
 * and a terminal's end of input arrives as EOF, not as a line.
 */
#include "console.h"

#include <unistd.h>

namespace zvenar::cli {

std::vector<std::string> startConsole(int argc, char** argv) { return {argv + 1, argv + argc}; }

bool writeStream(std::FILE* stream, std::string_view text) {
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
}

bool stdinIsTerminal() { return isatty(STDIN_FILENO) != 0; }

std::string_view endOfInputKeys() { return "Ctrl+D"; }

bool isEndOfInputLine(std::string_view) { return false; }

}  // namespace zvenar::cli
