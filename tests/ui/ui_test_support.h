// Shared set-up for the window tests: the offscreen platform, the program's fonts, and an error
// display that records what it is given instead of opening a box, so no test can hang on a dialog.
#pragma once

#include "Unit1.h"
#include "Unit3.h"
#include "Unit4.h"
#include "application.h"
#include "error_display.h"

#include <QStringList>
#include <QTest>

namespace zvenar::test {

struct RecordedError {
    QString caption;
    QString text;
};

inline QList<RecordedError>& recordedErrors() {
    static QList<RecordedError> errors;
    return errors;
}

inline void recordErrors() {
    recordedErrors().clear();
    ui::setErrorPresenter([](const QString& caption, const QString& text) {
        recordedErrors().append({caption, text});
    });
}

// The application object of the test, which creates the program's windows as at start-up:
// createWindows() in a test's init(), destroyWindows() in its cleanup().
inline ui::ZvenarApplication& application() { return *static_cast<ui::ZvenarApplication*>(qApp); }

}  // namespace zvenar::test

#define ZVENAR_UI_TEST_MAIN(TestClass)                         \
    int main(int argc, char** argv) {                          \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {  \
            qputenv("QT_QPA_PLATFORM", "offscreen");           \
        }                                                      \
        zvenar::ui::installFontSubstitutes();                  \
        zvenar::ui::ZvenarApplication application(argc, argv); \
        TestClass test;                                        \
        return QTest::qExec(&test, argc, argv);                \
    }
