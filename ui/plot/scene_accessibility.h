// What assistive technology is told of a control that paints a PlotScene: it is a picture, named and
// described by its scene.
#pragma once

#include "analysis/plot.h"

#include <QMetaObject>

class QWidget;

namespace zvenar::ui {

// The controls of this class are pictures to assistive technology (installed once per class).
void showAsPictures(const QMetaObject& type);

// Names and describes the control after its scene; a screen reader is told only of a change, not on
// every step of a resize.
void describeAfterScene(QWidget* control, const analysis::PlotScene& scene);

}  // namespace zvenar::ui
