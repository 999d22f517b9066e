#include "plot_view.h"

#include "scene_painter.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

#include <utility>

namespace zvenar::ui {
namespace {

// A plot is a picture to assistive technology, named and described by its scene.
QAccessibleInterface* plotInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(PlotView::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    }
    return nullptr;
}

}  // namespace

PlotView::PlotView(QWidget* parent) : QWidget(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(plotInterface);
        return true;
    }();
    (void)installed;
    setAttribute(Qt::WA_OpaquePaintEvent);  // every pixel is painted, by the scene or the background
}

void PlotView::setReport(std::shared_ptr<const analysis::FilterReport> report, char32_t decimalMark) {
    report_ = std::move(report);
    decimalMark_ = decimalMark;
    redraw();
}

void PlotView::setKind(analysis::PlotKind kind) {
    kind_ = kind;
    redraw();
}

void PlotView::resizeEvent(QResizeEvent*) { redraw(); }

void PlotView::redraw() {
    if (report_ == nullptr) {
        scene_ = {};
        update();
        return;
    }
    scene_ = analysis::drawPlot(*report_, kind_, width(), height(), decimalMark_);
    // A screen reader is told of a change only when there is one, not on every step of a resize.
    const QString name = QString::fromStdString(scene_.name);
    const QString description = QString::fromStdString(scene_.description);
    if (accessibleName() != name) {
        setAccessibleName(name);
    }
    if (accessibleDescription() != description) {
        setAccessibleDescription(description);
    }
    update();
}

void PlotView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (report_ != nullptr) {
        paintScene(painter, scene_, font());
    }
}

}  // namespace zvenar::ui
