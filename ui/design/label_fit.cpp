#include "label_fit.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QTextDocument>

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

// The common case answered with one measurement of the text instead of the three that
// QLabel::sizeHint makes: a plain, one-line label without frame or indent, whose text has room
// with the sizeHint's margins. Anything else, or a close fit, is left to fits().
bool plainlyFits(const QLabel* label) {
    const QString text = label->text();
    const bool richText = label->textFormat() == Qt::RichText ||
                          (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (label->wordWrap() || richText || text.contains(QLatin1Char('\n')) || label->indent() >= 0 ||
        label->frameWidth() > 0 || label->minimumWidth() > label->width() || label->minimumHeight() > label->height()) {
        return false;
    }
    const QFontMetrics metrics = label->fontMetrics();
    const QMargins margins = label->contentsMargins();
    const int extra = 2 * label->margin();
    return metrics.horizontalAdvance(text) + extra + margins.left() + margins.right() <= label->width() &&
           metrics.height() + extra + margins.top() + margins.bottom() <= label->height();
}

void fitLabel(QLabel* label) {
    if (label->text().isEmpty() || plainlyFits(label) || fits(label, label->width())) {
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
