// The yardstick of tools/bench-startup: a Qt Widgets program that does nothing but show a main window
// of the calculator's size holding a tab control with four tabs. Whatever Zvenar takes beyond this at
// start-up is its own work.
#include <QApplication>
#include <QMainWindow>
#include <QTabWidget>

#ifdef _WIN32
#include "platform/wine_font_engine.h"  // the one platform choice zvenar.exe makes that any Qt program needs
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
    zvenar::ui::chooseFontEngineUnderWine(argc, argv);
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
