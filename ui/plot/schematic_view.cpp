#include "schematic_view.h"

#include "scene_view.h"

#include <QScrollBar>

#include <utility>

namespace zvenar::ui {

SchematicView::SchematicView(QWidget* parent) : QScrollArea(parent), view_(new SceneView) {
    setWidget(view_);
    setWidgetResizable(false);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::StrongFocus);
}

void SchematicView::setScene(analysis::PlotScene scene) {
    view_->setScene(std::move(scene));
    view_->adjustSize();
    updateGeometry();
}

const analysis::PlotScene& SchematicView::scene() const { return view_->scene(); }

// As high as the scene with a scroll bar under it and the frame around it, whatever its width.
QSize SchematicView::sizeHint() const {
    const int frame = 2 * frameWidth();
    return {view_->sizeHint().width() + frame,
            view_->sizeHint().height() + frame + horizontalScrollBar()->sizeHint().height()};
}

QSize SchematicView::minimumSizeHint() const { return {120, sizeHint().height()}; }

}  // namespace zvenar::ui
