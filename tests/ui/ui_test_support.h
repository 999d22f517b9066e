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

#include <memory>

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

// The program's three windows, created in start-up order and known as Form1, Form3 and Form4 for
// as long as the fixture lives.
struct ProgramWindows {
    ProgramWindows()
        : main(std::make_unique<TForm1>()), about(std::make_unique<TForm3>()), help(std::make_unique<TForm4>()) {
        Form1 = main.get();
        Form3 = about.get();
        Form4 = help.get();
    }
    ~ProgramWindows() {
        Form1 = nullptr;
        Form3 = nullptr;
        Form4 = nullptr;
    }
    std::unique_ptr<TForm1> main;
    std::unique_ptr<TForm3> about;
    std::unique_ptr<TForm4> help;
};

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
