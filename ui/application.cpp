#include "application.h"

#include "embedded_resources.h"
#include "error_display.h"
#include "locale_settings.h"

#include <QEvent>
#include <QFont>
#include <QIcon>
#include <QStyle>

namespace zvenar::ui {

ZvenarApplication::ZvenarApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(kApplicationTitle);
    setDesktopFileName(QStringLiteral("zvenar"));
    registerEmbeddedResources();
    setWindowIcon(QIcon(QStringLiteral(":/icon/zvenar.png")));  // every window's icon
    // The windows are designed on classic desktop metrics, with a group's caption standing on its
    // frame line. Fusion, Qt's own style on Linux, sets the caption above the frame instead, where
    // it would collide with the designed fields; Qt's Windows style keeps the design.
    if (style()->name() == QLatin1String("fusion")) {
        setStyle(QStringLiteral("Windows"));
    }
    followRegionalSettingsChanges();
}

bool ZvenarApplication::event(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        readLocaleFormats();
    }
    return QApplication::event(event);
}

void installFontSubstitutes() {
    QFont::insertSubstitutions(
        QStringLiteral("MS Sans Serif"),
        {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
}

}  // namespace zvenar::ui
