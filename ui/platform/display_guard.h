// Creating the application object opens the display. Where that fails, Qt prints several lines and
// aborts, leaving a core dump. While a DisplayGuard lives, such a failure instead ends the program
// with exit code 1 and a message on standard error that names the cause:
//   - no display could be reached (no DISPLAY, a DISPLAY whose server is gone, a Wayland socket that
//     is not there): one line, which says so and names DISPLAY and WAYLAND_DISPLAY;
//   - a platform plugin is unknown, missing or broken (QT_QPA_PLATFORM=nosuch, a library of the xcb
//     plugin missing): one line that says so, then Qt's own messages of the failure.
// Qt's other messages of that time are held back, from whichever thread they come, and passed on
// when the guard is released.
//
//   zvenar::ui::DisplayGuard guard;
//   zvenar::ui::ZvenarApplication application(argc, argv);
//   guard.release();
#pragma once

namespace zvenar::ui {

class DisplayGuard {
public:
    DisplayGuard();
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;

    void release();

private:
    bool active_ = true;
};

}  // namespace zvenar::ui
