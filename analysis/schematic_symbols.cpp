// The schematic's symbols: an inductor's row of humps, a capacitor's two plates, an IEC resistor's
// rectangle, the source's circle with a sine, wires and junction dots, all as polylines and polygons.
#include "schematic_symbols.h"

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>
#include <vector>

namespace zvenar::analysis::schematics {

namespace {

constexpr double kStroke = 1.5;
constexpr double kPlateStroke = 2.5;
constexpr double kPi = std::numbers::pi;

// Four humps of radius 5 side by side make the inductor's body 2 * 4 * 5 = 40 long.
constexpr int kHumps = 4;
constexpr double kHumpRadius = 5;
// Also the capacitor's body length, so the plates stand 3 either side of its centre.
constexpr double kPlateGap = 6;
constexpr double kPlateHalf = 11;
constexpr double kResistorLength = 30;
constexpr double kResistorHalf = 5;
constexpr double kDotRadius = 2.75;

// Takes the points by value so that callers can move a long polyline in and it goes on into the
// scene without a copy.
void addLine(PlotScene& scene, std::vector<PlotPoint> points, double width = kStroke) {
    PlotPath path;
    path.points = std::move(points);
    path.color = kInk;
    path.width = width;
    scene.paths.push_back(std::move(path));
}

}  // namespace

SymbolSize symbolSize(Symbol symbol) {
    // Across the line, half a stroke beyond the shape's own reach.
    switch (symbol) {
        // The humps reach only to negative v, 5 plus 1 for the stroke; on the other side there is
        // just the line's own half stroke, rounded up to 1.
        case Symbol::Inductor: return {2 * kHumps * kHumpRadius, kHumpRadius + 1, 1};
        case Symbol::Capacitor: return {kPlateGap, kPlateHalf + 1, kPlateHalf + 1};
        case Symbol::Resistor: return {kResistorLength, kResistorHalf + 1, kResistorHalf + 1};
    }
    return {};
}

void addSymbol(PlotScene& scene, const Axis& axis, Symbol symbol, double from, double centre, double to) {
    // Taken from symbolSize so that the leads end exactly where the body begins and the layout's
    // lengths match what is drawn.
    const double half = symbolSize(symbol).length / 2;
    switch (symbol) {
        case Symbol::Inductor: {
            // One line: the lead, the humps as half circles bulging to negative v, the other lead.
            std::vector<PlotPoint> points{axis.at(from, 0)};
            constexpr int kSteps = 10;
            for (int hump = 0; hump < kHumps; ++hump) {
                // Hump centres are a diameter apart: with centre = 30, half is 20 and they fall at
                // 15, 25, 35 and 45, filling the body from 10 to 50.
                const double middle = centre - half + (2 * hump + 1) * kHumpRadius;
                // Both end steps are included, so each hump starts on the line where the one
                // before ended and the polyline stays unbroken.
                for (int step = 0; step <= kSteps; ++step) {
                    const double angle = kPi * step / kSteps;
                    // The minus before the cosine runs the half circle from low u to high u as the
                    // angle grows; without it the line would double back at each hump.
                    points.push_back(axis.at(middle - kHumpRadius * std::cos(angle), -kHumpRadius * std::sin(angle)));
                }
            }
            points.push_back(axis.at(to, 0));
            addLine(scene, std::move(points));
            return;
        }
        case Symbol::Capacitor:
            // Two separate leads, each stopping at its plate, keep the gap between the plates
            // open.
            addLine(scene, {axis.at(from, 0), axis.at(centre - half, 0)});
            addLine(scene, {axis.at(centre + half, 0), axis.at(to, 0)});
            for (const double plate : {centre - half, centre + half}) {
                addLine(scene, {axis.at(plate, -kPlateHalf), axis.at(plate, kPlateHalf)}, kPlateStroke);
            }
            return;
        case Symbol::Resistor:
            addLine(scene, {axis.at(from, 0), axis.at(centre - half, 0)});
            addLine(scene, {axis.at(centre + half, 0), axis.at(to, 0)});
            // The first corner is repeated at the end to complete the outline: a path marked
            // closed would be filled by svgOf, not stroked.
            addLine(scene, {axis.at(centre - half, -kResistorHalf), axis.at(centre + half, -kResistorHalf),
                            axis.at(centre + half, kResistorHalf), axis.at(centre - half, kResistorHalf),
                            axis.at(centre - half, -kResistorHalf)});
            return;
    }
}

void addWire(PlotScene& scene, PlotPoint from, PlotPoint to) {
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    // A wire of no length has no direction, and dividing by it below would put NaN into the
    // coordinates.
    if (length == 0) return;
    // Half a stroke longer at either end, so that two wires meeting at a corner close it squarely.
    const double dx = (to.x - from.x) / length * kStroke / 2, dy = (to.y - from.y) / length * kStroke / 2;
    // A wire from x = 10 to x = 30 is drawn from 9.25 to 30.75.
    addLine(scene, {{from.x - dx, from.y - dy}, {to.x + dx, to.y + dy}});
}

void addDot(PlotScene& scene, PlotPoint at) {
    PlotPath dot;
    constexpr int kCorners = 12;
    // Stops short of the full turn, since the closed path joins the last corner to the first.
    for (int k = 0; k < kCorners; ++k) {
        const double angle = 2 * kPi * k / kCorners;
        dot.points.push_back({at.x + kDotRadius * std::cos(angle), at.y + kDotRadius * std::sin(angle)});
    }
    dot.color = kInk;
    dot.closed = true;
    scene.paths.push_back(std::move(dot));
}

void addSource(PlotScene& scene, PlotPoint centre) {
    constexpr int kSteps = 48;
    std::vector<PlotPoint> circle, sine;
    // Runs to the full turn inclusive, coming back to the starting point, because this circle is a
    // stroked line and not a closed path.
    for (int k = 0; k <= kSteps; ++k) {
        const double angle = 2 * kPi * k / kSteps;
        circle.push_back({centre.x + kSourceRadius * std::cos(angle), centre.y + kSourceRadius * std::sin(angle)});
    }
    constexpr double kSineHalfWidth = 7, kSineHeight = 4;
    for (int k = 0; k <= 24; ++k) {
        const double t = k / 24.0;
        // y grows downwards, so the sine is subtracted to make the first half-wave rise: at t =
        // 0.25 the point is 3.5 left of the centre and 4 above it.
        sine.push_back(
            {centre.x - kSineHalfWidth + 2 * kSineHalfWidth * t, centre.y - kSineHeight * std::sin(2 * kPi * t)});
    }
    addLine(scene, std::move(circle));
    addLine(scene, std::move(sine));
}

}  // namespace zvenar::analysis::schematics
