/*
 * Turns a laid-out scene into QPainter calls. paintScene fills the background and hands the paths,
 * then the texts, to helpers that each set the pen, brush or font they need. Those settings stay
 * changed between helpers, so the outer save and restore give the caller's painter back as it was.
 */
#include "scene_painter.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include <algorithm>

namespace zvenar::ui {
namespace {

QColor colorOf(const analysis::PlotColor& color) {
    QColor result = QColor::fromRgb(static_cast<QRgb>(color.rgb & 0xFFFFFFu));
    // Clamped because setAlphaF takes only 0 to 1.
    result.setAlphaF(static_cast<float>(std::clamp(color.opacity, 0.0, 1.0)));
    return result;
}

QPolygonF polygonOf(const analysis::PlotPath& path) {
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(path.points.size()));
    for (const analysis::PlotPoint& point : path.points) {
        polygon << QPointF(point.x, point.y);
    }
    return polygon;
}

void paintPath(QPainter& painter, const analysis::PlotPath& path) {
    const QPolygonF polygon = polygonOf(path);
    // drawPolygon joins the last point to the first; width and dashed play no part here.
    if (path.closed) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colorOf(path.color));
        painter.drawPolygon(polygon);
        return;
    }
    QPen pen(colorOf(path.color), path.width, path.dashed ? Qt::DashLine : Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(polygon);
}

void paintText(QPainter& painter, const analysis::PlotText& text, QFont font) {
    // QFont needs a pixel size above 0, so 0.4, which rounds to 0, becomes 1.
    font.setPixelSize(std::max(1, qRound(text.size)));
    painter.setFont(font);
    painter.setPen(colorOf(text.color));
    const QString shown = QString::fromStdString(text.text);
    const qreal width = QFontMetricsF(font, painter.device()).horizontalAdvance(shown);
    // A text 40 wide starts 20 before its point for Middle and 40 before it for End.
    const qreal shift = text.anchor == analysis::TextAnchor::Middle ? width / 2
                        : text.anchor == analysis::TextAnchor::End  ? width
                                                                    : 0;
    painter.save();
    painter.translate(text.at.x, text.at.y);
    if (text.vertical) {
        painter.rotate(-90);
    }
    // The shift follows the turned axes, so anchoring also works along a vertical baseline.
    painter.drawText(QPointF(-shift, 0), shown);
    painter.restore();
}

}  // namespace

void paintScene(QPainter& painter, const analysis::PlotScene& scene, const QFont& font) {
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.fillRect(QRectF(0, 0, scene.width, scene.height), colorOf(scene.background));
    for (const analysis::PlotPath& path : scene.paths) {
        paintPath(painter, path);
    }
    for (const analysis::PlotText& text : scene.texts) {
        paintText(painter, text, font);
    }
    painter.restore();
}

}  // namespace zvenar::ui
