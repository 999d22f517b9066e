// The About window: version and release date. Shown modally from the main window's menu; closing
// it only hides it, so it reopens where it was left.
#pragma once

#include "ui_Unit3.h"

#include <QDialog>

class TForm3 : public QDialog {
    Q_OBJECT

public:
    explicit TForm3(QWidget* parent = nullptr);

    void Button1Click();

private:
    Ui::TForm3 ui;
};

extern TForm3* Form3;
