/*
 * Replaces a window's font family when it is installed but cannot draw Cyrillic. Two fixed
 * families and then Qt's substitutes for the designed one are tried in order; the first that is
 * installed and has Cyrillic is used, and if none qualifies the fonts stay as they are.
 */
#include "designed_font.h"

#include <QFont>
#include <QFontDatabase>
#include <QList>
#include <QStringList>
#include <QWidget>

namespace zvenar::ui {
namespace {

bool installed(const QString& family) { return QFontDatabase::families().contains(family, Qt::CaseInsensitive); }

bool showsCyrillic(const QString& family) {
    return QFontDatabase::writingSystems(family).contains(QFontDatabase::Cyrillic);
}

}  // namespace

void useDesignedFont(QWidget* window) {
    const QString designed = window->font().family();
    if (!installed(designed) || showsCyrillic(designed)) {
        return;
    }
    const QStringList standIns =
        QStringList{QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma")} + QFont::substitutes(designed);
    for (const QString& family : standIns) {
        if (installed(family) && showsCyrillic(family)) {
            // The window and every control whose design names the face (the bold link, say).
            QList<QWidget*> widgets = window->findChildren<QWidget*>();
            // findChildren() returns descendants only, so the window itself is added.
            widgets.prepend(window);
            for (QWidget* widget : widgets) {
                if (widget->font().family() == designed) {
                    // Editing a copy of the widget's own font keeps its size, weight and
                    // underline.
                    QFont font = widget->font();
                    font.setFamily(family);
                    widget->setFont(font);
                }
            }
            return;
        }
    }
}

}  // namespace zvenar::ui
