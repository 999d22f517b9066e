// The main window's circuit pictures, decoded from the program's own resources.
#pragma once

#include <QImage>

namespace zvenar::ui {

// The circuit picture of a main-window page (1 to 4), from the program's own resources. At scale 1
// page 1 is a 24-bit BMP used as stored and pages 2 to 4 are JPEGs decoded with libjpeg; at scale 2
// every page is the same drawing at twice the resolution, a JPEG, returned with a device pixel
// ratio of 2 so that it covers the same logical area. Throws PictureError for a damaged or missing
// picture.
QImage loadSchematic(int page, int scale = 1);

// The same for a picture's raw bytes, by the name of its format ("bmp" or "jpg").
QImage decodeSchematic(const QByteArray& bytes, const QString& format);

}  // namespace zvenar::ui
