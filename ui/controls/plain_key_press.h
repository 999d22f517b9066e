// Which key presses act on a focused control: the key alone, as typed.
#pragma once

#include <QKeyEvent>

#include <algorithm>
#include <initializer_list>

namespace zvenar::ui {

// Whether `event` presses one of `keys` with no modifier (the keypad's own aside, which the keypad's
// Enter carries) and not as a repeat of a key held down.
inline bool isPlainPressOf(const QKeyEvent* event, std::initializer_list<int> keys) {
    return std::find(keys.begin(), keys.end(), event->key()) != keys.end() && !event->isAutoRepeat() &&
           (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace zvenar::ui
