#pragma once

#include <QImage>

namespace zvenar::ui {

// The circuit picture of a main-window page (1 to 4), from the program's own resources: page 1 is
// a 24-bit BMP used as stored, pages 2 to 4 are JPEGs decoded with libjpeg.
// Throws JpegError for a damaged picture.
QImage loadSchematic(int page);

// The same for a picture's raw bytes, by the name of its format ("bmp" or "jpg").
QImage decodeSchematic(const QByteArray& bytes, const QString& format);

}  // namespace zvenar::ui
