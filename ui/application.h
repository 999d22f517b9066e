#pragma once

#include <QApplication>

#include <memory>

class TForm1;
class TForm3;
class TForm4;

namespace zvenar::ui {

class EnterPressesButtons;

// The application object: owns the program's three windows, gives Enter on a focused push button
// the meaning it has on the desktop the program is designed for, and reads the decimal mark again
// when the system's regional settings change.
class ZvenarApplication : public QApplication {
    Q_OBJECT

public:
    ZvenarApplication(int& argc, char** argv);
    ~ZvenarApplication() override;

    // Creates the main window, the About window and the Help window, in that order and hidden,
    // known as Form1, Form3 and Form4 until destroyWindows() or the end of the application:
    // createMainWindow() then createDialogs(). At start-up only the main window is made, so that it
    // reaches the screen without waiting for windows that may never be opened; the first choice of
    // «О программе» or «Справка» makes the other two (ensureDialogs).
    void createWindows();
    void createMainWindow();
    void createDialogs();
    void destroyWindows();

protected:
    bool event(QEvent* event) override;

private:
    std::unique_ptr<EnterPressesButtons> enterPressesButtons_;
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TForm3> form3_;
    std::unique_ptr<TForm4> form4_;
};

// Creates the About and the Help window unless they exist: before either is opened.
void ensureDialogs();

// Font families standing in for the designed "MS Sans Serif" where the system lacks it: sans-serif
// faces with Cyrillic letters of similar width.
void installFontSubstitutes();

}  // namespace zvenar::ui
