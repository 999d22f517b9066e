#pragma once

#include <QObject>

namespace zvenar::ui {

// Enter (Return or the keypad's Enter) on a focused push button presses it, as it does on the
// desktop the program is designed for. Qt itself presses only default buttons on Enter, and the
// program has none, so that Enter in an input field never calculates; that stays so, because only
// the focused button reacts. Installed on the application, it serves every window.
class EnterPressesButtons : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace zvenar::ui
