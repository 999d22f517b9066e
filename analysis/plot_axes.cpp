// The plot's axes: the ranges they show, their ticks, grid lines and labels.
#include "number_format.h"
#include "plot_parts.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <utility>

namespace zvenar::analysis::plotting {

namespace {

// Below this many dB under the passband the magnitude plot is cut: the stop band's slope still
// shows, and the passband keeps its share of the height.
constexpr double kMagnitudeDepthDb = 100;
// The least room between two labels side by side, in pixels.
constexpr double kLabelGap = 8;

// 1, 2 or 5 times a power of ten: the step for about `wanted` ticks over `span`.
double niceStep(double span, int wanted) {
    const double raw = span / wanted;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (factor * magnitude >= raw) return factor * magnitude;
    }
    return 10 * magnitude;
}

// The multiples of `step` from `low` to `high`.
std::vector<double> ticksBetween(double low, double high, double step) {
    std::vector<double> ticks;
    for (double k = std::ceil(low / step - 1e-9); k * step <= high + step * 1e-9; k += 1)
        ticks.push_back(k * step + 0.0);
    return ticks;
}

// A tick for about every 40 pixels of the frame's height.
int wantedTicks(double frameHeight) { return std::max(2, static_cast<int>(frameHeight / 40)); }

// A range of no height (a flat curve) is given one, with the curve in its middle.
void widen(double& low, double& high) {
    if (high - low < 1e-9 * std::max(1.0, std::abs(high))) {
        low -= 1;
        high += 1;
    }
}

// A label below the frame moved in just enough to lie whole within the scene's width.
void keepAcross(PlotText& text, double sceneWidth) {
    constexpr double kMargin = 2;
    const Box box = textBox(text);
    if (box.left < kMargin) {
        text.at.x += kMargin - box.left;
    } else if (box.right > sceneWidth - kMargin) {
        text.at.x -= box.right - (sceneWidth - kMargin);
    }
}

struct FrequencyTick {
    double hz;
    bool decade;
    std::string label;
};

// 1, 2 and 5 in each decade of the frame's range.
std::vector<FrequencyTick> frequencyTicks(const Frame& frame, double fromHz, double toHz, char32_t mark) {
    std::vector<FrequencyTick> ticks;
    for (auto decade = static_cast<int>(std::floor(frame.xMin)); decade <= static_cast<int>(std::ceil(frame.xMax));
         ++decade) {
        for (const double m : {1.0, 2.0, 5.0}) {
            const double hz = m * std::pow(10.0, decade);
            if (hz >= fromHz * (1 - 1e-9) && hz <= toHz * (1 + 1e-9)) {
                ticks.push_back({hz, m == 1, frequencyText(hz, 3, mark)});
            }
        }
    }
    return ticks;
}

double widestLabel(const std::vector<FrequencyTick>& ticks, bool decadesOnly) {
    double widest = 0;
    for (const FrequencyTick& tick : ticks) {
        if (tick.decade || !decadesOnly) widest = std::max(widest, estimatedTextWidth(tick.label, kFontSize));
    }
    return widest;
}

}  // namespace

ValueAxis magnitudeAxis(double low, double high, double frameHeight, const std::vector<double>& limits) {
    low = std::max(low, high - kMagnitudeDepthDb);
    high = std::max(high, 0.0);
    const auto [lowest, highest] = std::minmax_element(limits.begin(), limits.end());
    if (!limits.empty()) {
        low = std::min(low, *lowest);
        high = std::max(high, *highest);
    }
    widen(low, high);
    const int wanted = wantedTicks(frameHeight);
    const double step = niceStep(high - low, wanted);
    // A curve or band reaching less than a quarter step past a tick (0 dB computed as 1e-16, a
    // tolerance band a little above 0 dB) is cut there rather than given a whole step of empty plot.
    ValueAxis axis{std::floor(low / step + 0.25) * step, std::ceil(high / step - 0.25) * step, {}};
    // A limit is never cut: a stop band's edge just past a tick is the very line the plot is read by.
    if (!limits.empty()) {
        axis.min = std::min(axis.min, std::floor(*lowest / step + 1e-9) * step + 0.0);
        axis.max = std::max(axis.max, std::ceil(*highest / step - 1e-9) * step + 0.0);
    }
    axis.ticks = ticksBetween(axis.min, axis.max, niceStep(axis.max - axis.min, wanted));
    // A little room above the top tick, so that a passband at 0 dB is not drawn on the frame, and
    // below the lowest where a limit lies on it, so that its edge is not either.
    const double room = 0.04 * (axis.max - axis.min);
    if (!limits.empty() && *lowest - axis.min < 0.25 * room) axis.min -= room;
    axis.max += room;
    return axis;
}

