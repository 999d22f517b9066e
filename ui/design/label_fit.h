// Labels that keep their designed place whatever font the system substitutes for the designed one.
#pragma once

class QWidget;

namespace zvenar::ui {

// For every label of the window that has text: where the text does not fit the label's rectangle,
// the label is widened up to the control to its right on the same row (or its parent's right
// edge), and where it still does not fit, its point size is lowered in half-point steps until it
// does. Positions and captions stay as designed; with the designed font nothing changes. Call it
// once the window's texts are set; part of applyDesign (window_design.h).
void fitLabelsToControls(QWidget* window);

}  // namespace zvenar::ui
