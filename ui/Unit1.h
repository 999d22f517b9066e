// The main window: a page per filter order, each with its inputs, results and circuit picture, and
// the menu that opens the About and Help windows and ends the program.
#pragma once

#include "ui_Unit1.h"

#include <QMainWindow>

#include <initializer_list>

class QLineEdit;

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void N3Click();
    void N4Click();
    void N5Click();

private:
    void showPictures();
    // Runs the calculation of one order and writes its texts into the result fields in slot order.
    static void calculate(int order, const QLineEdit* frequency, const QLineEdit* resistance,
                          std::initializer_list<QLineEdit*> resultFields);

    Ui::TForm1 ui;
};

extern TForm1* Form1;
