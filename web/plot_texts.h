// The first three kept texts of the analysis's and the designer's entries alike: the response plot
// as an SVG document (every text in it escaped), and its accessible name and description. The page
// reads them by these numbers in both dialogs.
#pragma once

#include "analysis/plot.h"
#include "analysis/report.h"

#include <string>
#include <utility>
#include <vector>

namespace zvenar::web {

enum PlotText {
    kSvg,
    kPlotName,
    kPlotDescription,
    kPlotTexts,  // the number of them: an entry's own texts follow
};

// Draws the report's plot of the kind at the index of the window's list (analysis::plotKindAt) at
// width x height pixels into the first three of `texts`.
inline void drawPlotInto(std::vector<std::string>& texts, const analysis::FilterReport& report, int kind, double width,
                         double height, char32_t mark) {
    analysis::PlotScene scene = analysis::drawPlot(report, analysis::plotKindAt(kind), width, height, mark);
    texts[kSvg] = analysis::svgOf(scene);
    texts[kPlotName] = std::move(scene.name);
    texts[kPlotDescription] = std::move(scene.description);
}

}  // namespace zvenar::web
