#include "designed_font.h"

#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QWidget>

namespace zvenar::ui {
namespace {

struct Family {
    bool installed = false;
    bool showsCyrillic = false;
};

// What the font database says of a family, asked once per family for the program's whole run (it
// adds no fonts of its own): filling in the database is the costliest part of opening a window.
const Family& lookUp(const QString& family) {
    static QHash<QString, Family> known;
    const auto found = known.constFind(family.toCaseFolded());
    if (found != known.constEnd()) {
        return *found;
    }
    static const QStringList installed = QFontDatabase::families();
    Family answer;
    answer.installed = installed.contains(family, Qt::CaseInsensitive);
    answer.showsCyrillic = answer.installed && QFontDatabase::writingSystems(family).contains(QFontDatabase::Cyrillic);
    return *known.insert(family.toCaseFolded(), answer);
}

// The family to show instead of the designed one; empty when the designed one shows Cyrillic.
QString standInFor(const QString& designed) {
    const Family& face = lookUp(designed);
    if (face.showsCyrillic) {
        return {};
    }
    // A Latin-only copy has two faces of the same design to try first; without any copy, the
    // stand-in is named outright, which spares the font database looking for the missing face.
    QStringList standIns = QFont::substitutes(designed);
    if (face.installed) {
        standIns = QStringList{QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma")} + standIns;
    }
    for (const QString& family : standIns) {
        if (lookUp(family).showsCyrillic) {
            return family;
        }
    }
    return {};
}

void setFamily(QWidget* widget, const QString& family) {
    QFont font = widget->font();
    font.setFamily(family);
    widget->setFont(font);
}

// Gives the window the stand-in the moment its design gives it the designed face.
class StandInFromTheStart : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FontChange) {
            auto* window = static_cast<QWidget*>(watched);
            const QString standIn = standInFor(window->font().family());
            if (!standIn.isEmpty()) {
                setFamily(window, standIn);
            }
        }
        return false;
    }
};

}  // namespace

void useDesignedFont(QWidget* window) {
    const QString designed = window->font().family();
    const QString standIn = standInFor(designed);
    if (standIn.isEmpty()) {
        return;
    }
    // The window and every control whose design names the face (the bold link, say).
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        if (widget->font().family() == designed) {
            setFamily(widget, standIn);
        }
    }
}

void useDesignedFontFromTheStart(QWidget* window) {
    window->installEventFilter(new StandInFromTheStart(window));
}

}  // namespace zvenar::ui
