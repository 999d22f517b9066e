// The plot's shapes: text boxes, the frame's scales, curves and bands cut at its edges, markers.
#include "number_format.h"
#include "plot_parts.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <utility>

namespace zvenar::analysis {

namespace {

// The code points of UTF-8 text the plot wrote itself, well-formed.
template <class Visit>
void forEachCodePoint(std::string_view text, Visit visit) {
    for (std::size_t k = 0; k < text.size();) {
        const auto lead = static_cast<unsigned char>(text[k]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t i = 1; i < length && k + i < text.size(); ++i) {
            codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[k + i]) & 0x3F);
        }
        visit(codePoint);
        k += length;
    }
}

// A letter's advance in ems, rounded up from the widest common sans-serif face (DejaVu Sans, wider
// than Arial or Segoe UI): no text is measured here, for the scene is laid out alike for the window,
// the page and an SVG file, whose faces the analysis does not know.
double letterWidth(char32_t c) {
    static constexpr std::u32string_view kNarrow = U" ,.:;!'|()ijlI";
    static constexpr std::u32string_view kWide = U"%\u2212\u00B1=+\u2014mwMWжшщыюфмЖШЩЫЮФМ";
    if (kNarrow.find(c) != std::u32string_view::npos) return 0.36;
    if (kWide.find(c) != std::u32string_view::npos) return 1.1;
    const bool capital = (c >= U'A' && c <= U'Z') || (c >= U'А' && c <= U'Я') || c == U'Ё';
    return capital ? 0.8 : 0.7;
}

}  // namespace

double estimatedTextWidth(std::string_view text, double size) {
    double ems = 0;
    forEachCodePoint(text, [&ems](char32_t c) { ems += letterWidth(c); });
    return ems * size;
}

namespace plotting {

bool Box::contains(const Box& other) const {
    return other.left >= left && other.right <= right && other.top >= top && other.bottom <= bottom;
}

bool Box::overlaps(const Box& other) const {
    return other.left < right && left < other.right && other.top < bottom && top < other.bottom;
}

Box textBox(const PlotText& text) {
    const double length = estimatedTextWidth(text.text, text.size);
    // Along the text's line: where it starts, measured from its anchor.
    const double start = text.anchor == TextAnchor::Start    ? 0
                         : text.anchor == TextAnchor::Middle ? -length / 2
                                                             : -length;
    const double above = text.size, below = 0.25 * text.size;
    if (!text.vertical) {
        return {text.at.x + start, text.at.y - above, text.at.x + start + length, text.at.y + below};
    }
    // A quarter turn counter-clockwise: the line runs upwards, its top to the left.
    return {text.at.x - above, text.at.y - start - length, text.at.x + below, text.at.y - start};
}

PlotText plotText(PlotPoint at, std::string text, TextAnchor anchor, PlotColor color, double size) {
    return {at, std::move(text), anchor, size, color, false};
}

double Frame::x(double hz) const { return box.left + (std::log10(hz) - xMin) / (xMax - xMin) * box.width(); }

double Frame::y(double value) const { return box.bottom - (value - yMin) / (yMax - yMin) * box.height(); }

namespace {

// Points in the frame's own terms: log10 Hz across, the value up.
PlotPoint pixelOf(const Frame& frame, PlotPoint data) {
    return {frame.box.left + (data.x - frame.xMin) / (frame.xMax - frame.xMin) * frame.box.width(), frame.y(data.y)};
}

PlotPoint along(PlotPoint a, PlotPoint b, double t) { return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)}; }

// The fractions t0 <= t1 of the way from a to b between which the segment lies within the frame's
// ranges (Liang and Barsky's clipping); none when it misses them.
std::optional<std::pair<double, double>> insideSpan(PlotPoint a, PlotPoint b, const Frame& frame) {
    double t0 = 0, t1 = 1;
    // Each edge as p t <= q.
    const auto within = [&](double p, double q) {
        if (p == 0) return q >= 0;
        if (p < 0) {
            t0 = std::max(t0, q / p);
        } else {
            t1 = std::min(t1, q / p);
        }
        return t0 <= t1;
    };
    const double dx = b.x - a.x, dy = b.y - a.y;
    if (within(-dx, a.x - frame.xMin) && within(dx, frame.xMax - a.x) && within(-dy, a.y - frame.yMin) &&
        within(dy, frame.yMax - a.y)) {
        return std::pair{t0, t1};
    }
    return std::nullopt;
}

