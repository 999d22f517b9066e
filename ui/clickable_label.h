#pragma once

#include <QLabel>
#include <QMouseEvent>

namespace zvenar::ui {

// A label that reports a click of the left mouse button, for links such as the Help window's address.
class ClickableLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            Q_EMIT clicked();
        }
        QLabel::mouseReleaseEvent(event);
    }
};

}  // namespace zvenar::ui

using zvenar::ui::ClickableLabel;  // the name the window designs use
