// Reads the Windows clipboard from inside a wine prefix, for the end-to-end test of the Windows
// program: wine hands the clipboard to X late or out of order on a loaded machine, while the
// Windows side is exact.
//
//   clipboard_text empty          empties the clipboard, then prints its sequence number
//   clipboard_text wait NUMBER    waits (up to 30 s) until the clipboard holds text again after
//                                 the sequence number NUMBER, then prints that text as UTF-8, line
//                                 ends as LF; exits 1 on time-out
//
// It does not tell "nothing was copied" from "no text was copied": a copy of an empty text, or of
// formats other than text only, also waits out the 30 s and exits 1, like no copy at all. So it
// cannot show that a key copies nothing; a test of that needs the sequence number alone.
//
// A copy is read as: `empty`, then the key that copies, then `wait` with the number `empty`
// printed. Emptying first is what makes the text read the new one: a stale copy cannot be there.
// A change of the sequence number alone is not taken as the copy, since it may have brought no
// text yet (wine's own clipboard thread emptying it, or the copying program between emptying it
// and offering its text, or failing to render it): the text is read again until it is there.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr DWORD kTimeoutMs = 30000;

// The clipboard's text, or "" when it holds none. The caller has the clipboard open.
std::string openClipboardText() {
    std::string text;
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
    std::string lf;
    for (const char c : text) {
        if (c != '\r') {
            lf += c;
        }
    }
    return lf;
}

int empty() {
    const ULONGLONG deadline = GetTickCount64() + kTimeoutMs;
    // Another program may hold the clipboard open for a moment.
    while (!OpenClipboard(nullptr)) {
        if (GetTickCount64() > deadline) {
            std::fputs("clipboard_text: could not open the clipboard\n", stderr);
            return 1;
        }
        Sleep(10);
    }
    const BOOL emptied = EmptyClipboard();
    const DWORD sequence = GetClipboardSequenceNumber();
    CloseClipboard();
    if (!emptied) {
        std::fputs("clipboard_text: could not empty the clipboard\n", stderr);
        return 1;
    }
    std::printf("%lu\n", sequence);
    return 0;
}

int wait(DWORD sequence) {
    const ULONGLONG deadline = GetTickCount64() + kTimeoutMs;
    while (GetTickCount64() <= deadline) {
        // Open the clipboard only once it has changed: opening it earlier could keep the program
        // that is about to copy from opening it (Qt gives up after three tries).
        if (GetClipboardSequenceNumber() != sequence && OpenClipboard(nullptr)) {
            const std::string text = openClipboardText();
            CloseClipboard();
            if (!text.empty()) {
                std::fwrite(text.data(), 1, text.size(), stdout);
                return 0;
            }
        }
        Sleep(20);
    }
    std::fputs("clipboard_text: no text was copied\n", stderr);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "empty") == 0) {
        return empty();
    }
    if (argc == 3 && std::strcmp(argv[1], "wait") == 0) {
        return wait(std::strtoul(argv[2], nullptr, 10));
    }
    std::fputs("usage: clipboard_text empty | clipboard_text wait NUMBER\n", stderr);
    return 2;
}
