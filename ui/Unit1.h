// The main window (Form1): a page per filter order with inputs, results and circuit; the menu.
#pragma once

#include <QMainWindow>

#include "calc/ladder_design.h"
#include "calc/ladder_order.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <optional>

class FilterDesignWindow;
class FilterResponseWindow;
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
    // Calculates the page in front as its «Рассчитать» does, then opens the filter's response
    // window for it, or brings it to the front following this page; a bad input opens nothing.
    void N6Click();
    // Opens the filter designer, made when first opened, or brings it to the front.
    void N7Click();

Q_SIGNALS:
    // A page's calculation has written its results: what it calculated.
    void calculated(const zvenar::LadderDesign& design);

private:
    void showPictures();
    // Runs the calculation of one order, writes its texts into the result fields in slot order,
    // keeps the design as the page's latest and tells whoever follows the page.
    void calculate(int order, const QLineEdit* frequency, const QLineEdit* resistance,
                   std::initializer_list<QLineEdit*> resultFields);
    // Made when first opened, so that it costs nothing at start-up.
    FilterResponseWindow* responseWindow();

    std::unique_ptr<Ui::TForm1> ui;  // the controls of Unit1.ui
    std::unique_ptr<FilterResponseWindow> responseWindow_;
    std::unique_ptr<FilterDesignWindow> designWindow_;
    // Each page's latest calculation, by order - 1: what the response window analyses.
    std::array<std::optional<zvenar::LadderDesign>, zvenar::kHighestLadderOrder> designs_;
};

extern TForm1* Form1;
