#pragma once

#include <QIcon>

namespace zvenar::ui {

// The program's icon for its windows: the same 32 × 32 pixels as the desktop's zvenar.png, read
// from the XPM compiled into the program, which needs no image plug-in.
QIcon programIcon();

}  // namespace zvenar::ui
