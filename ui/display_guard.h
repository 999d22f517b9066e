// Creating the application object opens the display. Where that fails (no display, a DISPLAY whose
// server is gone, a Wayland session without XWayland), Qt prints several lines and aborts, leaving a
// core dump. While a DisplayGuard lives, such a failure instead ends the program with one line on
// standard error and exit code 1; Qt's other messages of that time are held back and passed on when
// the guard is released.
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
