// The pieces the plot is drawn with, shared by the files that lay out its shapes (plot_shapes.cpp),
// its axes (plot_axes.cpp), its legend (plot_legend.cpp), its inset (plot_inset.cpp) and the whole
// (plot.cpp). Not for use outside the plot.
#pragma once

#include "plot.h"

#include <optional>
#include <string>
#include <vector>

namespace zvenar::analysis::plotting {

inline constexpr double kFontSize = 11;
inline constexpr double kInsetFontSize = 10;
// One line of texts: the font's size and a little leading.
inline constexpr double kLineHeight = 14;
inline constexpr PlotColor kBackground{0xFFFFFF};
inline constexpr PlotColor kFrame{0x606060};
inline constexpr PlotColor kGrid{0xD8D8D8};
inline constexpr PlotColor kText{0x202020};
inline constexpr PlotColor kDesigned{0x1F5FBF};
inline constexpr PlotColor kStandard{0xC8501E};
inline constexpr PlotColor kBand{0xC8501E, 0.3};
// The response mask's areas, which the curve must keep out of: a slate grey that neither the curves'
// blue and orange nor the band's tint is mistaken for, faint enough for the curves to read through.
inline constexpr PlotColor kMask{0x5F6B7A, 0.2};
inline constexpr PlotColor kMarker{0x2E7D32};
inline constexpr const char* kMinus = "\u2212";

// A rectangle in pixels, y downwards.
struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    double width() const { return right - left; }
    double height() const { return bottom - top; }
    bool contains(const Box& other) const;
    bool overlaps(const Box& other) const;
    Box shrunk(double by) const { return {left + by, top + by, right - by, bottom - by}; }
};

// Where a text's letters may reach: as wide as estimatedTextWidth, from the top of an accented
// capital (one size above the baseline) to the foot of a descender (a quarter size below it).
Box textBox(const PlotText& text);

// A text in the plot's face and size.
PlotText plotText(PlotPoint at, std::string text, TextAnchor anchor, PlotColor color = kText, double size = kFontSize);

// An area of the scene and its scales: log10 of the frequency in Hz across, a linear value up.
struct Frame {
    Box box;
    double xMin = 0;  // log10 Hz
    double xMax = 1;
    double yMin = 0;
    double yMax = 1;
    double x(double hz) const;
    double y(double value) const;
};

// One quantity over the frequencies: the designed parts', the standard parts' (empty without a
// series) and the tolerance band's edges (empty but for the magnitude).
struct Quantity {
    std::vector<double> designed;
    std::vector<double> standard;
    std::vector<double> bandLow;
    std::vector<double> bandHigh;
    std::string title;  // the y axis's: "Фаза, градусы"
    std::string unit;   // its unit alone, the title where the whole does not fit: "градусы"
};

// The band, then the curves over it, each cut at the frame's edges. Where the standard parts' curve
// lies on the designed one, the designed is drawn wider beneath it and the standard dashed on top,
// so that both show: the designed along both edges and through the gaps of the dashes.
void addQuantity(PlotScene& scene, const Frame& frame, const std::vector<double>& hz, const Quantity& quantity);

void addLine(PlotScene& scene, PlotPoint from, PlotPoint to, PlotColor color, double width, bool dashed);
void addCross(PlotScene& scene, PlotPoint at, PlotColor color);
void addOutline(PlotScene& scene, const Box& box, PlotColor color);
void addFill(PlotScene& scene, const Box& box, PlotColor color);

// Where a label may go: its anchor point and which end of the text lies there.
struct Place {
    PlotPoint at;
    TextAnchor anchor;
};
// Adds the text at the first of the places where its box lies inside `area` and clear of every box
// in `taken`, and takes its box too. False when none fits: the text is left out, not drawn over another.
bool placeText(PlotScene& scene, PlotText text, const std::vector<Place>& places, const Box& area,
               std::vector<Box>& taken);

// A label's number: "−" for negatives, as a typeset minus rather than a hyphen.
std::string numberLabel(double value, int digits, char32_t mark);

// A value axis: the range the frame shows and the ticks drawn on it.
struct ValueAxis {
    double min = 0;
    double max = 1;
    std::vector<double> ticks;
};
// The magnitude's range holds `limits` too (a mask's levels), whatever the depth it is cut at.
ValueAxis magnitudeAxis(double low, double high, double frameHeight, const std::vector<double>& limits = {});
ValueAxis phaseAxis(double low, double high, double frameHeight);
ValueAxis delayAxis(double low, double high, double frameHeight);

// The grid's lines and their labels left of the frame and below it.
void addValueGrid(PlotScene& scene, const Frame& frame, const std::vector<double>& ticks, char32_t mark);
void addFrequencyGrid(PlotScene& scene, const Frame& frame, double fromHz, double toHz, char32_t mark);
// The y axis's title upright left of the frame: whole, as its unit alone, or left out, as it fits.
void addAxisTitle(PlotScene& scene, const Frame& frame, const Quantity& quantity);

// A legend entry, and the shorter text it takes where the whole does not fit.
struct LegendEntry {
    std::string text;
    std::string brief;
    PlotColor color;
};
// The legend above the frame, its rows right-aligned at `right` and reaching no further left than
// `left`: the whole texts, wrapped into as many as `maxRows` rows, or else the brief ones; where
// even those do not fit, the last entry is left out, then the one before. The number of rows it took.
int addLegend(PlotScene& scene, const std::vector<LegendEntry>& entries, double left, double right, int maxRows);
// The baseline of the legend's first row.
inline constexpr double kLegendBaseline = 15;

// A -3 dB point of a curve: where, how it is drawn and its label.
struct CutoffMark {
    double hz = 0;
    double levelDb = 0;
    PlotColor color;
    std::string label;
};

// What the inset shows: the frequencies around the -3 dB points and the dB from the passband down.
struct InsetView {
    double fromHz = 0;
    double toHz = 0;
    double topDb = 0;
    double bottomDb = 0;
};

// The inset's view of the marks and, where there is one, of the tolerance's 5 to 95 % range of
// cutoffs (low and high, 0 for none), within the plot's range; none when the range leaves no room.
std::optional<InsetView> insetView(const std::vector<CutoffMark>& marks, double lowHz, double highHz, double fromHz,
                                   double toHz);
// Where the inset goes: in the frame's lower left, under the passband and left of `rightX` (the
// -3 dB points, the entered frequency), below two lines of labels under the -3 dB level at
// `levelY`, above the entered frequency's label at the foot. None when the frame has no room.
std::optional<Box> insetBox(const Frame& frame, double levelY, double rightX);
void addInset(PlotScene& scene, const Box& box, const InsetView& view, const std::vector<double>& hz,
              const Quantity& quantity, const std::vector<CutoffMark>& marks, char32_t mark);

}  // namespace zvenar::analysis::plotting
