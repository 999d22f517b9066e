/*
 * Wraps Qt's Windows style in a proxy that changes one answer, the icon of the horizontal
 * extension button. That icon gets an engine holding only the style and the icon's identifier. The
 * first call that needs a pixmap or a size fetches the real icon, and later calls reuse it.
 */
#include "classic_style.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

namespace zvenar::ui {
namespace {

// Stands for the icon a style gives, and asks the style for it when it is first drawn or measured.
class DeferredStandardIcon : public QIconEngine {
public:
    DeferredStandardIcon(const QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    // Asked when a button is given the icon: the style has a picture for it, so it is not null.
    bool isNull() override { return loaded_ && icon_.isNull(); }
    QString key() const override { return QStringLiteral("zvenar-deferred-standard-icon"); }
    // A copy made after loading shares the icon already fetched; one made before fetches its own.
    QIconEngine* clone() const override { return new DeferredStandardIcon(*this); }

private:
    QIcon& icon() {
        // The flag is set before the fetch, so there is a single attempt; if the style is gone by
        // then, the icon stays empty.
        if (!loaded_) {
            loaded_ = true;
            if (style_) {
                icon_ = style_->standardIcon(which_);
            }
        }
        return icon_;
    }

    // Becomes null when the style is destroyed, which an icon may outlive.
    QPointer<const QStyle> style_;
    QStyle::StandardPixmap which_;
    bool loaded_ = false;
    QIcon icon_;
};

class ClassicStyle : public QProxyStyle {
public:
    // The proxy takes ownership of the created style.
    ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
        if (which == SP_ToolBarHorizontalExtensionButton) {
            // The engine must ask the base style: asking this one would return another deferred
            // icon, and so on without end.
            return QIcon(new DeferredStandardIcon(baseStyle(), which));
        }
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

}  // namespace

// The caller owns the result until it hands it on, as to QApplication::setStyle, which takes
// ownership.
QStyle* makeClassicStyle() { return new ClassicStyle; }

}  // namespace zvenar::ui
