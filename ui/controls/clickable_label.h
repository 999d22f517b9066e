#pragma once

#include <QLabel>

namespace zvenar::ui {

// A label that acts as a link, such as the Help window's address: a click of the left mouse button,
// or Enter, Return or Space while it has the keyboard focus, reports `clicked`. Focused, it draws
// the style's focus rectangle around its text; assistive technology sees a link (accessibility.h).
class ClickableLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    // Does what a click does.
    void activate() { Q_EMIT clicked(); }

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace zvenar::ui

using zvenar::ui::ClickableLabel;  // the name the window designs use
