// The design of a window, applied in one call once its controls, texts and size are set up.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace zvenar::ui {

// What applyDesign needs beyond the window's .ui file.
struct WindowDesign {
    // A main window's client area, below its menu bar, however tall the bar is on this desktop
    // with this font; when empty, the window keeps the size its .ui file gives it.
    QSize clientArea{};
    // The control that takes the keyboard focus each time the window is shown, wherever the focus
    // was left when it was hidden; when null, Qt's choice (the first in keyboard order).
    QWidget* openingFocus = nullptr;
};

// Gives a window the look, size and place its design names, in this order, each step needing the
// ones before it:
//   1. the designed font, or a stand-in where the system's copy cannot show Cyrillic letters
//      (designed_font.h): every text size below depends on it, the menu bar's height too;
//   2. label fit (label_fit.h): labels whose text does not fit with this font are widened or set
//      smaller;
//   3. the size: `clientArea` below the menu bar;
//   4. for a dialog, a sizeable border with the usual system buttons and no context-help button:
//      the border changes the frame that placement measures;
//   5. placement, when the window is first shown: at the position its design names (the dynamic
//      property "designedPosition" of its .ui file), kept on the primary screen by fitOnScreen;
//   6. the opening focus, each time the window is shown.
void applyDesign(QWidget* window, const WindowDesign& design = {});

// Where a window opens: at its designed position when the whole window fits in the screen's
// available area, otherwise moved along each axis just far enough to fit; a window larger than the
// area keeps its top-left corner (title bar and menu) inside. `available` and `designed` are in
// device-independent pixels, `scale` is the screen's device pixel ratio: the window must still fit
// once the screen rounds its position and size to whole device pixels.
//   fitOnScreen({0, 0, 1920, 1160}, {323, 329, 500, 339}, 1) -> (323, 329)
//   fitOnScreen({0, 0, 960, 600}, {323, 329, 500, 339}, 2)   -> (323, 261)   1920 x 1200 at 200 %
QPoint fitOnScreen(const QRect& available, const QRect& designed, double scale);

// Where a window laid out by Qt's layouts opens, and its size: the size it wants, made smaller where
// the screen's available area is (never below the size its layouts need), centred in that area and
// kept in it as fitOnScreen keeps a window. `frame` is the window frame's margins around the client
// area. Gives the frame's top-left corner (what QWidget::move takes) and the client size.
//   fittedWindow({0, 0, 800, 570}, {900, 460}, {600, 420}, {4, 24, 4, 4}, 1) -> (0, 41) 792 x 460
QRect fittedWindow(const QRect& available, const QSize& wanted, const QSize& minimum, const QMargins& frame,
                   double scale);

// Sizes and places such a window on its screen by fittedWindow, as it is first shown: the frame as
// the platform tells it before the window is mapped (Windows does); an X11 window manager frames it
// later, so a usual frame is assumed there.
void placeFitted(QWidget* window);

}  // namespace zvenar::ui
