/*
 * Keeps one plot scene, from which the size hint, the accessible description and the painting all
 * follow.
 */
#include "scene_view.h"

#include "scene_accessibility.h"
#include "scene_painter.h"

#include <QPainter>

#include <cmath>
#include <utility>

namespace zvenar::ui {

SceneView::SceneView(QWidget* parent) : QWidget(parent) {
    showAsPictures(staticMetaObject);
    setAttribute(Qt::WA_OpaquePaintEvent);  // every pixel is painted, by the scene or the background
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SceneView::setScene(analysis::PlotScene scene) {
    scene_ = std::move(scene);
    describeAfterScene(this, scene_);
    // Only announces the new size hint; a scroll area's owner must still call adjustSize, as
    // SchematicView does.
    updateGeometry();
    update();
}

QSize SceneView::sizeHint() const {
    // Rounded up so a fractional edge is not cut off: 300.2 gives 301.
    return {static_cast<int>(std::ceil(scene_.width)), static_cast<int>(std::ceil(scene_.height))};
}

QSize SceneView::minimumSizeHint() const { return sizeHint(); }

void SceneView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Must come first: Qt clears nothing under an opaque widget.
    painter.fillRect(rect(), palette().window());
    paintScene(painter, scene_, font());
}

}  // namespace zvenar::ui