ValueAxis phaseAxis(double low, double high, double frameHeight) {
    widen(low, high);
    // Steps of 45 degrees where they leave each label its line and make no more than 9 ticks,
    // of 90 otherwise.
    double step = 90;
    for (const double tried : {45.0, 90.0}) {
        const double count = std::ceil(high / tried) - std::floor(low / tried) + 1;
        if (count <= 9 && frameHeight / (count - 1) >= kLineHeight + 6) {
            step = tried;
            break;
        }
    }
    // From the tick at or below the lowest phase, so that the whole curve lies in the frame.
    ValueAxis axis{std::floor(low / step) * step, std::ceil(high / step) * step + 0.0, {}};
    axis.ticks = ticksBetween(axis.min, axis.max, step);
    // A little room past the end ticks, so that no curve is drawn on the frame.
    const double room = 0.03 * (axis.max - axis.min);
    axis.min -= room;
    axis.max += room;
    return axis;
}

ValueAxis delayAxis(double low, double high, double frameHeight) {
    low = std::min(low, 0.0);
    // The top tick at or above 1.1 times the peak, which stands clear of the frame.
    high = std::max(high, 0.0) * 1.1;
    widen(low, high);
    const double step = niceStep(high - low, wantedTicks(frameHeight));
    ValueAxis axis{std::floor(low / step) * step, std::ceil(high / step) * step, {}};
    axis.ticks = ticksBetween(axis.min, axis.max, step);
    return axis;
}

void addValueGrid(PlotScene& scene, const Frame& frame, const std::vector<double>& ticks, char32_t mark) {
    // On a short frame only every second or third tick is labelled, so that no two labels touch;
    // counted from the top tick, which always has its label (0 dB, 0 degrees).
    const double spacing = ticks.size() > 1 ? std::abs(frame.y(ticks[1]) - frame.y(ticks[0])) : kLineHeight;
    const auto stride = static_cast<std::size_t>(std::max(1.0, std::ceil(kLineHeight / spacing - 1e-9)));
    for (std::size_t k = 0; k < ticks.size(); ++k) {
        const double y = frame.y(ticks[k]);
        addLine(scene, {frame.box.left, y}, {frame.box.right, y}, kGrid, 1, false);
        if ((ticks.size() - 1 - k) % stride == 0) {
            scene.texts.push_back(
                plotText({frame.box.left - 5, y + kFontSize * 0.35}, numberLabel(ticks[k], 6, mark), TextAnchor::End));
        }
    }
}

void addFrequencyGrid(PlotScene& scene, const Frame& frame, double fromHz, double toHz, char32_t mark) {
    const std::vector<FrequencyTick> ticks = frequencyTicks(frame, fromHz, toHz, mark);
    // Labels on the decades, and on the 2s and 5s too where there is room for them (1 and 2, the
    // nearest two, lie 0.3 decades apart). A narrow plot labels every second or third decade.
    const double decadeWidth = frame.box.width() / (frame.xMax - frame.xMin);
    const bool labelAll = std::log10(2.0) * decadeWidth >= widestLabel(ticks, false) + kLabelGap;
    const auto stride = static_cast<long long>(std::ceil((widestLabel(ticks, true) + kLabelGap) / decadeWidth));
    for (const FrequencyTick& tick : ticks) {
        const double x = frame.x(tick.hz);
        addLine(scene, {x, frame.box.top}, {x, frame.box.bottom}, kGrid, tick.decade ? 1.0 : 0.6, false);
        const long long decade = std::llabs(std::llround(std::log10(tick.hz)));
        if (tick.decade ? decade % std::max(1LL, stride) == 0 : labelAll) {
            PlotText text = plotText({x, frame.box.bottom + kFontSize + 4}, tick.label, TextAnchor::Middle);
            keepAcross(text, scene.width);
            scene.texts.push_back(std::move(text));
        }
    }
}

void addAxisTitle(PlotScene& scene, const Frame& frame, const Quantity& quantity) {
    for (const std::string* title : {&quantity.title, &quantity.unit}) {
        if (estimatedTextWidth(*title, kFontSize) <= frame.box.height()) {
            PlotText text = plotText({14, (frame.box.top + frame.box.bottom) / 2}, *title, TextAnchor::Middle);
            text.vertical = true;
            scene.texts.push_back(std::move(text));
            return;
        }
    }
}

}  // namespace zvenar::analysis::plotting
