#include "window_design.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace zvenar::ui {
namespace {

// One axis, as offsets from the start of the area.
int fitAxis(int start, int length, int areaStart, int areaLength, double scale) {
    const auto device = [scale](int logical) { return qRound(logical * scale); };
    const auto fits = [&](int offset) { return offset >= 0 && device(offset) + device(length) <= device(areaLength); };
    int offset = start - areaStart;
    if (fits(offset)) {
        return start;
    }
    offset = std::min(offset, areaLength - length);
    while (offset > 0 && !fits(offset)) {  // a step or two where rounding pushes the far edge out
        --offset;
    }
    return areaStart + std::max(offset, 0);
}

}  // namespace

QPoint fitOnScreen(const QRect& available, const QRect& designed, double scale) {
    return {fitAxis(designed.x(), designed.width(), available.x(), available.width(), scale),
            fitAxis(designed.y(), designed.height(), available.y(), available.height(), scale)};
}

void placeAsDesigned(QWidget* window) {
    // The native window, made now, can tell the size of the frame around it where the platform
    // knows it before the window is shown (Windows does; an X11 window manager frames it later).
    window->winId();
    const QMargins frame = window->windowHandle()->frameMargins();
    const QRect designed(window->property("designedPosition").toPoint(), window->size().grownBy(frame));
    const QScreen* screen = QGuiApplication::primaryScreen();
    window->move(fitOnScreen(screen->availableGeometry(), designed, screen->devicePixelRatio()));
}

void useSizeableBorder(QDialog* window) {
    window->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    window->setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
}

}  // namespace zvenar::ui
