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
    decode_ = nullptr;
    decodeSharp_ = nullptr;
    update();
}

void SchematicPicture::loadPicture(Decoder decode, Decoder decodeSharp) {
    setPicture({});
    decode_ = std::move(decode);
    decodeSharp_ = std::move(decodeSharp);
}

void SchematicPicture::decodeOnce(Decoder& decode, QImage& picture) {
    if (!decode) {
        return;
    }
    const Decoder once = std::exchange(decode, nullptr);  // one attempt, even a failed one
    try {
        picture = once();
    } catch (const std::exception& error) {
        // Not from inside a paint event: from the event loop.
        const QString message = QString::fromUtf8(error.what());
        QTimer::singleShot(0, this, [this, message] { Q_EMIT pictureFailed(message); });
    }
}

void SchematicPicture::paintEvent(QPaintEvent*) {
    const bool scaled = devicePixelRatioF() >= kSharpFromScale;
    if (scaled) {
        decodeOnce(decodeSharp_, sharpPicture_);
    }
    if (!scaled || sharpPicture_.isNull()) {
        decodeOnce(decode_, picture_);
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
