#pragma once

#include <QApplication>

namespace zvenar::ui {

// The application object: re-reads the locale formats when the regional settings change.
class ZvenarApplication : public QApplication {
    Q_OBJECT

public:
    ZvenarApplication(int& argc, char** argv);

protected:
    bool event(QEvent* event) override;
};

// Font families standing in for the designed "MS Sans Serif" where the system lacks it: sans-serif
// faces with Cyrillic letters of similar width.
void installFontSubstitutes();

}  // namespace zvenar::ui
