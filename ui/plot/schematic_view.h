// The designed circuit's schematic in a window: the scene at its natural size, never shrunk, in a
// frame that scrolls when the ladder is wider than the window or taller than the room it is given (and
// by the arrow keys when it has the focus); as high as the scene where there is room.
#pragma once

#include "analysis/plot.h"

#include <QScrollArea>

namespace zvenar::ui {

class SceneView;

class SchematicView : public QScrollArea {
    Q_OBJECT

public:
    explicit SchematicView(QWidget* parent = nullptr);

    void setScene(analysis::PlotScene scene);
    const analysis::PlotScene& scene() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    SceneView* view_;
};

}  // namespace zvenar::ui

using zvenar::ui::SchematicView;  // the name the window designs use
