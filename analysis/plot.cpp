#include "plot.h"

#include "number_format.h"
#include "plot_parts.h"
#include "report_figures.h"
#include "standard_series.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zvenar::analysis {

namespace {

using namespace plotting;

// The plot's margins for the tick labels, the axis title and the legend's first row, in pixels.
constexpr double kLeft = 58, kRight = 30, kTop = 22, kBottom = 34;
// The frame's least height before the legend may take a second or third row above it.
constexpr double kFrameBeforeRows = 140;

struct DelayUnit {
    double scale;
    const char* unit;
};

// Seconds, or the first of their submultiples in which the longest delay is at least 1.
DelayUnit delayUnitOf(const FilterReport& report) {
    double longest = 0;
    for (const auto* points : {&report.designedResponse, &report.standardResponse}) {
        for (const ResponsePoint& p : *points) longest = std::max(longest, p.groupDelaySeconds);
    }
    static constexpr std::array<DelayUnit, 5> kUnits{{{1, "с"}, {1e3, "мс"}, {1e6, "мкс"}, {1e9, "нс"}, {1e12, "пс"}}};
    for (const DelayUnit& unit : kUnits) {
        if (longest * unit.scale >= 1) return unit;
    }
    return kUnits.back();
}

Quantity quantityOf(const FilterReport& report, PlotKind kind, const DelayUnit& delay) {
    Quantity q;
    const auto take = [&](const std::vector<ResponsePoint>& points, std::vector<double>& into) {
        for (const ResponsePoint& p : points) {
            into.push_back(kind == PlotKind::Magnitude ? p.magnitudeDb
                           : kind == PlotKind::Phase   ? p.phaseDeg
                                                       : p.groupDelaySeconds * delay.scale);
        }
    };
    take(report.designedResponse, q.designed);
    take(report.standardResponse, q.standard);
    if (kind == PlotKind::Magnitude) {
        q.bandLow = report.tolerance.bandLowDb;
        q.bandHigh = report.tolerance.bandHighDb;
        q.title = "Коэффициент передачи, дБ";
        q.unit = "дБ";
    } else if (kind == PlotKind::Phase) {
        q.title = "Фаза, градусы";
        q.unit = "градусы";
    } else {
        q.unit = delay.unit;
        q.title = "Групповая задержка, " + q.unit;
    }
    return q;
}

// A band of the mask cut to the plotted range, and its limit: a passband's area is below it, a stop
// band's above.
struct MaskArea {
    double fromHz;
    double toHz;
    double limitDb;
    bool stop;
};

// The mask's bands that reach into the range, passbands first; none without a mask or on the plots
// but the magnitude's.
std::vector<MaskArea> maskAreas(const FilterReport& report, PlotKind kind) {
    std::vector<MaskArea> areas;
    if (kind != PlotKind::Magnitude || !report.options.mask) return areas;
    const ResponseMask& mask = *report.options.mask;
    for (const bool stop : {false, true}) {
        for (const MaskBand& band : stop ? mask.stopbands : mask.passbands) {
            const double from = std::max(band.fromHz, report.fromHz), to = std::min(band.toHz, report.toHz);
            if (from < to) areas.push_back({from, to, mask.referenceDb - band.db, stop});
        }
    }
    return areas;
}

ValueAxis axisOf(PlotKind kind, const Quantity& q, const std::vector<MaskArea>& areas, double frameHeight) {
    double low = q.designed.front(), high = low;
    for (const std::vector<double>* values : {&q.designed, &q.standard, &q.bandLow, &q.bandHigh}) {
        for (const double v : *values) {
            low = std::min(low, v);
            high = std::max(high, v);
        }
    }
    std::vector<double> limits;
    for (const MaskArea& area : areas) limits.push_back(area.limitDb);
    return kind == PlotKind::Magnitude ? magnitudeAxis(low, high, frameHeight, limits)
           : kind == PlotKind::Phase   ? phaseAxis(low, high, frameHeight)
                                       : delayAxis(low, high, frameHeight);
}

// The slope over the last decade shown, or over the last two points when the range is shorter.
std::string slopeSentence(const std::vector<ResponsePoint>& r, char32_t mark) {
    std::size_t first = r.size() - 2;
    while (first > 0 && r.back().frequencyHz / r[first].frequencyHz < 10) --first;
    const double decades = std::log10(r.back().frequencyHz / r[first].frequencyHz);
    const double slope = (r.back().magnitudeDb - r[first].magnitudeDb) / decades;
    return "На верхних частотах спад " + significantText(std::abs(slope), 3, mark) + " дБ на декаду.";
}

std::string delaySentence(const std::vector<ResponsePoint>& r, const DelayUnit& delay, char32_t mark) {
    const auto longest = std::max_element(r.begin(), r.end(), [](const ResponsePoint& a, const ResponsePoint& b) {
        return a.groupDelaySeconds < b.groupDelaySeconds;
    });
    const auto inUnit = [&](double seconds) {
        return significantText(seconds * delay.scale, 4, mark) + " " + delay.unit;
    };
    return "Групповая задержка на низких частотах " + inUnit(r.front().groupDelaySeconds) + ", наибольшая " +
           inUnit(longest->groupDelaySeconds) + " на частоте " + frequencyText(longest->frequencyHz, 4, mark) + ".";
}

// The mask's areas as the plot shades them, and the share of the tolerance's circuits that keep out.
std::string maskSentence(const std::vector<MaskArea>& areas, const ReportFigures& figures, char32_t mark) {
    std::string text;
    for (const MaskArea& area : areas) {
        text += text.empty() ? " Затенена маска, куда кривая не должна заходить: " : "; ";
        text += std::string(area.stop ? "полоса задерживания" : "полоса пропускания") + " от " +
                frequencyText(area.fromHz, 4, mark) + " до " + frequencyText(area.toHz, 4, mark) +
                (area.stop ? ", не выше " : ", не ниже ") + numberLabel(area.limitDb, 4, mark) + " дБ";
    }
    if (!text.empty()) text += ".";
    if (!figures.maskYield.empty()) {
        text += " Маске отвечают " + figures.maskYield + " % схем при допуске " + figures.tolerance + " %.";
    }
    return text;
}

// For a screen reader: the figures as the window's labels write them, then what the curve does.
std::string describe(const FilterReport& report, PlotKind kind, const ReportFigures& figures,
                     const std::vector<MaskArea>& areas, const DelayUnit& delay, char32_t mark) {
    const std::vector<ResponsePoint>& r = report.designedResponse;
    std::string text = std::string("Частота среза по уровню ") + kMinus + "3 дБ: " + figures.cutoff;
    if (report.standard) {
        text += ", с номиналами " + std::string(seriesName(*report.options.series)) + ": " + figures.standardCutoff;
    }
    text += ". ";
    if (kind == PlotKind::Magnitude) {
        text += slopeSentence(r, mark);
        if (!report.tolerance.bandLowDb.empty()) {
            text += " Полоса разброса при допуске " + figures.tolerance + " %: частота среза от " + figures.cutoffLow +
                    " до " + figures.cutoffHigh + ".";
        }
        text += maskSentence(areas, figures, mark);
    } else if (kind == PlotKind::Phase) {
        text += "Фаза убывает от " + numberLabel(r.front().phaseDeg, 3, mark) + " до " +
                numberLabel(r.back().phaseDeg, 3, mark) + " градусов.";
    } else {
        text += delaySentence(r, delay, mark);
    }
    return text;
}

std::vector<LegendEntry> legendEntries(const FilterReport& report, const Quantity& q, const ReportFigures& figures,
                                       bool masked) {
    std::vector<LegendEntry> entries{{"расчёт", "расчёт", kDesigned}};
    if (report.standard) {
        const std::string series(seriesName(*report.options.series));
        entries.push_back({"номиналы " + series, series, kStandard});
    }
    if (!q.bandLow.empty()) {
        const std::string spread = "\u00B1" + figures.tolerance + " %";
        entries.push_back({"допуск " + spread, spread, {kBand.rgb}});
    }
    if (masked) entries.push_back({"маска", "маска", {kMask.rgb}});
    return entries;
}

// One row for the legend, and a second and third where the frame keeps its height.
int legendRows(double sceneHeight) {
    const double spare = sceneHeight - kTop - kBottom - kFrameBeforeRows;
    return 1 + static_cast<int>(std::clamp(std::floor(spare / kLineHeight), 0.0, 2.0));
}

// Each area from its limit to the frame's foot (a passband) or top (a stop band), edged along the limit.
void addMask(PlotScene& scene, const Frame& frame, const std::vector<MaskArea>& areas) {
    for (const MaskArea& area : areas) {
        const double y = std::clamp(frame.y(area.limitDb), frame.box.top, frame.box.bottom);
        const double left = frame.x(area.fromHz), right = frame.x(area.toHz);
        addFill(scene, {left, area.stop ? frame.box.top : y, right, area.stop ? y : frame.box.bottom}, kMask);
        addLine(scene, {left, y}, {right, y}, {kMask.rgb}, 1, false);
    }
}

bool withinRange(const FilterReport& report, const std::optional<double>& hz) {
    return hz && *hz >= report.fromHz && *hz <= report.toHz;
}

// The entered frequency: a dashed line, labelled at its foot on the left, where a low-pass curve
// leaves the corner empty, or else on the right.
void addDesignMarker(PlotScene& scene, const Frame& frame, const FilterReport& report, const ReportFigures& figures,
                     std::vector<Box>& taken) {
    const double hz = report.designed.referenceHz;
    if (!withinRange(report, hz)) return;
    const double x = frame.x(hz), baseline = frame.box.bottom - 6;
    addLine(scene, {x, frame.box.top}, {x, frame.box.bottom}, kMarker, 1, true);
    placeText(scene, plotText({}, "f = " + figures.frequency, TextAnchor::End, kMarker),
              {{{x - 4, baseline}, TextAnchor::End}, {{x + 4, baseline}, TextAnchor::Start}}, frame.box.shrunk(2),
              taken);
}

// The -3 dB points within the range: the designed parts', and the standard parts' with a series.
std::vector<CutoffMark> cutoffMarks(const FilterReport& report, const ReportFigures& figures) {
    std::vector<CutoffMark> marks;
    const std::string label = std::string(kMinus) + "3 дБ";
    if (withinRange(report, report.designedCutoffHz)) {
        const double hz = *report.designedCutoffHz;
        marks.push_back({hz, magnitudeDbAt(report.designed, hz), kDesigned, label + ": " + figures.cutoff});
    }
    if (report.standard && withinRange(report, report.standardCutoffHz)) {
        const double hz = *report.standardCutoffHz;
        marks.push_back(
            {hz, magnitudeDbAt(*report.standard, hz), kStandard,
             label + ", " + std::string(seriesName(*report.options.series)) + ": " + figures.standardCutoff});
    }
    return marks;
}

// Where a -3 dB point's label may go: below and left of the point, under the passband, a line
// lower for each label there already; else above and right, over the falling curve.
std::vector<Place> cutoffLabelPlaces(PlotPoint at) {
    std::vector<Place> places;
    for (int line = 0; line < 3; ++line) {
        places.push_back({{at.x - 6, at.y + 15 + kLineHeight * line}, TextAnchor::End});
    }
    places.push_back({{at.x + 6, at.y - 6}, TextAnchor::Start});
    return places;
}

void addInsetWhereRoom(PlotScene& scene, const Frame& frame, const FilterReport& report, const Quantity& q,
                       const std::vector<CutoffMark>& marks, std::vector<Box>& taken, char32_t mark) {
    if (q.bandLow.empty()) return;
    double rightX = frame.box.right;
    for (const CutoffMark& m : marks) rightX = std::min(rightX, frame.x(m.hz));
    if (withinRange(report, report.designed.referenceHz)) rightX = std::min(rightX, frame.x(report.designed.referenceHz));
    const std::optional<InsetView> view =
        insetView(marks, report.tolerance.cutoffP5Hz, report.tolerance.cutoffP95Hz, report.fromHz, report.toHz);
    const std::optional<Box> box = insetBox(frame, frame.y(marks.front().levelDb), rightX);
    if (!view || !box) return;
    addInset(scene, *box, *view, report.frequenciesHz, q, marks, mark);
    taken.push_back(*box);
}

// The -3 dB level, each -3 dB point with its label, and the inset around them.
void addCutoffMarkers(PlotScene& scene, const Frame& frame, const FilterReport& report, const Quantity& q,
                      const ReportFigures& figures, std::vector<Box>& taken, char32_t mark) {
    const std::vector<CutoffMark> marks = cutoffMarks(report, figures);
    if (marks.empty()) return;
    const double levelY = frame.y(marks.front().levelDb);
    addLine(scene, {frame.box.left, levelY}, {frame.box.right, levelY}, kMarker, 0.8, true);
    for (const CutoffMark& m : marks) addCross(scene, {frame.x(m.hz), frame.y(m.levelDb)}, m.color);
    addInsetWhereRoom(scene, frame, report, q, marks, taken, mark);
    for (const CutoffMark& m : marks) {
        const PlotPoint at{frame.x(m.hz), frame.y(m.levelDb)};
        placeText(scene, plotText(at, m.label, TextAnchor::End, m.color), cutoffLabelPlaces(at), frame.box.shrunk(2),
                  taken);
    }
}

const char* nameOf(PlotKind kind) {
    return kind == PlotKind::Magnitude ? "График АЧХ фильтра"
           : kind == PlotKind::Phase   ? "График ФЧХ фильтра"
                                       : "График групповой задержки фильтра";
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
    scene.name = nameOf(kind);
    // Each figure written once, for the labels and the description alike.
    const ReportFigures figures = reportFigures(report, mark);
    const DelayUnit delay = delayUnitOf(report);
    const std::vector<MaskArea> areas = maskAreas(report, kind);
    scene.description = describe(report, kind, figures, areas, delay, mark);
    const Quantity q = quantityOf(report, kind, delay);

    const int rows = addLegend(scene, legendEntries(report, q, figures, !areas.empty()), 4, scene.width - kRight,
                               legendRows(scene.height));
    const Box box{kLeft, kTop + kLineHeight * std::max(rows - 1, 0), scene.width - kRight, scene.height - kBottom};
    const ValueAxis axis = axisOf(kind, q, areas, box.height());
    const Frame frame{box, std::log10(report.fromHz), std::log10(report.toHz), axis.min, axis.max};
    addValueGrid(scene, frame, axis.ticks, mark);
    addFrequencyGrid(scene, frame, report.fromHz, report.toHz, mark);
    addAxisTitle(scene, frame, q);
    addMask(scene, frame, areas);
    addQuantity(scene, frame, report.frequenciesHz, q);
    std::vector<Box> taken;
    addDesignMarker(scene, frame, report, figures, taken);
    if (kind == PlotKind::Magnitude) addCutoffMarkers(scene, frame, report, q, figures, taken, mark);
    addOutline(scene, box, kFrame);
    return scene;
}

}  // namespace zvenar::analysis
