#include "window_design.h"

#include "designed_font.h"
#include "label_fit.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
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

void sizeClientArea(QWidget* window, QSize clientArea) {
    auto* mainWindow = qobject_cast<QMainWindow*>(window);
    if (mainWindow == nullptr || clientArea.isEmpty()) {
        return;
    }
    const QMenuBar* bar = mainWindow->menuBar();
    const int menuHeight = bar->heightForWidth(clientArea.width());  // the bar may wrap
    window->resize(clientArea.width(), clientArea.height() + (menuHeight > 0 ? menuHeight : bar->sizeHint().height()));
}

void useSizeableBorder(QWidget* window) {
    if (qobject_cast<QDialog*>(window) == nullptr) {
        return;
    }
    window->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    window->setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
}

void placeAsDesigned(QWidget* window) {
    // The native window exists by now and can tell the size of the frame around it where the
    // platform knows it before the window is mapped (Windows does; an X11 window manager frames it
    // later).
    const QMargins frame = window->windowHandle()->frameMargins();
    const QRect designed(window->property("designedPosition").toPoint(), window->size().grownBy(frame));
    const QScreen* screen = QGuiApplication::primaryScreen();
    window->move(fitOnScreen(screen->availableGeometry(), designed, screen->devicePixelRatio()));
}

// The steps taken as the window is shown, after its native window is made and before it is mapped:
// placement the first time only (a window reopens where it was left), the opening focus every time.
// Waiting for the first showing keeps a window that may never be opened from costing a native
// window at start-up.
class OnShowing : public QObject {
public:
    OnShowing(QWidget* window, QWidget* openingFocus) : QObject(window), openingFocus_(openingFocus) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (!placed_) {
                placed_ = true;
                placeAsDesigned(static_cast<QWidget*>(watched));
            }
            if (openingFocus_ != nullptr) {
                openingFocus_->setFocus();
            }
        }
        return false;
    }

private:
    QPointer<QWidget> openingFocus_;
    bool placed_ = false;
};

}  // namespace

QPoint fitOnScreen(const QRect& available, const QRect& designed, double scale) {
    return {fitAxis(designed.x(), designed.width(), available.x(), available.width(), scale),
            fitAxis(designed.y(), designed.height(), available.y(), available.height(), scale)};
}

QRect fittedWindow(const QRect& available, const QSize& wanted, const QSize& minimum, const QMargins& frame,
                   double scale) {
    const QSize room = available.size().shrunkBy(frame);
    const QSize size = wanted.boundedTo(room).expandedTo(minimum);
    const QSize outer = size.grownBy(frame);
    const QPoint centred(available.x() + (available.width() - outer.width()) / 2,
                         available.y() + (available.height() - outer.height()) / 2);
    return {fitOnScreen(available, QRect(centred, outer), scale), size};
}

void applyDesign(QWidget* window, const WindowDesign& design) {
    useDesignedFont(window);
    fitLabelsToControls(window);
    sizeClientArea(window, design.clientArea);
    useSizeableBorder(window);
    window->installEventFilter(new OnShowing(window, design.openingFocus));
}

void placeFitted(QWidget* window) {
    QMargins frame = window->windowHandle() != nullptr ? window->windowHandle()->frameMargins() : QMargins();
    if (frame.isNull()) frame = QMargins(8, 32, 8, 8);
    const QScreen* screen = window->screen();
    const QRect place = fittedWindow(screen->availableGeometry(), window->size(), window->minimumSizeHint(), frame,
                                     screen->devicePixelRatio());
    window->resize(place.size());
    window->move(place.topLeft());
}

}  // namespace zvenar::ui
