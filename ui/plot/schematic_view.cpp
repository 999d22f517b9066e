#include "schematic_view.h"

#include "scene_view.h"

#include <QScrollBar>

#include <algorithm>

#include <utility>

namespace zvenar::ui {

namespace {

// Room for a ladder of plain arms; a taller one (a band filter's branches) scrolls below it.
constexpr int kLeastHeight = 150;

}  // namespace

SchematicView::SchematicView(QWidget* parent) : QScrollArea(parent), view_(new SceneView) {
    setWidget(view_);
    setWidgetResizable(false);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // As high as the drawing where the window has room, lower (and scrolling) where it has not.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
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

QSize SchematicView::minimumSizeHint() const { return {120, std::min(sizeHint().height(), kLeastHeight)}; }

}  // namespace zvenar::ui
