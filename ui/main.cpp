// Zvenar: a calculator for passive LC low-pass ladder filters of order 1 to 4.
#include "Unit1.h"
#include "application.h"
#include "platform/arithmetic_environment.h"
#include "platform/decimal_mark.h"
#include "platform/display_guard.h"

#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include "platform/wine_font_engine.h"

#include <windows.h>
#endif

namespace {

constexpr char kVersionLine[] = "zvenar " ZVENAR_VERSION "\n";

#ifdef _WIN32
// zvenar.exe is a windowed program, so Windows gives it no console of its own. Output redirected to
// a file or pipe goes there; otherwise the line goes to the console of the command prompt that
// started the program, if any. Started from Explorer there is none, and nothing is shown.
bool printVersion() {
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (out != nullptr && out != INVALID_HANDLE_VALUE && !GetConsoleMode(out, &mode) &&
        GetFileType(out) != FILE_TYPE_UNKNOWN) {
        DWORD written = 0;
        const DWORD size = sizeof kVersionLine - 1;
        return WriteFile(out, kVersionLine, size, &written, nullptr) && written == size;
    }
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED) {
        return true;  // no console to write to (ERROR_ACCESS_DENIED: attached already)
    }
    const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                       nullptr, OPEN_EXISTING, 0, nullptr);
    if (console == INVALID_HANDLE_VALUE) {
        return true;
    }
    // The command prompt has already shown its next prompt: the line starts on a line of its own.
    const wchar_t line[] = L"\r\nzvenar " ZVENAR_VERSION "\r\n";
    DWORD written = 0;
    const bool done = WriteConsoleW(console, line, DWORD{sizeof line / sizeof line[0] - 1}, &written, nullptr);
    CloseHandle(console);
    return done;
}
#else
bool printVersion() { return std::fputs(kVersionLine, stdout) >= 0 && std::fflush(stdout) == 0; }
#endif

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        return printVersion() ? 0 : 1;
    }
#ifdef _WIN32
    zvenar::ui::chooseFontEngineUnderWine(argc, argv);
#endif
    zvenar::ui::setArithmeticEnvironment();
    zvenar::ui::readDecimalMark();
    zvenar::ui::installFontSubstitutes();
    zvenar::ui::DisplayGuard displayGuard;
    zvenar::ui::ZvenarApplication application(argc, argv);
    displayGuard.release();

    application.createMainWindow();  // About and Help are made when first chosen
    Form1->show();
    application.exec();
    return 0;
}
