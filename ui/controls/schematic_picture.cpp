#include "schematic_picture.h"

#include <QPainter>
#include <QTimer>

#include <exception>
#include <utility>

namespace zvenar::ui {
namespace {

// From this scale on, the design-resolution picture looks visibly blocky beside sharp text.
constexpr qreal kSharpFromScale = 1.5;

}  // namespace

SchematicPicture::SchematicPicture(QWidget* parent) : QWidget(parent) {}

void SchematicPicture::setPicture(QImage picture, QImage sharpPicture) {
    picture_ = std::move(picture);
    sharpPicture_ = std::move(sharpPicture);
    decodeSharp_ = nullptr;
    update();
}

void SchematicPicture::loadPicture(const Decoder& decode, Decoder decodeSharp) {
    setPicture(decodeOrReport(decode));
    decodeSharp_ = std::move(decodeSharp);
}

QImage SchematicPicture::decodeOrReport(const Decoder& decode) {
    try {
        return decode();
    } catch (const std::exception& error) {
        // Not from inside the window's construction or a paint event: from the event loop.
        const QString message = QString::fromUtf8(error.what());
        QTimer::singleShot(0, this, [this, message] { Q_EMIT pictureFailed(message); });
        return {};
    }
}

void SchematicPicture::paintEvent(QPaintEvent*) {
    const bool scaled = devicePixelRatioF() >= kSharpFromScale;
    if (scaled && decodeSharp_) {
        const Decoder decode = std::exchange(decodeSharp_, nullptr);  // one attempt, even a failed one
        sharpPicture_ = decodeOrReport(decode);
    }
    const QImage& shown = scaled && !sharpPicture_.isNull() ? sharpPicture_ : picture_;
    if (!shown.isNull()) {
        QPainter painter(this);
        // Between the two resolutions (1.5, for one) the sharp picture is drawn scaled down.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QPoint(0, 0), shown);  // the painter clips to the control
    }
}

}  // namespace zvenar::ui
