/*
 * Sends a left click or a plain key press through activate(), and marks the label while it has the
 * focus.
 */
#include "clickable_label.h"

#include "plain_key_press.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace zvenar::ui {

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A button released after the pointer was dragged off the label does not count.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        activate();
    }
    QLabel::mouseReleaseEvent(event);
}

void ClickableLabel::keyPressEvent(QKeyEvent* event) {
    if (isPlainPressOf(event, {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})) {
        activate();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ClickableLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (hasFocus()) {
        QStylePainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        // With a text 120 wide in a label 100 wide, 122 is cut to 100, keeping the frame's right
        // edge visible.
        const int textWidth = fontMetrics().horizontalAdvance(text()) + 2;
        option.rect = QRect(0, 0, qMin(textWidth, width()), height());
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
    }
}

}  // namespace zvenar::ui
