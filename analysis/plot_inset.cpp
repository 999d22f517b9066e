// The magnitude plot's inset: the passband's edge zoomed to a few dB around the -3 dB points. There
// the tolerance band is at its widest in frequency, yet at the main plot's 100 dB scale it is a
// hair-thin area; zoomed, its spread of cutoffs reads at a glance.
#include "plot_parts.h"

#include <algorithm>
#include <cmath>

namespace zvenar::analysis::plotting {

namespace {

// How far the inset reaches either side of the -3 dB points and the tolerance's cutoffs, in
// decades at least: far enough for the curves to cross its whole depth.
constexpr double kMarginDecades = 0.08;
// Its depth: from the passband's level 6 dB down, with the -3 dB points in the middle.
constexpr double kDepthDb = 6;

}  // namespace

std::optional<InsetView> insetView(const std::vector<CutoffMark>& marks, double lowHz, double highHz, double fromHz,
                                   double toHz) {
    if (marks.empty()) return std::nullopt;
    double low = marks.front().hz, high = low;
    for (const CutoffMark& m : marks) {
        low = std::min(low, m.hz);
        high = std::max(high, m.hz);
    }
    if (lowHz > 0) low = std::min(low, lowHz);
    if (highHz > 0) high = std::max(high, highHz);
    const double margin = std::pow(10.0, std::max(kMarginDecades, 0.5 * std::log10(high / low)));
    InsetView view;
    view.fromHz = std::max(fromHz, low / margin);
    view.toHz = std::min(toHz, high * margin);
    if (!(view.toHz > view.fromHz)) return std::nullopt;
    // Whole dB at the top: the passband's level, 0 dB, or -6 dB with a source as large as the load.
    view.topDb = std::round(marks.front().levelDb + 3);
    view.bottomDb = view.topDb - kDepthDb;
    return view;
}

std::optional<Box> insetBox(const Frame& frame, double levelY, double rightX) {
    constexpr double kLeast = 100, kLeastHeight = 60, kMost = 280, kMostHeight = 200;
    const Box& f = frame.box;
    const double top = levelY + 2 * kLineHeight + 10, bottom = f.bottom - 24;
    const double left = f.left + 10, right = rightX - 12;
    const double width = std::min({right - left, 0.4 * f.width(), kMost});
    const double height = std::min({bottom - top, 0.55 * f.height(), kMostHeight});
    if (width < kLeast || height < kLeastHeight) return std::nullopt;
    return Box{left, bottom - height, left + width, bottom};
}

void addInset(PlotScene& scene, const Box& box, const InsetView& view, const std::vector<double>& hz,
              const Quantity& quantity, const std::vector<CutoffMark>& marks, char32_t mark) {
    const Frame frame{box, std::log10(view.fromHz), std::log10(view.toHz), view.bottomDb, view.topDb};
    addFill(scene, box, kBackground);
    const double levelY = frame.y(marks.front().levelDb);
    addLine(scene, {box.left, levelY}, {box.right, levelY}, kMarker, 0.8, true);
    addQuantity(scene, frame, hz, quantity);
    for (const CutoffMark& m : marks) {
        if (m.hz >= view.fromHz && m.hz <= view.toHz) addCross(scene, {frame.x(m.hz), frame.y(m.levelDb)}, m.color);
    }
    addOutline(scene, box, kFrame);
    // Its scale in the two corners the curves leave empty: the top right, past the -3 dB points,
    // and the bottom left, before them.
    scene.texts.push_back(plotText({box.right - 4, box.top + kInsetFontSize + 2},
                                   numberLabel(view.topDb, 3, mark) + " дБ", TextAnchor::End, kText, kInsetFontSize));
    scene.texts.push_back(plotText({box.left + 4, box.bottom - 4}, numberLabel(view.bottomDb, 3, mark) + " дБ",
                                   TextAnchor::Start, kText, kInsetFontSize));
}

}  // namespace zvenar::analysis::plotting
