// Zvenar: a calculator for passive LC low-pass ladder filters of order 1 to 4.
#include "Unit1.h"
#include "Unit3.h"
#include "Unit4.h"
#include "application.h"
#include "arithmetic_environment.h"
#include "locale_settings.h"

#include <QtGlobal>

#include <cstdio>

namespace {

// On a Unix desktop without a display Qt would abort with a terse message of its own.
bool displayMissing() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
           qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#else
    return false;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    if (displayMissing()) {
        std::fputs(
            "zvenar: no graphical display (DISPLAY and WAYLAND_DISPLAY are not set).\n"
            "Start it from a desktop session, or try the command-line calculator zvenar-cli.\n",
            stderr);
        return 1;
    }
    zvenar::ui::setArithmeticEnvironment();
    zvenar::ui::readLocaleFormats();
    zvenar::ui::installFontSubstitutes();
    zvenar::ui::ZvenarApplication application(argc, argv);

    TForm1 form1;
    Form1 = &form1;
    TForm3 form3;
    Form3 = &form3;
    TForm4 form4;
    Form4 = &form4;

    form1.show();
    application.exec();
    return 0;
}
