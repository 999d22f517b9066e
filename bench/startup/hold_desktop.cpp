// Under wine, the desktop process (explorer.exe) ends about a second after the last program on the
// desktop, and the next program to open a window starts it again, waiting for it. Whether a launch
// pays for that would depend on how long ago the previous one ended. tools/bench-startup runs this
// windowless program throughout, so that every launch finds the desktop running, as on Windows.
#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    // A hidden window makes this a program on the desktop; the loop waits until it is killed.
    CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        DispatchMessageA(&message);
    }
    return 0;
}
