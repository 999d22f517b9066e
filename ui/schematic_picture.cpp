#include "schematic_picture.h"

#include "error_display.h"

#include <QPainter>
#include <QTimer>

#include <exception>

namespace zvenar::ui {

SchematicPicture::SchematicPicture(QWidget* parent) : QWidget(parent) {}

void SchematicPicture::setPicture(QImage picture) {
    picture_ = std::move(picture);
    update();
}

void SchematicPicture::loadPicture(const std::function<QImage()>& decode) {
    try {
        setPicture(decode());
    } catch (const std::exception& error) {
        setPicture({});
        const QString message = QString::fromUtf8(error.what());
        QTimer::singleShot(0, this, [message] { showError(message); });
    }
}

void SchematicPicture::paintEvent(QPaintEvent*) {
    if (!picture_.isNull()) {
        QPainter(this).drawImage(QPoint(0, 0), picture_);  // the painter clips to the control
    }
}

}  // namespace zvenar::ui
