// The user's decimal mark on Windows: from the decimal symbol of the regional settings, followed
// through the WM_SETTINGCHANGE broadcast that Control Panel sends after a change.
#include "decimal_mark.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <windows.h>

#include <cwchar>

namespace zvenar::ui {
namespace {

class RegionalSettingsFilter : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "windows_generic_MSG") {
            return false;
        }
        const MSG* msg = static_cast<const MSG*>(message);
        // lParam names the section that changed; "intl" is the regional settings.
        if (msg->message == WM_SETTINGCHANGE && msg->lParam != 0 &&
            std::wcscmp(reinterpret_cast<const wchar_t*>(msg->lParam), L"intl") == 0) {
            readDecimalMark();
        }
        return false;  // other windows may want the broadcast too
    }
};

}  // namespace

char32_t userDecimalMark() {
    wchar_t symbol[8] = {};  // the decimal symbol has at most three characters
    // Read from the system each time: QLocale::system() keeps what it read first.
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, symbol, 8);
    return decimalMarkOf(QString::fromWCharArray(symbol, length > 1 ? length - 1 : 0));  // without the NUL
}

void followDecimalMarkChanges() {
    static RegionalSettingsFilter filter;
    QCoreApplication::instance()->installNativeEventFilter(&filter);
}

}  // namespace zvenar::ui
