#include "console.h"

#include <cerrno>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <shellapi.h>

namespace zvenar::cli {

namespace {

std::wstring wideFromUtf8(std::string_view text) {
    std::wstring wide(text.size(), L'\0');  // never more UTF-16 units than UTF-8 bytes
    wide.resize(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                                             wide.data(), static_cast<int>(wide.size()))));
    return wide;
}

std::string utf8FromWide(std::wstring_view wide) {
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), size, nullptr, nullptr);
    return text;
}

// A console shows UTF-16 given to WriteConsoleW whatever its code page; bytes written to it would be
// read in its OEM code page, Cyrillic and all non-ASCII marks garbled. Pipes and files get the UTF-8
// bytes, as on Linux.
HANDLE consoleOf(std::FILE* stream) {
    const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) ? handle : nullptr;
}

bool writeConsole(HANDLE console, std::string_view text) {
    const std::wstring wide = wideFromUtf8(text);
    DWORD written = 0;
    return WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr) != 0 &&
           written == wide.size();
}

}  // namespace

// The C runtime's argv is in the ANSI code page, where a decimal mark such as "٫" turns into "?":
// the arguments come from the wide command line instead.
std::vector<std::string> startConsole(int, char**) {
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    std::vector<std::string> args;
    int count = 0;
    if (wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int k = 1; k < count; ++k) {
            args.push_back(utf8FromWide(wide[k]));
        }
        LocalFree(wide);
    }
    return args;
}

bool writeStream(std::FILE* stream, std::string_view text) {
    if (const HANDLE console = consoleOf(stream)) {
        std::fflush(stream);
        if (!writeConsole(console, text)) {
            errno = EIO;
            return false;
        }
        return true;
    }
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
}

bool stdinIsTerminal() { return _isatty(_fileno(stdin)) != 0; }

std::string_view endOfInputKeys() { return "Ctrl+Z then Enter"; }

bool isEndOfInputLine(std::string_view line) { return line == "\x1a"; }

}  // namespace zvenar::cli
