// Reads the Windows clipboard from inside a wine prefix, for the end-to-end test of the Windows
// program: wine hands the clipboard to X late or out of order on a loaded machine, while the
// Windows side is exact.
//
//   clipboard_text sequence        prints the clipboard's sequence number
//   clipboard_text wait NUMBER     waits (up to 30 s) until the sequence number differs from
//                                  NUMBER, then prints the clipboard's text as UTF-8, line ends as
//                                  LF; exits 1 on time-out or when the clipboard holds no text
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string clipboardText() {
    std::string text;
    for (int attempt = 0; attempt < 50 && !OpenClipboard(nullptr); ++attempt) {
        Sleep(20);  // the program that copied may still hold it open
    }
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data))) {
            const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
            if (size > 1) {
                text.resize(static_cast<std::size_t>(size - 1));
                WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr);
            }
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    std::string lf;
    for (const char c : text) {
        if (c != '\r') {
            lf += c;
        }
    }
    return lf;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "sequence") == 0) {
        std::printf("%lu\n", GetClipboardSequenceNumber());
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "wait") == 0) {
        const DWORD previous = std::strtoul(argv[2], nullptr, 10);
        for (int waited = 0; waited < 3000; ++waited) {
            if (GetClipboardSequenceNumber() != previous) {
                Sleep(50);  // let the copying program finish writing every format
                const std::string text = clipboardText();
                std::fwrite(text.data(), 1, text.size(), stdout);
                return 0;
            }
            Sleep(10);
        }
        std::fputs("clipboard_text: the clipboard did not change\n", stderr);
        return 1;
    }
    std::fputs("usage: clipboard_text sequence | clipboard_text wait NUMBER\n", stderr);
    return 2;
}
