#include "plot.h"

#include "number_format.h"
#include "standard_series.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <optional>
#include <utility>

namespace zvenar::analysis {

namespace {

// The plot's layout: margins for the tick labels and the axis title, in pixels.
constexpr double kLeft = 58, kRight = 26, kTop = 22, kBottom = 34;
constexpr double kFontSize = 11;
constexpr PlotColor kBackground{0xFFFFFF};
constexpr PlotColor kFrame{0x606060};
constexpr PlotColor kGrid{0xD8D8D8};
constexpr PlotColor kText{0x202020};
constexpr PlotColor kDesigned{0x1F5FBF};
constexpr PlotColor kStandard{0xC8501E};
constexpr PlotColor kBand{0xC8501E, 0.3};
constexpr PlotColor kMarker{0x2E7D32};
// Below this many dB under the passband the magnitude plot is cut: the stop band's slope still shows,
// and the passband keeps its share of the height.
constexpr double kMagnitudeDepthDb = 100;

const std::string kMinus = "\u2212";

// A label's number: "−" for negatives, as a typeset minus rather than a hyphen.
std::string numberLabel(double value, int digits, char32_t mark) {
    if (value == 0) return "0";
    const std::string text = significantText(value, digits, mark);
    return text.front() == '-' ? kMinus + text.substr(1) : text;
}

std::string frequencyLabel(double hz, int digits, char32_t mark) {
    if (hz >= 1e9) return numberLabel(hz / 1e9, digits, mark) + " ГГц";
    if (hz >= 1e6) return numberLabel(hz / 1e6, digits, mark) + " МГц";
    if (hz >= 1e3) return numberLabel(hz / 1e3, digits, mark) + " кГц";
    return numberLabel(hz, digits, mark) + " Гц";
}

struct Frame {
    double left, top, right, bottom;
    double xMin, xMax;  // log10 of Hz
    double yMin, yMax;
    double x(double hz) const { return left + (std::log10(hz) - xMin) / (xMax - xMin) * (right - left); }
    double y(double value) const { return bottom - (value - yMin) / (yMax - yMin) * (bottom - top); }
};

// Linear ticks at 1, 2 or 5 times a power of ten, about `wanted` of them over [low, high].
std::vector<double> linearTicks(double low, double high, int wanted, double& step) {
    const double raw = (high - low) / wanted;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    step = magnitude;
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        step = factor * magnitude;
        if (step >= raw) break;
    }
    std::vector<double> ticks;
    for (double k = std::ceil(low / step - 1e-9); k * step <= high + step * 1e-9; k += 1) ticks.push_back(k * step);
    return ticks;
}

// The polyline of (x, y) pieces inside the frame's height: a curve leaving the frame is cut at its edge.
void addClippedCurve(PlotScene& scene, const Frame& frame, const std::vector<double>& hz,
                     const std::vector<double>& values, PlotColor color, double width, bool dashed) {
    PlotPath piece{{}, color, width, dashed, false};
    const auto inside = [&](double v) { return v >= frame.yMin && v <= frame.yMax; };
    const auto edgePoint = [&](std::size_t a, std::size_t b) {
        const double edge = values[b] > frame.yMax || values[a] > frame.yMax ? frame.yMax : frame.yMin;
        const double t = (edge - values[a]) / (values[b] - values[a]);
        const double xa = frame.x(hz[a]), xb = frame.x(hz[b]);
        return PlotPoint{xa + t * (xb - xa), frame.y(edge)};
    };
    for (std::size_t k = 0; k < hz.size(); ++k) {
        if (inside(values[k])) {
            if (piece.points.empty() && k > 0) piece.points.push_back(edgePoint(k - 1, k));
            piece.points.push_back({frame.x(hz[k]), frame.y(values[k])});
        } else if (!piece.points.empty()) {
            piece.points.push_back(edgePoint(k - 1, k));
            scene.paths.push_back(std::move(piece));
            piece = PlotPath{{}, color, width, dashed, false};
        }
    }
    if (piece.points.size() > 1) scene.paths.push_back(std::move(piece));
}

struct Quantity {
    std::vector<double> designed;
    std::vector<double> standard;
    std::vector<double> bandLow;
    std::vector<double> bandHigh;
    std::string title;  // the y axis
};

Quantity quantityOf(const FilterReport& report, PlotKind kind, double& delayScale) {
    Quantity q;
    const auto take = [&](const std::vector<ResponsePoint>& points, std::vector<double>& into) {
        for (const ResponsePoint& p : points) {
            into.push_back(kind == PlotKind::Magnitude ? p.magnitudeDb
                           : kind == PlotKind::Phase   ? p.phaseDeg
                                                       : p.groupDelaySeconds * delayScale);
        }
    };
    std::string delayUnit = "с";
    if (kind == PlotKind::GroupDelay) {
        double longest = 0;
        for (const ResponsePoint& p : report.designedResponse) longest = std::max(longest, p.groupDelaySeconds);
        for (const ResponsePoint& p : report.standardResponse) longest = std::max(longest, p.groupDelaySeconds);
        const struct {
            double scale;
            const char* unit;
        } units[] = {{1, "с"}, {1e3, "мс"}, {1e6, "мкс"}, {1e9, "нс"}, {1e12, "пс"}};
        for (const auto& unit : units) {
            delayScale = unit.scale;
            delayUnit = unit.unit;
            if (longest * unit.scale >= 1) break;
        }
    }
    take(report.designedResponse, q.designed);
    take(report.standardResponse, q.standard);
    if (kind == PlotKind::Magnitude) {
        q.bandLow = report.tolerance.bandLowDb;
        q.bandHigh = report.tolerance.bandHighDb;
        q.title = "Коэффициент передачи, дБ";
    } else if (kind == PlotKind::Phase) {
        q.title = "Фаза, градусы";
    } else {
        q.title = "Групповая задержка, " + delayUnit;
    }
    return q;
}

std::string describe(const FilterReport& report, PlotKind kind, char32_t mark) {
    const std::vector<ResponsePoint>& r = report.designedResponse;
    const auto cutoff = [mark](const std::optional<double>& hz) {
        return hz ? significantText(*hz, 6, mark) + " Гц" : std::string("нет");
    };
    std::string text = "Частота среза по уровню " + kMinus + "3 дБ: " + cutoff(report.designedCutoffHz);
    if (report.standard) {
        text += ", с номиналами " + std::string(seriesName(*report.options.series)) + ": " +
                cutoff(report.standardCutoffHz);
    }
    text += ". ";
    if (kind == PlotKind::Magnitude) {
        // The slope over the last decade shown, or over the last two points when the range is shorter.
        std::size_t first = r.size() - 2;
        while (first > 0 && r.back().frequencyHz / r[first].frequencyHz < 10) --first;
        const double decades = std::log10(r.back().frequencyHz / r[first].frequencyHz);
        const double slope = (r.back().magnitudeDb - r[first].magnitudeDb) / decades;
        text += "На верхних частотах спад " + significantText(std::abs(slope), 3, mark) + " дБ на декаду.";
        if (!report.tolerance.bandLowDb.empty()) {
            text += " Полоса разброса при допуске " + significantText(report.tolerancePercent, 3, mark) +
                    " %: частота среза от " + significantText(report.tolerance.cutoffP5Hz, 6, mark) + " до " +
                    significantText(report.tolerance.cutoffP95Hz, 6, mark) + " Гц.";
        }
    } else if (kind == PlotKind::Phase) {
        text += "Фаза убывает от " + numberLabel(r.front().phaseDeg, 3, mark) + " до " +
                numberLabel(r.back().phaseDeg, 3, mark) + " градусов.";
    } else {
        const auto longest = std::max_element(r.begin(), r.end(), [](const ResponsePoint& a, const ResponsePoint& b) {
            return a.groupDelaySeconds < b.groupDelaySeconds;
        });
        text += "Групповая задержка на низких частотах " + significantText(r.front().groupDelaySeconds * 1e3, 4, mark) +
                " мс, наибольшая " + significantText(longest->groupDelaySeconds * 1e3, 4, mark) + " мс на частоте " +
                significantText(longest->frequencyHz, 4, mark) + " Гц.";
    }
    return text;
}

}  // namespace

