// The plot of a filter's response, described once: what it shows (axes, ticks, curves, band, markers,
// labels) and, for a given size in pixels, where each line, area and text goes. The window, the page
// and the CLI's SVG only draw the shapes of a PlotScene.
#pragma once

#include "report.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zvenar::analysis {

enum class PlotKind { Magnitude, Phase, GroupDelay };

// The kinds in the order the window's choice lists them (FilterResponseWindow.ui's PlotKindBox, which
// the page's list is made from): the window and the page both take a choice's index through it.
inline constexpr PlotKind kPlotKindChoices[] = {PlotKind::Magnitude, PlotKind::Phase, PlotKind::GroupDelay};
// The kind at a choice's index; the magnitude for an index out of the list.
PlotKind plotKindAt(int index);

// 0xRRGGBB and an opacity from 0 to 1.
struct PlotColor {
    std::uint32_t rgb = 0;
    double opacity = 1;
};

struct PlotPoint {
    double x = 0;
    double y = 0;
};

// A polyline (closed = false) or a filled polygon (closed = true, no stroke).
struct PlotPath {
    std::vector<PlotPoint> points;
    PlotColor color;
    double width = 1;    // stroke width in pixels
    bool dashed = false;
    bool closed = false;
};

enum class TextAnchor { Start, Middle, End };

struct PlotText {
    PlotPoint at;          // the baseline's anchor point
    std::string text;      // UTF-8
    TextAnchor anchor = TextAnchor::Start;
    double size = 11;      // pixels
    PlotColor color;
    bool vertical = false; // rotated a quarter turn counter-clockwise about `at`
};

// Shapes in pixel coordinates, x to the right and y downwards from the top left, in drawing order.
struct PlotScene {
    double width = 0;
    double height = 0;
    PlotColor background;
    std::vector<PlotPath> paths;  // drawn before the texts
    std::vector<PlotText> texts;
    // For a screen reader: the plot's name and what it shows (the -3 dB frequency, the slope).
    std::string name;
    std::string description;
};

// The scene for one kind of plot at the given size (at least 120 x 80 pixels; smaller sizes are
// drawn at that size). Numbers in labels use the decimal mark.
PlotScene drawPlot(const FilterReport& report, PlotKind kind, double width, double height, char32_t decimalMark);

// How wide a text of `size` pixels may be drawn, estimated from its letters, on the wide side: the
// scene keeps each text's box (this wide, from one size above its baseline to a quarter size below)
// within its own bounds.
double estimatedTextWidth(std::string_view text, double size);

// A standalone SVG document of the scene.
std::string svgOf(const PlotScene& scene);

}  // namespace zvenar::analysis
