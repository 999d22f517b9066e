// The decimal separator follows the user's regional settings, also when they change while the
// program runs and the system announces it.
#include "calc/number_text.h"
#include "locale_settings.h"
#include "ui_test_support.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

#ifdef Q_OS_WIN
// What Control Panel does: store the user's decimal symbol, then tell every window.
void changeDecimalSymbol(const wchar_t* symbol, bool announce) {
    QVERIFY(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, symbol));
    if (announce) {
        SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"), SMTO_ABORTIFHUNG,
                            5000, nullptr);
    }
}
#else
// What a desktop does: a new locale in the environment, then Qt's locale-change event.
void changeDecimalSymbol(const char* locale, bool announce) {
    qputenv("LC_ALL", locale);
    if (announce) {
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    }
}
#endif

}  // namespace

class RegionalSettingsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() {
#ifdef Q_OS_WIN
        changeDecimalSymbol(L".", true);
#else
        changeDecimalSymbol("C", true);
#endif
    }

    void readsTheDecimalSymbolAgainWhenAnnounced() {
        // A top-level window, so that the system's broadcast has somewhere to arrive.
        QWidget window;
        window.winId();
#ifdef Q_OS_WIN
        const wchar_t* dot = L".";
        const wchar_t* comma = L",";
#else
        const char* dot = "C";
        const char* comma = "ru_RU.UTF-8";
#endif
        changeDecimalSymbol(dot, true);
        QCOMPARE(zvenar::DecimalMark, U'.');
        changeDecimalSymbol(comma, false);
        QCOMPARE(zvenar::DecimalMark, U'.');  // read only when announced
        changeDecimalSymbol(comma, true);
        QCOMPARE(zvenar::DecimalMark, U',');
        QCOMPARE(zvenar::ui::userDecimalMark(), U',');
    }
};

ZVENAR_UI_TEST_MAIN(RegionalSettingsTest)
#include "test_regional_settings.moc"
