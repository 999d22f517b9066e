// The About window (Form3): version and release date; modal, and closing it only hides it.
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TForm3;
}

class TForm3 : public QDialog {
    Q_OBJECT

public:
    explicit TForm3(QWidget* parent = nullptr);
    ~TForm3() override;

    void Button1Click();

private:
    std::unique_ptr<Ui::TForm3> ui;  // the controls of Unit3.ui
};

extern TForm3* Form3;
