#include "scene_view.h"

#include "scene_painter.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

#include <cmath>
#include <utility>

namespace zvenar::ui {
namespace {

// A scene is a picture to assistive technology, named and described by the scene.
QAccessibleInterface* sceneInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(SceneView::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    }
    return nullptr;
}

}  // namespace

SceneView::SceneView(QWidget* parent) : QWidget(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(sceneInterface);
        return true;
    }();
    (void)installed;
    setAttribute(Qt::WA_OpaquePaintEvent);  // every pixel is painted, by the scene or the background
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SceneView::setScene(analysis::PlotScene scene) {
    scene_ = std::move(scene);
    // A screen reader is told of a change only when there is one.
    const QString name = QString::fromStdString(scene_.name);
    const QString description = QString::fromStdString(scene_.description);
    if (accessibleName() != name) {
        setAccessibleName(name);
    }
    if (accessibleDescription() != description) {
        setAccessibleDescription(description);
    }
    updateGeometry();
    update();
}

QSize SceneView::sizeHint() const {
    return {static_cast<int>(std::ceil(scene_.width)), static_cast<int>(std::ceil(scene_.height))};
}

QSize SceneView::minimumSizeHint() const { return sizeHint(); }

void SceneView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    paintScene(painter, scene_, font());
}

}  // namespace zvenar::ui
