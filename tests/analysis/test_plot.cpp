// The plot's description: what it shows, where, that it reads at every size and for every design from
// a millihertz to a terahertz, the response mask's areas beneath the curves, and that its SVG is
// well-formed markup.
#include "analysis/plot.h"
#include "analysis/report_figures.h"

#include "ladder_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace zvenar::analysis {
namespace {

FilterReport report(int order = 4, const char* hz = "1000", std::optional<Series> series = std::nullopt) {
    AnalysisOptions options;
    options.series = series;
    options.samples = 50;
    return analyseFilter(test::designedLadder(order, hz, "50"), options);
}

constexpr PlotKind kKinds[] = {PlotKind::Magnitude, PlotKind::Phase, PlotKind::GroupDelay};

bool hasText(const PlotScene& scene, const std::string& text) {
    // Compares the whole text, so a label that merely contains the wanted words does not count.
    return std::any_of(scene.texts.begin(), scene.texts.end(), [&](const PlotText& t) { return t.text == text; });
}

const PlotText* findText(const PlotScene& scene, const std::string& text) {
    const auto found =
        std::find_if(scene.texts.begin(), scene.texts.end(), [&](const PlotText& t) { return t.text == text; });
    return found == scene.texts.end() ? nullptr : &*found;
}

struct Box {
    double left, top, right, bottom;
};

// Where a text's letters may reach: its estimated width along its line, from one size above its
// baseline to a quarter size below; upright texts turned a quarter counter-clockwise about their anchor.
Box boxOf(const PlotText& t) {
    const double length = estimatedTextWidth(t.text, t.size);
    const double start = t.anchor == TextAnchor::Start ? 0 : t.anchor == TextAnchor::Middle ? -length / 2 : -length;
    if (t.vertical) return {t.at.x - t.size, t.at.y - start - length, t.at.x + t.size / 4, t.at.y - start};
    return {t.at.x + start, t.at.y - t.size, t.at.x + start + length, t.at.y + t.size / 4};
}

bool overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The plot's frame: the largest of the outlined rectangles (an inset has a smaller one).
Box frameOf(const PlotScene& scene) {
    Box frame{0, 0, 0, 0};
    for (const PlotPath& p : scene.paths) {
        if (p.closed || p.points.size() != 5) continue;
        const auto [left, right] = std::minmax({p.points[0].x, p.points[1].x, p.points[2].x});
        const auto [top, bottom] = std::minmax({p.points[0].y, p.points[1].y, p.points[2].y});
        if ((right - left) * (bottom - top) > (frame.right - frame.left) * (frame.bottom - frame.top)) {
            frame = {left, top, right, bottom};
        }
    }
    return frame;
}

// The curves' polylines: every open path longer than a marker's or a rectangle's.
std::vector<const PlotPath*> curvesOf(const PlotScene& scene) {
    std::vector<const PlotPath*> curves;
    for (const PlotPath& p : scene.paths) {
        if (!p.closed && p.points.size() > 5) curves.push_back(&p);
    }
    return curves;
}

// The numbers labelling the y axis, left of the frame, from the top down: each tick's y and value.
std::vector<std::pair<double, double>> tickLabels(const PlotScene& scene) {
    const double left = frameOf(scene).left;
    std::vector<std::pair<double, double>> labels;
    for (const PlotText& t : scene.texts) {
        if (t.vertical || t.at.x >= left) continue;
        std::string text = std::regex_replace(t.text, std::regex("\u2212"), "-");
        std::replace(text.begin(), text.end(), ',', '.');
        // The label's baseline lies about a third of its size below its tick.
        labels.emplace_back(t.at.y - 0.35 * t.size, std::stod(text));
    }
    std::sort(labels.begin(), labels.end());
    return labels;
}

std::vector<double> valueLabels(const PlotScene& scene) {
    const std::vector<std::pair<double, double>> labels = tickLabels(scene);
    std::vector<double> values;
    for (const auto& label : labels) values.push_back(label.second);
    return values;
}

// How tall a filled area is at its tallest, in pixels: across each vertical line through it, from
// the highest to the lowest of its edges there.
double tallest(const PlotPath& area) {
    double most = 0;
    const auto [leftmost, rightmost] = std::minmax_element(
        area.points.begin(), area.points.end(), [](const PlotPoint& a, const PlotPoint& b) { return a.x < b.x; });
    for (double x = leftmost->x + 0.5; x < rightmost->x; x += 1) {
        double top = INFINITY, bottom = -INFINITY;
        for (std::size_t k = 0; k < area.points.size(); ++k) {
            const PlotPoint a = area.points[k], b = area.points[(k + 1) % area.points.size()];
            if ((a.x - x) * (b.x - x) > 0 || a.x == b.x) continue;
            const double y = a.y + (x - a.x) / (b.x - a.x) * (b.y - a.y);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
        most = std::max(most, bottom - top);
    }
    return most;
}

TEST(PlotTest, EverythingDrawnLiesInsideTheScene) {
    //                   order   Hz      series
    const std::vector<FilterReport> reports = {report(4, "1e12", Series::E24), report(1, "0.001"),
                                               report(4, "1000", Series::E192), report(3, "1000", Series::E6)};
    //                          the smallest the scene allows, and below it; narrow, short, the window's, large
    const std::pair<double, double> sizes[] = {{120, 80},  {10, 10},   {160, 100}, {200, 120},
                                               {250, 320}, {300, 200}, {600, 300}, {1600, 900}};
    for (const FilterReport& r : reports) {
        for (const PlotKind kind : kKinds) {
            for (const auto& [w, h] : sizes) {
                const PlotScene scene = drawPlot(r, kind, w, h, U',');
                const std::string where = std::to_string(r.designed.referenceHz) + " Hz, kind " +
                                          std::to_string(static_cast<int>(kind)) + " at " + std::to_string(w) + "x" +
                                          std::to_string(h) + ": ";
                EXPECT_GE(scene.width, 120);
                EXPECT_GE(scene.height, 80);
                for (const PlotPath& path : scene.paths) {
                    for (const PlotPoint& p : path.points) {
                        EXPECT_TRUE(p.x >= 0 && p.x <= scene.width && p.y >= 0 && p.y <= scene.height) << where;
                    }
                }
                for (const PlotText& text : scene.texts) {
                    const Box b = boxOf(text);
                    EXPECT_TRUE(b.left >= 0 && b.right <= scene.width && b.top >= 0 && b.bottom <= scene.height)
                        << where << text.text << " at " << text.at.x << ", " << text.at.y;
                }
            }
        }
    }
}

TEST(PlotTest, MagnitudeShowsItsGridMarkersAndLegend) {
    const FilterReport r = report(4, "1000", Series::E24);
    const PlotScene scene = drawPlot(r, PlotKind::Magnitude, 800, 500, U',');
    const ReportFigures figures = reportFigures(r, U',');
    for (const std::string& label : std::vector<std::string>{
             "10 Гц", "100 Гц", "1 кГц", "10 кГц", "100 кГц", "f = 1 кГц", "\u22123 дБ: 801,999 Гц", "расчёт",
             "номиналы E24", "допуск \u00B15 %", "0", "\u221250", "\u22123 дБ, E24: " + figures.standardCutoff}) {
        EXPECT_TRUE(hasText(scene, label)) << label;
    }
    EXPECT_NE(scene.description.find("801,999 Гц"), std::string::npos);
    EXPECT_NE(scene.description.find("спад 80 дБ на декаду"), std::string::npos);
}

TEST(PlotTest, FrequenciesReadWithTheirPrefixFromMillihertzToTerahertz) {
    const struct {
        const char* hz;
        std::vector<std::string> labels;
    } cases[] = {
        {"0.001", {"0,01 мГц", "0,1 мГц", "1 мГц", "10 мГц", "100 мГц", "f = 1 мГц", "\u22123 дБ: 0,801999 мГц"}},
        {"1e12", {"10 ГГц", "100 ГГц", "1 ТГц", "10 ТГц", "100 ТГц", "f = 1 ТГц", "\u22123 дБ: 801,999 ГГц"}},
    };
    for (const auto& c : cases) {
        const PlotScene scene = drawPlot(report(4, c.hz), PlotKind::Magnitude, 800, 500, U',');
        for (const std::string& label : c.labels) EXPECT_TRUE(hasText(scene, label)) << label;
        // No number of hertz past 1000 before its unit, nor one in scientific notation.
        const std::regex unreadable("(^|[^0-9,])[0-9]{4,} [мкМГТ]?Гц|[0-9]E");
        for (const PlotText& t : scene.texts) EXPECT_FALSE(std::regex_search(t.text, unreadable)) << t.text;
        EXPECT_FALSE(std::regex_search(scene.description, unreadable)) << scene.description;
    }
}

TEST(PlotTest, PhaseAxisReachesTheCurveInStepsOf45Or90Degrees) {
    for (int order = 1; order <= 4; ++order) {
        const FilterReport r = report(order);
        const PlotScene scene = drawPlot(r, PlotKind::Phase, 600, 300, U'.');
        const std::vector<double> ticks = valueLabels(scene);
        ASSERT_GE(ticks.size(), 3u) << order;
        EXPECT_LE(ticks.size(), 9u) << order;
        const double step = ticks[0] - ticks[1];
        EXPECT_TRUE(step == 45 || step == 90) << order << ": " << step;
        for (std::size_t k = 1; k < ticks.size(); ++k) EXPECT_EQ(ticks[k - 1] - ticks[k], step) << order;
        EXPECT_EQ(ticks.front(), 0);
        // The lowest tick at or just below the lowest phase (order 4: -358 degrees, -360).
        const double lowest = r.designedResponse.back().phaseDeg;
        EXPECT_TRUE(ticks.back() <= lowest && ticks.back() > lowest - step) << order << ": " << ticks.back();
        // The curve whole, not cut where it would leave the frame.
        ASSERT_EQ(curvesOf(scene).size(), 1u) << order;
        EXPECT_EQ(curvesOf(scene)[0]->points.size(), r.frequenciesHz.size()) << order;
    }
}

TEST(PlotTest, GroupDelayPeakStandsClearOfTheFrame) {
    for (int order = 1; order <= 4; ++order) {
        const PlotScene scene = drawPlot(report(order, "1000", Series::E24), PlotKind::GroupDelay, 600, 300, U'.');
        const Box frame = frameOf(scene);
        double peak = frame.bottom;
        for (const PlotPath* curve : curvesOf(scene)) {
            for (const PlotPoint& p : curve->points) peak = std::min(peak, p.y);
        }
        EXPECT_GE(peak - frame.top, 0.05 * (frame.bottom - frame.top)) << order;
    }
}

TEST(PlotTest, TheDesignedCurveShowsUnderTheStandardPartsCurve) {
    const FilterReport r = report(4, "1000", Series::E24);
    for (const PlotKind kind : {PlotKind::Phase, PlotKind::GroupDelay}) {
        const PlotScene scene = drawPlot(r, kind, 600, 300, U'.');  // the curves point into it
        const std::vector<const PlotPath*> curves = curvesOf(scene);
        ASSERT_EQ(curves.size(), 2u);
        // The one on top lets the one beneath show: through its dashes' gaps, or a pixel each side.
        const PlotPath &beneath = *curves[0], &above = *curves[1];
        EXPECT_TRUE(above.dashed || beneath.width - above.width >= 2) << beneath.width << " " << above.width;
    }
}

TEST(PlotTest, ToleranceBandIsSeveralPixelsTallAtTheWindowsSize) {
    for (const FilterReport& r : {report(4), report(4, "1000", Series::E24), report(2, "1e12")}) {
        const PlotScene scene = drawPlot(r, PlotKind::Magnitude, 600, 300, U'.');
        double most = 0;
        for (const PlotPath& p : scene.paths) {
            if (p.closed && p.color.rgb != scene.background.rgb) most = std::max(most, tallest(p));
        }
        EXPECT_GE(most, 12) << r.designed.arms.size();
    }
}

TEST(PlotTest, BothCutoffsMarkedEachWithItsOwnLabel) {
    const FilterReport r = report(4, "1000", Series::E24);
    const ReportFigures figures = reportFigures(r, U',');
    for (const auto& [w, h] : {std::pair{600.0, 300.0}, std::pair{800.0, 500.0}}) {
        const PlotScene scene = drawPlot(r, PlotKind::Magnitude, w, h, U',');
        const PlotText* designed = findText(scene, "\u22123 дБ: " + figures.cutoff);
        const PlotText* standard = findText(scene, "\u22123 дБ, E24: " + figures.standardCutoff);
        ASSERT_TRUE(designed != nullptr && standard != nullptr) << w;
        EXPECT_FALSE(overlap(boxOf(*designed), boxOf(*standard))) << w;
    }
}

TEST(PlotTest, DescriptionTellsTheFiguresAsTheLabelsDo) {
    for (const char* hz : {"1000", "1e12"}) {
        const FilterReport r = report(4, hz, Series::E24);
        const ReportFigures figures = reportFigures(r, U',');
        const std::string description = drawPlot(r, PlotKind::Magnitude, 600, 300, U',').description;
        for (const std::string& said :
             {"\u22123 дБ: " + figures.cutoff + ",", "с номиналами E24: " + figures.standardCutoff + ".",
              "допуске " + figures.tolerance + " %", "от " + figures.cutoffLow + " до " + figures.cutoffHigh + "."}) {
            EXPECT_NE(description.find(said), std::string::npos) << said << "\n" << description;
        }
    }
}

TEST(PlotTest, OtherKindsDescribeThemselves) {
    const FilterReport r = report();
    const PlotScene phase = drawPlot(r, PlotKind::Phase, 600, 400, U'.');
    EXPECT_EQ(phase.name, "График ФЧХ фильтра");
    EXPECT_NE(phase.description.find("до \u2212358 градусов"), std::string::npos) << phase.description;
    EXPECT_TRUE(hasText(phase, "Фаза, градусы"));
    const PlotScene delay = drawPlot(r, PlotKind::GroupDelay, 600, 400, U'.');
    EXPECT_TRUE(hasText(delay, "Групповая задержка, мкс"));
    EXPECT_NE(delay.description.find(" мкс на частоте "), std::string::npos) << delay.description;
    EXPECT_EQ(std::count_if(delay.paths.begin(), delay.paths.end(), [](const PlotPath& p) { return p.closed; }), 0);
}

// A report of the 10 Hz to 100 kHz range with a mask counted from 0 dB, the ideal source's DC level.
FilterReport masked(int order, std::vector<MaskBand> passbands, std::vector<MaskBand> stopbands) {
    AnalysisOptions options;
    options.samples = 50;
    options.mask = ResponseMask{0, std::move(passbands), std::move(stopbands)};
    return analyseFilter(test::designedLadder(order, "1000", "50"), options);
}

struct Extent {
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
};

// The mask's shaded areas, from the left: the filled rectangles but the inset's white ground.
std::vector<Extent> maskAreas(const PlotScene& scene) {
    std::vector<Extent> areas;
    for (const PlotPath& p : scene.paths) {
        if (!p.closed || p.points.size() != 4 || p.color.rgb == scene.background.rgb) continue;
        Extent e;
        for (const PlotPoint& q : p.points) {
            e = {std::min(e.left, q.x), std::min(e.top, q.y), std::max(e.right, q.x), std::max(e.bottom, q.y)};
        }
        areas.push_back(e);
    }
    std::sort(areas.begin(), areas.end(), [](const Extent& a, const Extent& b) { return a.left < b.left; });
    return areas;
}

TEST(PlotTest, MaskShadesWhatTheCurveMustAvoidWithinTheFrame) {
    // The passband from below the range to 700 Hz, cut at 10 Hz; the stop band past it, cut at 100 kHz,
    // at a limit the curve passes (order 4 reaches the 100 dB the plot is cut at), ones it never
    // reaches (order 1 ends near -40 dB), on a tick and a quarter step past one, and one past that cut.
    const struct {
        int order;
        double stopHz;
        double stopDb;
        const char* said;
    } cases[] = {
        {4, 5000, 60, "полоса задерживания от 5 кГц до 100 кГц, не выше \u221260 дБ"},
        {1, 3000, 60, "полоса задерживания от 3 кГц до 100 кГц, не выше \u221260 дБ"},
        {1, 3000, 65, "полоса задерживания от 3 кГц до 100 кГц, не выше \u221265 дБ"},
        {4, 5000, 130, "полоса задерживания от 5 кГц до 100 кГц, не выше \u2212130 дБ"},
    };
    for (const auto& c : cases) {
        const FilterReport r = masked(c.order, {{1, 700, 3}}, {{c.stopHz, 1e6, c.stopDb}});
        const PlotScene scene = drawPlot(r, PlotKind::Magnitude, 600, 300, U',');
        const Box frame = frameOf(scene);
        const auto x = [&](double hz) { return frame.left + std::log10(hz / 10) / 4 * (frame.right - frame.left); };
        const std::vector<std::pair<double, double>> ticks = tickLabels(scene);
        ASSERT_GE(ticks.size(), 2u);
        const auto y = [&](double db) {
            const auto [y0, v0] = ticks.front();
            const auto [y1, v1] = ticks.back();
            return y0 + (db - v0) / (v1 - v0) * (y1 - y0);
        };
        const std::vector<Extent> areas = maskAreas(scene);
        ASSERT_EQ(areas.size(), 2u) << c.order;
        const Extent &pass = areas[0], &stop = areas[1];
        EXPECT_NEAR(pass.left, frame.left, 0.01);
        EXPECT_NEAR(pass.right, x(700), 0.01);
        EXPECT_NEAR(pass.top, y(-3), 0.01);
        EXPECT_NEAR(pass.bottom, frame.bottom, 0.01);
        EXPECT_NEAR(stop.left, x(c.stopHz), 0.01);
        EXPECT_NEAR(stop.right, frame.right, 0.01);
        EXPECT_NEAR(stop.top, frame.top, 0.01);
        EXPECT_NEAR(stop.bottom, y(-c.stopDb), 0.01) << c.order << " " << c.stopDb;
        // The stop band's limit within the frame and clear of its foot, where its edge would not show.
        EXPECT_LT(stop.bottom, frame.bottom - 2) << c.order << " " << c.stopDb;
        // Beneath the curves.
        const std::vector<const PlotPath*> curves = curvesOf(scene);
        ASSERT_FALSE(curves.empty());
        const auto area = std::find_if(scene.paths.begin(), scene.paths.end(),
                                       [](const PlotPath& p) { return p.closed && p.points.size() == 4; });
        EXPECT_LT(&*area, curves.front());
        EXPECT_TRUE(hasText(scene, "маска"));
        const std::string yield = reportFigures(r, U',').maskYield;
        EXPECT_FALSE(yield.empty());
        for (const std::string& said : {std::string(c.said), "Маске отвечают " + yield + " % схем"}) {
            EXPECT_NE(scene.description.find(said), std::string::npos) << said << "\n" << scene.description;
        }
    }
}

TEST(PlotTest, MaskOutsideTheRangeOrOnOtherPlotsChangesNothing) {
    // Order 1 ends near -40 dB, so that a -60 dB limit drawn or counted would move its axis.
    const FilterReport plain = report(1);
    const FilterReport outside = masked(1, {{1, 5, 3}}, {{2e5, 1e6, 60}});
    const FilterReport inside = masked(1, {{1, 700, 3}}, {{3000, 1e6, 60}});
    const struct {
        const FilterReport* r;
        PlotKind kind;
    } cases[] = {{&outside, PlotKind::Magnitude}, {&inside, PlotKind::Phase}, {&inside, PlotKind::GroupDelay}};
    for (const auto& c : cases) {
        PlotScene scene = drawPlot(*c.r, c.kind, 600, 300, U',');
        PlotScene expected = drawPlot(plain, c.kind, 600, 300, U',');
        // The magnitude's description tells the yield even of bands the plot leaves out.
        if (c.kind == PlotKind::Magnitude) scene.description = expected.description = "";
        EXPECT_EQ(svgOf(scene), svgOf(expected)) << static_cast<int>(c.kind);
    }
}

TEST(PlotTest, SvgEscapesEveryText) {
    // The scene is built by hand, so that svgOf alone is tested, with markup characters in each
    // kind of text it writes: name, description and label.
    PlotScene scene;
    scene.width = 100;
    scene.height = 50;
    scene.name = "a<b>&\"c'";
    scene.description = "</desc><script>alert(1)</script>\x01";
    scene.texts.push_back({{1, 2}, "<tspan>", TextAnchor::Middle, 11, {}, true});
    scene.paths.push_back({{{0, 0}, {10.126, 5}}, {0xABCDEF, 0.5}, 1.5, true, false});
    const std::string svg = svgOf(scene);
    EXPECT_EQ(svg.find("<script"), std::string::npos);
    EXPECT_EQ(svg.find("<tspan"), std::string::npos);
    EXPECT_NE(svg.find("a&lt;b&gt;&amp;&quot;c&apos;"), std::string::npos);
    // Coordinates are rounded to two decimals, 10.126 to 10.13, and whole numbers are written
    // without a point.
    EXPECT_NE(svg.find("d=\"M0 0L10.13 5\""), std::string::npos) << svg;
    EXPECT_NE(svg.find("stroke=\"#ABCDEF\""), std::string::npos);
    // The last field of the text above asks for vertical writing: a quarter turn about the text's
    // own position (1, 2), so that it stays where it was placed.
    EXPECT_NE(svg.find("transform=\"rotate(-90 1 2)\""), std::string::npos);
    // XML 1.0 does not allow this control character even as a character reference, so it has to be
    // gone from the output and not just escaped.
    EXPECT_EQ(svg.find('\x01'), std::string::npos);
}

}  // namespace
}  // namespace zvenar::analysis
