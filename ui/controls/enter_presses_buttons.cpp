#include "enter_presses_buttons.h"

#include "plain_key_press.h"

#include <QKeyEvent>
#include <QPushButton>

namespace zvenar::ui {

bool EnterPressesButtons::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    auto* button = qobject_cast<QPushButton*>(watched);
    // A default or auto-default button (a message box's OK) is already pressed by Qt itself.
    if (button == nullptr || !isPlainPressOf(static_cast<QKeyEvent*>(event), {Qt::Key_Return, Qt::Key_Enter}) ||
        button->isDefault() || button->autoDefault() || !button->isEnabled()) {
        return false;
    }
    button->click();
    return true;
}

}  // namespace zvenar::ui