void addCurve(PlotScene& scene, const Frame& frame, const std::vector<double>& hz, const std::vector<double>& values,
              PlotColor color, double width, bool dashed) {
    PlotPath piece{{}, color, width, dashed, false};
    const auto finish = [&] {
        if (piece.points.size() > 1) scene.paths.push_back(piece);
        piece.points.clear();
    };
    for (std::size_t k = 1; k < hz.size() && k < values.size(); ++k) {
        const PlotPoint a{std::log10(hz[k - 1]), values[k - 1]}, b{std::log10(hz[k]), values[k]};
        const auto span = insideSpan(a, b, frame);
        if (!span) {
            finish();
            continue;
        }
        // A segment that enters the frame starts a new piece; one that leaves it ends its piece.
        if (span->first > 0 || piece.points.empty()) {
            finish();
            piece.points.push_back(pixelOf(frame, along(a, b, span->first)));
        }
        piece.points.push_back(pixelOf(frame, along(a, b, span->second)));
        if (span->second < 1) finish();
    }
    finish();
}

// The polygon's part on the kept side of one edge of the frame's ranges (Sutherland and Hodgman's
// clipping): the side where x (or y, with `across` false) is at least `bound`, or at most it with
// `sign` -1.
std::vector<PlotPoint> keptSide(const std::vector<PlotPoint>& polygon, bool across, double bound, double sign) {
    const auto inside = [&](const PlotPoint& p) { return sign * ((across ? p.x : p.y) - bound); };
    std::vector<PlotPoint> kept;
    for (std::size_t k = 0; k < polygon.size(); ++k) {
        const PlotPoint& previous = polygon[(k + polygon.size() - 1) % polygon.size()];
        const PlotPoint& current = polygon[k];
        const double before = inside(previous), now = inside(current);
        if ((before >= 0) != (now >= 0)) kept.push_back(along(previous, current, before / (before - now)));
        if (now >= 0) kept.push_back(current);
    }
    return kept;
}

void addBand(PlotScene& scene, const Frame& frame, const std::vector<double>& hz, const std::vector<double>& low,
             const std::vector<double>& high) {
    std::vector<PlotPoint> polygon;
    for (std::size_t k = 0; k < hz.size(); ++k) polygon.push_back({std::log10(hz[k]), high[k]});
    for (std::size_t k = hz.size(); k-- > 0;) polygon.push_back({std::log10(hz[k]), low[k]});
    polygon = keptSide(polygon, true, frame.xMin, 1);
    polygon = keptSide(polygon, true, frame.xMax, -1);
    polygon = keptSide(polygon, false, frame.yMin, 1);
    polygon = keptSide(polygon, false, frame.yMax, -1);
    if (polygon.size() < 3) return;
    PlotPath band{{}, kBand, 0, false, true};
    for (const PlotPoint& p : polygon) band.points.push_back(pixelOf(frame, p));
    scene.paths.push_back(std::move(band));
}

}  // namespace

void addQuantity(PlotScene& scene, const Frame& frame, const std::vector<double>& hz, const Quantity& quantity) {
    if (!quantity.bandLow.empty()) addBand(scene, frame, hz, quantity.bandLow, quantity.bandHigh);
    const bool both = !quantity.standard.empty();
    addCurve(scene, frame, hz, quantity.designed, kDesigned, both ? 3.5 : 2, false);
    if (both) addCurve(scene, frame, hz, quantity.standard, kStandard, 1.5, true);
}

void addLine(PlotScene& scene, PlotPoint from, PlotPoint to, PlotColor color, double width, bool dashed) {
    scene.paths.push_back({{from, to}, color, width, dashed, false});
}

void addCross(PlotScene& scene, PlotPoint at, PlotColor color) {
    addLine(scene, {at.x - 4, at.y - 4}, {at.x + 4, at.y + 4}, color, 2, false);
    addLine(scene, {at.x - 4, at.y + 4}, {at.x + 4, at.y - 4}, color, 2, false);
}

void addOutline(PlotScene& scene, const Box& box, PlotColor color) {
    scene.paths.push_back({{{box.left, box.top},
                            {box.right, box.top},
                            {box.right, box.bottom},
                            {box.left, box.bottom},
                            {box.left, box.top}},
                           color,
                           1,
                           false,
                           false});
}

void addFill(PlotScene& scene, const Box& box, PlotColor color) {
    scene.paths.push_back({{{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}},
                           color,
                           0,
                           false,
                           true});
}

bool placeText(PlotScene& scene, PlotText text, const std::vector<Place>& places, const Box& area,
               std::vector<Box>& taken) {
    for (const Place& place : places) {
        text.at = place.at;
        text.anchor = place.anchor;
        const Box box = textBox(text);
        if (area.contains(box) &&
            std::none_of(taken.begin(), taken.end(), [&](const Box& t) { return t.overlaps(box); })) {
            taken.push_back(box);
            scene.texts.push_back(std::move(text));
            return true;
        }
    }
    return false;
}

std::string numberLabel(double value, int digits, char32_t mark) {
    if (value == 0) return "0";
    const std::string text = significantText(value, digits, mark);
    return text.front() == '-' ? kMinus + text.substr(1) : text;
}

}  // namespace plotting
}  // namespace zvenar::analysis
