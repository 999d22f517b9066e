// The decimal mark follows the system's regional settings. On Windows they are read again when they
// change while the program runs and the system announces it. On Linux the locale environment is the
// setting: a desktop hands it to each program it starts and never changes it in a running one, so
// the mark is read once, at start-up, by the rule tested here.
#include "calc/number_text.h"
#include "platform/decimal_mark.h"
#include "ui_test_support.h"

#include <QHash>

#ifdef Q_OS_WIN
#include <QWidget>

#include <windows.h>

#include <string>
#endif

namespace {

#ifdef Q_OS_WIN
// The user's decimal symbol as stored, "" if it cannot be read.
std::wstring storedDecimalSymbol() {
    wchar_t symbol[8] = {};
    return GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, symbol, 8) > 0 ? symbol : L"";
}

// What Control Panel does: store the user's decimal symbol, then tell every window.
void changeDecimalSymbol(const wchar_t* symbol, bool announce) {
    QVERIFY(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, symbol));
    if (announce) {
        SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"), SMTO_ABORTIFHUNG,
                            5000, nullptr);
    }
}
#else
const char* const kLocaleVariables[] = {"LC_ALL", "LC_NUMERIC", "LANG"};
// In the table below: the variable is not in the environment at all.
const QByteArray kUnset = QByteArrayLiteral("(unset)");

void setVariable(const char* name, const QByteArray& value) {
    if (value == kUnset) {
        qunsetenv(name);
    } else {
        qputenv(name, value);
    }
}
#endif

}  // namespace

class DecimalMarkTest : public QObject {
    Q_OBJECT

#ifdef Q_OS_WIN
private:
    // The symbol of whoever runs the test, given back after each test function, failed or not: a
    // developer's own Windows keeps its setting, and the tests that run after this one (never beside
    // it: RUN_SERIAL) see it unchanged.
    std::wstring saved;
#else
private:
    QHash<QByteArray, QByteArray> saved;
#endif

private Q_SLOTS:
#ifdef Q_OS_WIN
    void initTestCase() {
        saved = storedDecimalSymbol();
        QVERIFY(!saved.empty());
    }

    void cleanup() { changeDecimalSymbol(saved.c_str(), true); }

    void readsTheDecimalSymbolAgainWhenAnnounced() {
        // A top-level window, so that the system's broadcast has somewhere to arrive.
        QWidget window;
        window.winId();
        changeDecimalSymbol(L".", true);
        QCOMPARE(zvenar::DecimalMark, U'.');
        changeDecimalSymbol(L",", false);
        QCOMPARE(zvenar::DecimalMark, U'.');  // read only when announced
        changeDecimalSymbol(L",", true);
        QCOMPARE(zvenar::DecimalMark, U',');
        QCOMPARE(zvenar::ui::userDecimalMark(), U',');
    }
#else
    void initTestCase() {
        for (const char* variable : kLocaleVariables) {
            saved.insert(variable, qEnvironmentVariableIsSet(variable) ? qgetenv(variable) : kUnset);
        }
    }

    void cleanupTestCase() {
        for (auto it = saved.cbegin(); it != saved.cend(); ++it) {
            setVariable(it.key().constData(), it.value());
        }
        zvenar::ui::readDecimalMark();
    }

    void theLocaleEnvironmentNamesTheDecimalMark_data() {
        QTest::addColumn<QByteArray>("lcAll");
        QTest::addColumn<QByteArray>("lcNumeric");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<char32_t>("mark");
        // en_US writes "1.5", de_DE and ru_RU "1,5"; each precedence is shown both ways.
        const QByteArray en = "en_US.UTF-8", de = "de_DE.UTF-8", ru = "ru_RU.UTF-8", none = kUnset, empty = "";
        // clang-format off
        //                                                LC_ALL                    LC_NUMERIC        LANG
        QTest::newRow("nothing set")                   << none                   << none           << none << U'.';
        QTest::newRow("LANG alone")                    << none                   << none           << ru   << U',';
        QTest::newRow("LC_NUMERIC before LANG, dot")   << none                   << en             << ru   << U'.';
        QTest::newRow("LC_NUMERIC before LANG, comma") << none                   << de             << en   << U',';
        QTest::newRow("LC_ALL before the others, dot") << en                     << ru             << ru   << U'.';
        QTest::newRow("LC_ALL before the others, comma") << ru                   << en             << en   << U',';
        QTest::newRow("empty LC_ALL skipped")          << empty                  << ru             << en   << U',';
        QTest::newRow("empty LC_ALL, LC_NUMERIC")      << empty                  << empty          << de   << U',';
        QTest::newRow("codeset stripped")              << QByteArray("de_DE.utf8") << none         << none << U',';
        QTest::newRow("codeset and modifier")          << QByteArray("de_DE.ISO-8859-15@euro") << none << none << U',';
        QTest::newRow("modifier stripped")             << none                   << QByteArray("ru_RU@cyrillic") << en << U',';
        QTest::newRow("C before LANG")                 << QByteArray("C")        << none           << ru   << U'.';
        QTest::newRow("C.UTF-8 before LANG")           << none                   << QByteArray("C.UTF-8") << ru << U'.';
        QTest::newRow("POSIX before LANG")             << none                   << QByteArray("POSIX") << de << U'.';
        // clang-format on
    }

    // What start-up does: read the environment into the calculation's DecimalMark.
    void theLocaleEnvironmentNamesTheDecimalMark() {
        QFETCH(QByteArray, lcAll);
        QFETCH(QByteArray, lcNumeric);
        QFETCH(QByteArray, lang);
        QFETCH(char32_t, mark);
        const QByteArray values[] = {lcAll, lcNumeric, lang};
        for (int k = 0; k < 3; ++k) {
            setVariable(kLocaleVariables[k], values[k]);
        }
        zvenar::DecimalMark = U'?';
        zvenar::ui::readDecimalMark();
        QCOMPARE(zvenar::DecimalMark, mark);
    }
#endif
};

ZVENAR_UI_TEST_MAIN(DecimalMarkTest)
#include "test_decimal_mark.moc"
