// The main window (Form1): a page per filter order with inputs, results and circuit; the menu.
#pragma once

#include <QMainWindow>

#include <initializer_list>
#include <memory>

class QLineEdit;

namespace Ui {
class TForm1;
}

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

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

    std::unique_ptr<Ui::TForm1> ui;  // the controls of Unit1.ui
};

extern TForm1* Form1;
