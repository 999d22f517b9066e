#include "enter_presses_buttons.h"

#include <QKeyEvent>
#include <QPushButton>

namespace zvenar::ui {

bool EnterPressesButtons::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    auto* button = qobject_cast<QPushButton*>(watched);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    // A default or auto-default button (a message box's OK) is already pressed by Qt itself.
    if (button == nullptr || !enter || !plain || key->isAutoRepeat() || button->isDefault() || button->autoDefault() ||
        !button->isEnabled()) {
        return false;
    }
    button->click();
    return true;
}

}  // namespace zvenar::ui