PlotKind plotKindAt(int index) {
    return index >= 0 && index < static_cast<int>(std::size(kPlotKindChoices)) ? kPlotKindChoices[index]
                                                                              : PlotKind::Magnitude;
}

PlotScene drawPlot(const FilterReport& report, PlotKind kind, double width, double height, char32_t mark) {
    PlotScene scene;
    scene.width = std::max(width, 120.0);
    scene.height = std::max(height, 80.0);
    scene.background = kBackground;
    scene.name = kind == PlotKind::Magnitude ? "График АЧХ фильтра"
                 : kind == PlotKind::Phase   ? "График ФЧХ фильтра"
                                             : "График групповой задержки фильтра";
    scene.description = describe(report, kind, mark);

    double delayScale = 1;
    const Quantity q = quantityOf(report, kind, delayScale);
    const std::vector<double>& hz = report.frequenciesHz;

    Frame frame{kLeft, kTop, scene.width - kRight, scene.height - kBottom, std::log10(report.fromHz),
                std::log10(report.toHz), 0, 0};
    double low = q.designed.front(), high = low;
    for (const std::vector<double>* values : {&q.designed, &q.standard, &q.bandLow, &q.bandHigh}) {
        for (const double v : *values) {
            low = std::min(low, v);
            high = std::max(high, v);
        }
    }
    if (kind == PlotKind::Magnitude) {
        low = std::max(low, high - kMagnitudeDepthDb);
    }
    if (kind != PlotKind::Phase) {
        high = std::max(high, 0.0);
        if (kind == PlotKind::GroupDelay) low = std::min(low, 0.0);
    }
    if (high - low < 1e-9 * std::max(1.0, std::abs(high))) {
        low -= 1;
        high += 1;
    }
    const int wantedTicks = std::max(2, static_cast<int>((frame.bottom - frame.top) / 40));
    double step = 1;
    std::vector<double> yTicks = linearTicks(low, high, wantedTicks, step);
    // A curve or band reaching less than a quarter step past a tick (0 dB computed as 1e-16, a
    // tolerance band a little above 0 dB) is cut there rather than given a whole step of empty plot.
    frame.yMin = std::floor(low / step + 0.25) * step;
    frame.yMax = std::ceil(high / step - 0.25) * step;
    yTicks = linearTicks(frame.yMin, frame.yMax, wantedTicks, step);
    // A little room above the top tick, so that a passband at 0 dB is not drawn on the frame.
    frame.yMax += 0.04 * (frame.yMax - frame.yMin);

    // The grid: the y ticks, and on the frequency axis 1, 2 and 5 in each decade.
    for (const double v : yTicks) {
        const double y = frame.y(v);
        scene.paths.push_back({{{frame.left, y}, {frame.right, y}}, kGrid, 1, false, false});
        scene.texts.push_back({{frame.left - 5, y + kFontSize * 0.35}, numberLabel(v, 6, mark), TextAnchor::End,
                               kFontSize, kText, false});
    }
    std::vector<double> xTicks;
    for (int decade = static_cast<int>(std::floor(frame.xMin)); decade <= static_cast<int>(std::ceil(frame.xMax));
         ++decade) {
        for (const double m : {1.0, 2.0, 5.0}) {
            const double value = m * std::pow(10.0, decade);
            if (value >= report.fromHz * (1 - 1e-9) && value <= report.toHz * (1 + 1e-9)) xTicks.push_back(value);
        }
    }
    // Labels on the decades, and on the 2s and 5s too when there is room for them.
    // A narrow plot labels every second or third decade, so that no two labels touch.
    const double decadeWidth = (frame.right - frame.left) / (frame.xMax - frame.xMin);
    const bool labelAll = decadeWidth >= 180;
    const int decadeStride = decadeWidth >= 64 ? 1 : decadeWidth >= 36 ? 2 : 3;
    for (const double value : xTicks) {
        const double x = frame.x(value);
        const double decade = std::round(std::log10(value));
        const bool decadeTick = std::abs(std::log10(value) - decade) < 1e-9;
        scene.paths.push_back({{{x, frame.top}, {x, frame.bottom}}, kGrid, decadeTick ? 1.0 : 0.6, false, false});
        const bool labelled = decadeTick && static_cast<long long>(std::abs(decade)) % decadeStride == 0;
        if (labelled || (labelAll && !decadeTick)) {
            scene.texts.push_back({{x, frame.bottom + kFontSize + 4}, frequencyLabel(value, 3, mark),
                                   TextAnchor::Middle, kFontSize, kText, false});
        }
    }
    scene.texts.push_back({{14, (frame.top + frame.bottom) / 2}, q.title, TextAnchor::Middle, kFontSize, kText, true});

    // The tolerance band, then the curves over it.
    if (!q.bandLow.empty()) {
        PlotPath band{{}, kBand, 0, false, true};
        const auto clampY = [&](double v) { return frame.y(std::clamp(v, frame.yMin, frame.yMax)); };
        for (std::size_t k = 0; k < hz.size(); ++k) band.points.push_back({frame.x(hz[k]), clampY(q.bandHigh[k])});
        for (std::size_t k = hz.size(); k-- > 0;) band.points.push_back({frame.x(hz[k]), clampY(q.bandLow[k])});
        scene.paths.push_back(std::move(band));
    }
    addClippedCurve(scene, frame, hz, q.designed, kDesigned, 2, false);
    if (!q.standard.empty()) addClippedCurve(scene, frame, hz, q.standard, kStandard, 1.5, false);

    // Markers: the entered frequency, and the -3 dB point of the designed curve.
    const double f = report.designed.referenceHz;
    if (f >= report.fromHz && f <= report.toHz) {
        const double x = frame.x(f);
        scene.paths.push_back({{{x, frame.top}, {x, frame.bottom}}, kMarker, 1, true, false});
        // At the foot of its line, left of it: a low-pass curve leaves that corner empty.
        scene.texts.push_back({{x - 4, frame.bottom - 6}, "f = " + frequencyLabel(f, 6, mark), TextAnchor::End,
                               kFontSize, kMarker, false});
    }
    const double cutoff = report.designedCutoffHz.value_or(0);
    if (kind == PlotKind::Magnitude && report.designedCutoffHz && cutoff >= report.fromHz && cutoff <= report.toHz) {
        const double level = report.designedResponse.empty() ? 0 : magnitudeDbAt(report.designed, cutoff);
        const double x = frame.x(cutoff), y = frame.y(level);
        scene.paths.push_back({{{frame.left, y}, {frame.right, y}}, kMarker, 0.8, true, false});
        scene.paths.push_back({{{x - 4, y - 4}, {x + 4, y + 4}}, kMarker, 2, false, false});
        scene.paths.push_back({{{x - 4, y + 4}, {x + 4, y - 4}}, kMarker, 2, false, false});
        scene.texts.push_back({{x - 6, y + kFontSize + 4}, kMinus + "3 дБ: " + frequencyLabel(cutoff, 4, mark),
                               TextAnchor::End, kFontSize, kMarker, false});
    }

    // The legend, above the frame on the right.
    double legendRight = frame.right;
    const auto legend = [&](const std::string& text, PlotColor color) {
        scene.texts.push_back({{legendRight, kTop - 7}, text, TextAnchor::End, kFontSize, color, false});
        // No text is measured here: about 0.58 em a letter is a safe gap in any sans-serif face.
        const auto letters = std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; });
        legendRight -= 0.58 * kFontSize * static_cast<double>(letters) + 14;
    };
    if (!q.bandLow.empty()) {
        legend("допуск \u00B1" + significantText(report.tolerancePercent, 3, mark) + " %", {kBand.rgb});
    }
    if (report.standard) legend("номиналы " + std::string(seriesName(*report.options.series)), kStandard);
    legend("расчёт", kDesigned);

    scene.paths.push_back({{{frame.left, frame.top}, {frame.right, frame.top}, {frame.right, frame.bottom},
                            {frame.left, frame.bottom}, {frame.left, frame.top}},
                           kFrame, 1, false, false});
    return scene;
}

}  // namespace zvenar::analysis
