#include "label_fit.h"

#include <QFont>
#include <QLabel>

#include <algorithm>

namespace zvenar::ui {
namespace {

// Below this a caption is no longer readable; a label that needs less would show a design fault.
constexpr qreal kSmallestPointSize = 5;

// The left edge of the nearest sibling to the right of the label whose rows overlap its own, or the
// parent's right edge: how far the label's text may reach.
int rightLimit(const QLabel* label) {
    const QWidget* parent = label->parentWidget();
    const QRect own = label->geometry();
    int limit = parent->width();
    for (const QObject* child : parent->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(child);
        if (sibling == nullptr || sibling == label || sibling->isWindow() || sibling->isHidden()) {
            continue;
        }
        const QRect other = sibling->geometry();
        const bool sameRow = other.top() <= own.bottom() && other.bottom() >= own.top();
        if (sameRow && other.left() > own.left()) {
            limit = std::min(limit, other.left());
        }
    }
    return limit;
}

bool fits(const QLabel* label, int width) {
    if (label->wordWrap()) {
        return label->heightForWidth(width) <= label->height();
    }
    const QSize needed = label->sizeHint();
    return needed.width() <= width && needed.height() <= label->height();
}

void fitLabel(QLabel* label) {
    if (label->text().isEmpty() || fits(label, label->width())) {
        return;
    }
    const int widest = std::max(label->width(), rightLimit(label) - label->x());
    label->resize(widest, label->height());
    QFont font = label->font();
    while (!fits(label, widest) && font.pointSizeF() - 0.5 >= kSmallestPointSize) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        label->setFont(font);
    }
}

}  // namespace

void fitLabelsToControls(QWidget* window) {
    for (QLabel* label : window->findChildren<QLabel*>()) {
        fitLabel(label);
    }
}

}  // namespace zvenar::ui
