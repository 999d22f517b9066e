/*
 * Gives registered widget classes the role of a picture through one accessibility factory, which
 * looks class names up in a shared list that showAsPictures() fills.
 */
#include "scene_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace zvenar::ui {

namespace {

QStringList& pictureClasses() {
    static QStringList classes;
    return classes;
}

QAccessibleInterface* pictureInterface(const QString& className, QObject* object) {
    // The cast holds only while every listed class derives from QWidget.
    if (pictureClasses().contains(className)) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    }
    // Null lets Qt go on to other factories and base classes.
    return nullptr;
}

}  // namespace

void showAsPictures(const QMetaObject& type) {
    static const bool installed = [] {
        QAccessible::installFactory(pictureInterface);
        return true;
    }();
    (void)installed;
    // The name carries its namespaces, as in "zvenar::ui::PlotView", the same string Qt passes to
    // the factory.
    const QString name = QString::fromLatin1(type.className());
    if (!pictureClasses().contains(name)) pictureClasses() << name;
}

void describeAfterScene(QWidget* control, const analysis::PlotScene& scene) {
    const QString name = QString::fromStdString(scene.name);
    const QString description = QString::fromStdString(scene.description);
    if (control->accessibleName() != name) control->setAccessibleName(name);
    if (control->accessibleDescription() != description) control->setAccessibleDescription(description);
}

}  // namespace zvenar::ui
