/*
 * Describes the program's own controls to assistive technology through a factory that Qt calls
 * when an object needs an interface. A link's press action goes to the label's activate(), so it
 * takes the same path as a click.
 */
#include "accessibility.h"

#include "clickable_label.h"
#include "schematic_picture.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace zvenar::ui {
namespace {

class AccessibleLink : public QAccessibleWidget {
public:
    explicit AccessibleLink(ClickableLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text kind) const override {
        // A name set on the widget wins; only without one does the shown text serve.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return label()->text();  // the address, as shown
        }
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }

    QStringList actionNames() const override { return QStringList(pressAction()) << QAccessibleWidget::actionNames(); }

    void doAction(const QString& action) override {
        if (action == pressAction()) {
            label()->activate();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

    // Return is one of the keys that ClickableLabel::keyPressEvent accepts, so the two must change
    // together.
    QStringList keyBindingsForAction(const QString& action) const override {
        return action == pressAction() ? QStringList(QStringLiteral("Return")) : QStringList();
    }

private:
    // The cast holds because interfaceFor makes this object only for a ClickableLabel.
    ClickableLabel* label() const { return static_cast<ClickableLabel*>(widget()); }
};

QAccessibleInterface* interfaceFor(const QString& className, QObject* object) {
    if (className == QLatin1String(ClickableLabel::staticMetaObject.className())) {
        return new AccessibleLink(static_cast<ClickableLabel*>(object));
    }
    if (className == QLatin1String(SchematicPicture::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    }
    // Null leaves the object to Qt's other factories and its built-in interfaces.
    return nullptr;
}

}  // namespace

void installAccessibleInterfaces() {
    // The static initialiser runs once, so later calls do not register the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        return true;
    }();
    (void)installed;
}

}  // namespace zvenar::ui
