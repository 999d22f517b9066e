#include "schematic_picture.h"

#include <QPainter>

namespace zvenar::ui {

SchematicPicture::SchematicPicture(QWidget* parent) : QWidget(parent) {}

void SchematicPicture::setPicture(QImage picture) {
    picture_ = std::move(picture);
    update();
}

void SchematicPicture::paintEvent(QPaintEvent*) {
    if (!picture_.isNull()) {
        QPainter(this).drawImage(QPoint(0, 0), picture_);  // the painter clips to the control
    }
}

}  // namespace zvenar::ui
