/*
 * Lays out the plot when its report, kind or size changes and keeps the resulting scene, so that a
 * repaint only draws what redraw() stored.
 */
#include "plot_view.h"

#include "scene_accessibility.h"
#include "scene_painter.h"

#include <QPainter>

#include <utility>

namespace zvenar::ui {

PlotView::PlotView(QWidget* parent) : QWidget(parent) {
    showAsPictures(staticMetaObject);
    setAttribute(Qt::WA_OpaquePaintEvent);  // every pixel is painted, by the scene or the background
}

void PlotView::setReport(std::shared_ptr<const analysis::FilterReport> report, char32_t decimalMark) {
    report_ = std::move(report);
    decimalMark_ = decimalMark;
    redraw();
}

void PlotView::setKind(analysis::PlotKind kind) {
    kind_ = kind;
    redraw();
}

void PlotView::resizeEvent(QResizeEvent*) { redraw(); }

void PlotView::redraw() {
    // A resize or setKind() may come before the first report; the kind is kept for it.
    if (report_ == nullptr) {
        scene_ = {};
        update();
        return;
    }
    scene_ = analysis::drawPlot(*report_, kind_, width(), height(), decimalMark_);
    describeAfterScene(this, scene_);
    update();
}

void PlotView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Qt erases nothing under an opaque control, so the fill must come first.
    painter.fillRect(rect(), palette().window());
    if (report_ != nullptr) {
        paintScene(painter, scene_, font());
    }
}

}  // namespace zvenar::ui
