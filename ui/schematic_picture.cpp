#include "schematic_picture.h"

#include "error_display.h"

#include <QPainter>
#include <QTimer>

#include <exception>

namespace zvenar::ui {
namespace {

// From this scale on, the design-resolution picture looks visibly blocky beside sharp text.
constexpr qreal kSharpFromScale = 1.5;

}  // namespace

SchematicPicture::SchematicPicture(QWidget* parent) : QWidget(parent) {}

void SchematicPicture::setPicture(QImage picture, QImage sharpPicture) {
    picture_ = std::move(picture);
    sharpPicture_ = std::move(sharpPicture);
    update();
}

void SchematicPicture::loadPicture(const std::function<QImage()>& decode, const std::function<QImage()>& decodeSharp) {
    try {
        QImage picture = decode();
        setPicture(std::move(picture), decodeSharp ? decodeSharp() : QImage());
    } catch (const std::exception& error) {
        setPicture({});
        const QString message = QString::fromUtf8(error.what());
        QTimer::singleShot(0, this, [message] { showError(message); });
    }
}

void SchematicPicture::paintEvent(QPaintEvent*) {
    const bool sharp = !sharpPicture_.isNull() && devicePixelRatioF() >= kSharpFromScale;
    const QImage& shown = sharp ? sharpPicture_ : picture_;
    if (!shown.isNull()) {
        QPainter painter(this);
        // Between the two resolutions (1.5, for one) the sharp picture is drawn scaled down.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QPoint(0, 0), shown);  // the painter clips to the control
    }
}

}  // namespace zvenar::ui
