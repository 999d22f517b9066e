#pragma once

#include <QPoint>
#include <QRect>

class QDialog;
class QWidget;

namespace zvenar::ui {

// Where a window opens: at its designed position when the whole window fits in the screen's
// available area, otherwise moved along each axis just far enough to fit; a window larger than the
// area keeps its top-left corner (title bar and menu) inside. `available` and `designed` are in
// device-independent pixels, `scale` is the screen's device pixel ratio: the window must still fit
// once the screen rounds its position and size to whole device pixels.
//   fitOnScreen({0, 0, 1920, 1160}, {323, 329, 500, 339}, 1) -> (323, 329)
//   fitOnScreen({0, 0, 960, 600}, {323, 329, 500, 339}, 2)   -> (323, 261)   1920 x 1200 at 200 %
QPoint fitOnScreen(const QRect& available, const QRect& designed, double scale);

// Opens a window at the position its design names (the dynamic property "designedPosition" of its
// .ui file), kept on the primary screen by fitOnScreen.
void placeAsDesigned(QWidget* window);

// A dialog with a sizeable border and the usual system buttons, without a context-help button.
void useSizeableBorder(QDialog* window);

}  // namespace zvenar::ui
