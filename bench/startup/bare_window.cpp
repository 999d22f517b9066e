// The yardstick of tools/bench-startup: a Qt Widgets program that does nothing but show a main window
// of the calculator's size holding a tab control with four tabs. Whatever Zvenar takes beyond this at
// start-up is its own work.
#include <QApplication>
#include <QMainWindow>
#include <QTabWidget>

#ifdef _WIN32
#include <windows.h>

#include <cstring>

namespace {

// The platform choice every Qt program built like zvenar.exe needs under wine (ui/main.cpp says
// why): Qt's FreeType font engine instead of GDI, unless the user chose a platform.
void chooseFontEngineUnderWine(int argc, char** argv) {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    if (ntdll == nullptr || GetProcAddress(ntdll, "wine_get_version") == nullptr ||
        qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        return;
    }
    for (int k = 1; k < argc; ++k) {
        if (std::strcmp(argv[k], "-platform") == 0) {
            return;
        }
    }
    qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
}

}  // namespace
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
    chooseFontEngineUnderWine(argc, argv);
#endif
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Звенар"));
    auto* tabs = new QTabWidget;
    for (const auto* title : {"I порядка", "II порядка", "III порядка", "IV порядка"}) {
        tabs->addTab(new QWidget, QString::fromUtf8(title));
    }
    window.setCentralWidget(tabs);
    window.resize(492, 304);  // the calculator's window, as designed
    window.show();
    return application.exec();
}
