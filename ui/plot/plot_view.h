// The control that shows a filter's response plot, laid out by the analysis for the control's size.
#pragma once

#include "analysis/plot.h"
#include "analysis/report.h"

#include <QWidget>

#include <memory>

namespace zvenar::ui {

// Asks drawPlot for a scene of its own size in device-independent pixels whenever the report, the
// kind or the size changes, and paints it (sharp on a scaled screen: the painter draws in device
// pixels). To a screen reader it is a picture named and described by the scene. Empty, with the
// palette's background, until it has a report.
class PlotView : public QWidget {
    Q_OBJECT

public:
    explicit PlotView(QWidget* parent = nullptr);

    void setReport(std::shared_ptr<const analysis::FilterReport> report, char32_t decimalMark);
    void setKind(analysis::PlotKind kind);
    analysis::PlotKind kind() const { return kind_; }
    // What is painted now: empty until the control has a report.
    const analysis::PlotScene& scene() const { return scene_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void redraw();

    std::shared_ptr<const analysis::FilterReport> report_;
    char32_t decimalMark_ = U'.';
    analysis::PlotKind kind_ = analysis::PlotKind::Magnitude;
    analysis::PlotScene scene_;
};

}  // namespace zvenar::ui

using zvenar::ui::PlotView;  // the name the window designs use
