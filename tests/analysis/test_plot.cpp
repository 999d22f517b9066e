// The plot's description: what it shows, where, and that its SVG is well-formed markup.
#include "analysis/plot.h"

#include "ladder_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace zvenar::analysis {
namespace {

FilterReport report(std::optional<Series> series = std::nullopt) {
    AnalysisOptions options;
    options.series = series;
    options.samples = 50;
    return analyseFilter(test::designedLadder(4, "1000", "50"), options);
}

bool hasText(const PlotScene& scene, const std::string& text) {
    return std::any_of(scene.texts.begin(), scene.texts.end(), [&](const PlotText& t) { return t.text == text; });
}

TEST(PlotTest, EverythingDrawnLiesInsideTheScene) {
    const FilterReport r = report(Series::E12);
    for (const PlotKind kind : {PlotKind::Magnitude, PlotKind::Phase, PlotKind::GroupDelay}) {
        for (const auto& [w, h] : {std::pair{800.0, 500.0}, std::pair{300.0, 200.0}, std::pair{10.0, 10.0}}) {
            const PlotScene scene = drawPlot(r, kind, w, h, U'.');
            EXPECT_GE(scene.width, 120);
            for (const PlotPath& path : scene.paths) {
                for (const PlotPoint& p : path.points) {
                    EXPECT_GE(p.x, 0);
                    EXPECT_LE(p.x, scene.width);
                    EXPECT_GE(p.y, 0);
                    EXPECT_LE(p.y, scene.height);
                }
            }
        }
    }
}

TEST(PlotTest, MagnitudeShowsItsGridMarkersAndLegend) {
    const PlotScene scene = drawPlot(report(Series::E24), PlotKind::Magnitude, 800, 500, U',');
    for (const char* label : {"10 Гц", "100 Гц", "1 кГц", "10 кГц", "100 кГц", "f = 1 кГц", "\u22123 дБ: 802 Гц",
                              "расчёт", "номиналы E24", "допуск \u00B15 %", "0", "\u221250"}) {
        EXPECT_TRUE(hasText(scene, label)) << label;
    }
    // The designed curve, the standard parts' curve and the band.
    EXPECT_EQ(std::count_if(scene.paths.begin(), scene.paths.end(), [](const PlotPath& p) { return p.closed; }), 1);
    EXPECT_NE(scene.description.find("801,999 Гц"), std::string::npos);
    EXPECT_NE(scene.description.find("спад 80 дБ на декаду"), std::string::npos);
}

TEST(PlotTest, OtherKindsDescribeThemselves) {
    const FilterReport r = report();
    const PlotScene phase = drawPlot(r, PlotKind::Phase, 600, 400, U'.');
    EXPECT_EQ(phase.name, "График ФЧХ фильтра");
    EXPECT_NE(phase.description.find("до \u2212358 градусов"), std::string::npos) << phase.description;
    EXPECT_TRUE(hasText(phase, "Фаза, градусы"));
    const PlotScene delay = drawPlot(r, PlotKind::GroupDelay, 600, 400, U'.');
    EXPECT_TRUE(hasText(delay, "Групповая задержка, мкс"));
    EXPECT_EQ(std::count_if(delay.paths.begin(), delay.paths.end(), [](const PlotPath& p) { return p.closed; }), 0);
}

TEST(PlotTest, SvgEscapesEveryText) {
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
    EXPECT_NE(svg.find("d=\"M0 0L10.13 5\""), std::string::npos) << svg;
    EXPECT_NE(svg.find("stroke=\"#ABCDEF\""), std::string::npos);
    EXPECT_NE(svg.find("transform=\"rotate(-90 1 2)\""), std::string::npos);
    EXPECT_EQ(svg.find('\x01'), std::string::npos);
}

}  // namespace
}  // namespace zvenar::analysis
