/*
 * Steers Qt's choice of font engine through an environment variable, which Qt reads while the
 * application object is constructed.
 */
#include "wine_font_engine.h"

#include <QByteArray>
#include <QtGlobal>

#include <windows.h>

#include <cstring>

namespace zvenar::ui {

void chooseFontEngineUnderWine(int argc, char** argv) {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    if (ntdll == nullptr || GetProcAddress(ntdll, "wine_get_version") == nullptr ||
        qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        return;
    }
    // The scan starts at 1 because argv[0] holds the program's name.
    for (int k = 1; k < argc; ++k) {
        if (std::strcmp(argv[k], "-platform") == 0) {
            return;
        }
    }
    qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
}

}  // namespace zvenar::ui
