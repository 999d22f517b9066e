// Draws the shapes of a PlotScene with QPainter, nothing more: the scene has placed every line and
// text already.
#pragma once

#include "analysis/plot.h"

class QFont;
class QPainter;

namespace zvenar::ui {

// Paints the scene from the painter's origin in its logical pixels: the background, the paths in
// order (a closed one filled without stroke, an open one as a polyline of its width, dashed or
// not), then the texts in `font`'s family at each text's pixel size, placed by their anchor on
// the baseline and turned a quarter counter-clockwise when vertical.
void paintScene(QPainter& painter, const analysis::PlotScene& scene, const QFont& font);

}  // namespace zvenar::ui
