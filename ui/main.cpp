// Zvenar: a calculator for passive LC low-pass ladder filters of order 1 to 4.
#include "Unit1.h"
#include "application.h"
#include "arithmetic_environment.h"
#include "display_guard.h"
#include "locale_settings.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        return std::puts("zvenar " ZVENAR_VERSION) >= 0 && std::fflush(stdout) == 0 ? 0 : 1;
    }
    zvenar::ui::setArithmeticEnvironment();
    zvenar::ui::readLocaleFormats();
    zvenar::ui::installFontSubstitutes();
    zvenar::ui::DisplayGuard displayGuard;
    zvenar::ui::ZvenarApplication application(argc, argv);
    displayGuard.release();

    application.createWindows();
    Form1->show();
    application.exec();
    return 0;
}
