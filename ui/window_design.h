#pragma once

#include <QPoint>
#include <QWidget>

namespace zvenar::ui {

// Opens a window at its designed screen position with a sizeable border and the usual system
// buttons; a dialog gets no context-help button.
inline void placeAsDesigned(QWidget* window, QPoint position) {
    window->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    window->setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
    window->move(position);
}

}  // namespace zvenar::ui
