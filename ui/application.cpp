#include "application.h"

#include "Unit1.h"
#include "Unit3.h"
#include "Unit4.h"
#include "controls/accessibility.h"
#include "controls/enter_presses_buttons.h"
#include "design/classic_style.h"
#include "error_display.h"
#include "pictures/embedded_resources.h"
#include "pictures/program_icon.h"
#include "platform/decimal_mark.h"

#include <QEvent>
#include <QFont>
#include <QStyle>

namespace zvenar::ui {

ZvenarApplication::ZvenarApplication(int& argc, char** argv)
    : QApplication(argc, argv), enterPressesButtons_(std::make_unique<EnterPressesButtons>()) {
    setApplicationName(kApplicationTitle);
    setDesktopFileName(QStringLiteral("zvenar"));
    registerEmbeddedResources();
    setWindowIcon(programIcon());  // every window's icon
    // The windows are designed on classic desktop metrics, with a group's caption standing on its
    // frame line. Fusion, Qt's own style on Linux, sets the caption above the frame instead, where
    // it would collide with the designed fields; Qt's Windows style keeps the design.
    if (style()->name() == QLatin1String("fusion")) {
        setStyle(makeClassicStyle());
    }
    installAccessibleInterfaces();
    installEventFilter(enterPressesButtons_.get());
    followDecimalMarkChanges();
}

ZvenarApplication::~ZvenarApplication() { destroyWindows(); }

void ZvenarApplication::createWindows() {
    createMainWindow();
    createDialogs();
}

void ZvenarApplication::createMainWindow() {
    form1_ = std::make_unique<TForm1>();
    Form1 = form1_.get();
}

void ZvenarApplication::createDialogs() {
    form3_ = std::make_unique<TForm3>();
    Form3 = form3_.get();
    form4_ = std::make_unique<TForm4>();
    Form4 = form4_.get();
}

void ensureDialogs() {
    if (Form3 == nullptr || Form4 == nullptr) {
        qobject_cast<ZvenarApplication*>(QCoreApplication::instance())->createDialogs();
    }
}

void ZvenarApplication::destroyWindows() {
    Form4 = nullptr;
    form4_.reset();
    Form3 = nullptr;
    form3_.reset();
    Form1 = nullptr;
    form1_.reset();
}

bool ZvenarApplication::event(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        readDecimalMark();
    }
    return QApplication::event(event);
}

void installFontSubstitutes() {
    QFont::insertSubstitutions(
        QStringLiteral("MS Sans Serif"),
        {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
}

}  // namespace zvenar::ui
