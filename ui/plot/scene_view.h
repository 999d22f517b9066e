// A control that shows a PlotScene at its own size, such as the filter's schematic: in a scroll
// area it keeps that size and scrolls, never shrinking the drawing.
#pragma once

#include "analysis/plot.h"

#include <QWidget>

namespace zvenar::ui {

// Paints the scene from its top left with paintScene (sharp on a scaled screen: the painter draws in
// device pixels), the palette's background around it; its size hint is the scene's size, and its
// size policy fixed at that. To a screen reader it is a picture named and described by the scene.
class SceneView : public QWidget {
    Q_OBJECT

public:
    explicit SceneView(QWidget* parent = nullptr);

    void setScene(analysis::PlotScene scene);
    const analysis::PlotScene& scene() const { return scene_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    analysis::PlotScene scene_;
};

}  // namespace zvenar::ui

using zvenar::ui::SceneView;  // the name the window designs use
