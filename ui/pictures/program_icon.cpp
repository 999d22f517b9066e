/*
 * Builds the icon through a QPixmap, so the QGuiApplication must already exist.
 */
#include "program_icon.h"

#include <QImage>
#include <QPixmap>

#include "zvenar.xpm"

namespace zvenar::ui {

QIcon programIcon() { return QIcon(QPixmap::fromImage(QImage(zvenar_xpm))); }

}  // namespace zvenar::ui
