// The About and Help windows: modal showing from the menu, closing without destroying, the mail link.
#include "build_settings.h"
#include "ui_test_support.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <functional>

// Takes the place of the desktop's mail program.
class MailCatcher : public QObject {
    Q_OBJECT

public:
    // Grows by one for each address opened, so a test can check how often mail was asked for as
    // well as the exact URL.
    QList<QUrl> urls;

public Q_SLOTS:
    // Has to stay a slot with this name: QDesktopServices::setUrlHandler is given "open" as text
    // and calls it through the meta-object, with the URL as its argument.
    void open(const QUrl& url) { urls.append(url); }
};

class TestAboutHelp : public QObject {
    Q_OBJECT

private:
    // Borrowed pointers, set again from the global form pointers in init(), since each test
    // function gets windows of its own. They must not be used after destroyWindows().
    TForm1* form = nullptr;
    TForm3* about = nullptr;
    TForm4* help = nullptr;

    // Opens a window from the menu and runs `whileOpen` inside its modal loop; the window must be
    // closed by then (a guard closes it after 5 s so that no test can hang).
    void whileShown(QAction* item, QDialog* window, const std::function<void()>& whileOpen) {
        // Queued before the menu item is triggered, because trigger() returns only when the modal
        // window has closed. The zero timer fires once the window's own event loop runs.
        QTimer::singleShot(0, window, [whileOpen] { whileOpen(); });
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, window, [window] { window->done(QDialog::Rejected); });
        guard.start(5000);
        item->trigger();
        // A single-shot timer is inactive once it has fired, so this fails exactly when the 5 s
        // guard had to close the window. A failed check inside `whileOpen` only leaves that
        // lambda, and if it skips the closing step, the guard ends the loop.
        QVERIFY2(guard.isActive(), "the window did not close");
    }
    // Finds the action by its object name: "N3" opens About and "N4" opens Help. An unknown name
    // gives null, which the callers do not expect.
    QAction* menuItem(const char* name) const { return form->findChild<QAction*>(name); }

private Q_SLOTS:
    void init() {
        // Comes before the windows are made, so that an error raised while they are being built is
        // also seen by the check in cleanup().
        zvenar::test::recordErrors();
        zvenar::test::application().createWindows();
        form = Form1;
        about = Form3;
        help = Form4;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
    }

    void cleanup() {
        QVERIFY(zvenar::test::recordedErrors().isEmpty());
        zvenar::test::application().destroyWindows();
    }

    void captionsAndTexts() {
        QCOMPARE(about->windowTitle(), QStringLiteral("Form3"));
        // The title bar and the name given to screen readers differ for About, so both are
        // checked.
        QCOMPARE(QAccessible::queryAccessibleInterface(about)->text(QAccessible::Name), QStringLiteral("О программе"));
        QCOMPARE(help->windowTitle(), QStringLiteral("Справка"));
        // The caption and the macro are joined as adjacent string literals, so ZVENAR_VERSION must
        // expand to a literal, not to a variable.
        QCOMPARE(about->findChild<QLabel*>("Label2")->text(), QStringLiteral("Версия программы: " ZVENAR_VERSION));
        QCOMPARE(about->findChild<QLabel*>("Label3")->text(), QStringLiteral("Выпущена: " ZVENAR_RELEASE_DATE_TEXT));
        QCOMPARE(help->findChild<QLabel*>("Label2")->text(), zvenar::ui::MessengerContact);
        const QLabel* address = help->findChild<QLabel*>("Label4");
        QCOMPARE(address->text(), zvenar::ui::MailtoTarget);
        // The label has to look like a link: bold, underlined, with a hand cursor and in dark
        // blue.
        QVERIFY(address->font().bold() && address->font().underline());
        QCOMPARE(address->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(address->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0x80));
        QVERIFY(!help->windowIcon().isNull());
    }

    void aboutReopensWhereItWasLeft() {
        // Moved away from its present place, so that a window which is simply put back at its
        // first position cannot pass.
        const QPoint moved = about->pos() + QPoint(40, 30);
        whileShown(menuItem("N3"), about, [this, moved] {
            QCOMPARE(QApplication::activeModalWidget(), about);
            about->move(moved);
            QTest::mouseClick(about->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        });
        QVERIFY(about->isHidden());
        // Filled in while the window is open and compared after it has closed, so a mismatch fails
        // the test function itself and not just the lambda.
        QPoint reopenedAt;
        const QSize size = about->size();
        whileShown(menuItem("N3"), about, [this, &reopenedAt] {
            reopenedAt = about->pos();
            about->close();
        });
        QCOMPARE(reopenedAt, moved);
        QCOMPARE(about->size(), size);
    }

    void closingEitherWindowKeepsTheProgramRunning_data() {
        // `item` is the object name of the menu action, `how` picks the branch that closes the
        // window.
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("how");
        // clang-format off
        QTest::newRow("About, button")              << "N3" << "click";
        QTest::newRow("About, Enter on the button") << "N3" << "Enter";
        QTest::newRow("About, close box")           << "N3" << "close box";
        QTest::newRow("Help, button")               << "N4" << "click";
        QTest::newRow("Help, Enter on the button")  << "N4" << "Enter";
        QTest::newRow("Help, close box")            << "N4" << "close box";
        // clang-format on
    }

    void closingEitherWindowKeepsTheProgramRunning() {
        QFETCH(QString, item);
        QFETCH(QString, how);
        // The cast gives both arms of the conditional a common type; TForm3* and TForm4* do not
        // convert to each other.
        QDialog* window = item == "N3" ? static_cast<QDialog*>(about) : help;
        bool quitRequested = false;
        connect(qApp, &QCoreApplication::aboutToQuit, this, [&quitRequested] { quitRequested = true; });
        whileShown(menuItem(item.toLatin1().constData()), window, [window, how] {
            auto* close = window->findChild<QPushButton*>("Button1");
            if (how == "close box") {
                window->windowHandle()->close();  // what the window manager's close box asks for
            } else if (how == "Enter") {
                // Keyboard focus exists only in an active window; without the wait focusWidget()
                // could still be null or belong to the main window.
                QVERIFY(QTest::qWaitForWindowActive(window));
                QCOMPARE(QApplication::focusWidget(), close);  // where the focus is when the window opens
                QTest::keyClick(close, Qt::Key_Return);
            } else {
                QTest::mouseClick(close, Qt::LeftButton);
            }
        });
        QVERIFY(window->isHidden());
        QVERIFY(form->isVisible());
        QVERIFY(!quitRequested);
        // QPointer becomes null by itself when its object is deleted, so the check after the
        // events have run does not depend on a stale address.
        QPointer<QDialog> alive(window);
        QCoreApplication::processEvents();
        QVERIFY(alive);  // hidden, not destroyed
    }

    // At start-up only the main window is made; the menu makes About and Help when first chosen,
    // once, and opens them.
    void theMenuMakesAboutAndHelpWhenFirstChosen() {
        // init() has already made all the windows, so they are dropped to get back to the state at
        // start-up. From here `about` and `help` are stale, and the test reads Form3 and Form4
        // instead.
        zvenar::test::application().destroyWindows();
        zvenar::test::application().createMainWindow();
        form = Form1;
        form->show();
        QVERIFY(Form3 == nullptr && Form4 == nullptr);
        QDialog* shown = nullptr;
        // whileShown() needs the dialog before the menu item is triggered, and here it does not
        // exist yet. So the lambda asks the application which modal window is open, notes it and
        // closes it.
        const auto closeWhatOpened = [&shown] {
            shown = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (shown != nullptr) shown->done(QDialog::Rejected);
        };
        QTimer::singleShot(0, form, closeWhatOpened);
        menuItem("N3")->trigger();
        // Choosing About alone makes both windows, though only About is shown.
        QVERIFY(Form3 != nullptr && Form4 != nullptr);
        QCOMPARE(shown, static_cast<QDialog*>(Form3));
        // Kept to show that choosing the second item does not make About anew.
        TForm3* const madeFirst = Form3;
        QTimer::singleShot(0, form, closeWhatOpened);
        menuItem("N4")->trigger();
        QCOMPARE(shown, static_cast<QDialog*>(Form4));
        QCOMPARE(Form3, madeFirst);
    }

    void clickingTheAddressOpensMail() {
        MailCatcher catcher;
        // From here to unsetUrlHandler() a mailto address goes to the catcher and no mail program
        // starts. The catcher is local, so the handler is taken away before it goes out of scope.
        QDesktopServices::setUrlHandler("mailto", &catcher, "open");
        whileShown(menuItem("N4"), help, [this, &catcher] {
            QTest::mouseClick(help->findChild<QLabel*>("Label4"), Qt::LeftButton);
            QCOMPARE(catcher.urls.size(), 1);
            QCOMPARE(catcher.urls[0].toString(), "mailto:" + zvenar::ui::MailtoTarget);
            // Opening the address must leave Help open and still modal; the test closes it itself.
            QVERIFY(help->isVisible());
            QCOMPARE(QApplication::activeModalWidget(), help);
            help->close();
        });
        QDesktopServices::unsetUrlHandler("mailto");
    }

    // The address is a link for the keyboard and for assistive technology: Tab reaches it, and Enter
    // or Space on it, or the link's press action, does what a click does.
    void theAddressIsAKeyboardLink_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Return") << "Return";
        QTest::newRow("keypad Enter") << "Enter";
        QTest::newRow("Space") << "Space";
        QTest::newRow("press action") << "press";
    }

    void theAddressIsAKeyboardLink() {
        QFETCH(QString, how);
        MailCatcher catcher;
        QDesktopServices::setUrlHandler("mailto", &catcher, "open");
        auto* address = help->findChild<QLabel*>("Label4");
        QAccessibleInterface* link = QAccessible::queryAccessibleInterface(address);
        QCOMPARE(link->role(), QAccessible::Link);
        QCOMPARE(link->text(QAccessible::Name), zvenar::ui::MailtoTarget);
        QVERIFY(link->state().focusable);
        whileShown(menuItem("N4"), help, [this, how, address, link, &catcher] {
            QVERIFY(QTest::qWaitForWindowActive(help));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // from "Закрыть", round to the link
            QCOMPARE(QApplication::focusWidget(), address);
            QVERIFY(link->state().focused);
            if (how == "press") {
                // Takes the route of a screen reader: the action is called on the accessible
                // interface, with no key or mouse event.
                link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            } else {
                const Qt::Key key = how == "Return" ? Qt::Key_Return : how == "Enter" ? Qt::Key_Enter : Qt::Key_Space;
                // The two Enter keys have different codes in Qt, and the one on the keypad also
                // carries KeypadModifier, so each is sent as a real keyboard would send it.
                QTest::keyClick(address, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            }
            QCOMPARE(catcher.urls.size(), 1);
            QCOMPARE(catcher.urls[0].toString(), "mailto:" + zvenar::ui::MailtoTarget);
            QCOMPARE(QApplication::activeModalWidget(), help);
            help->close();
        });
        QDesktopServices::unsetUrlHandler("mailto");
    }

    // Left with Escape while the address had the focus, the window still opens on "Закрыть": Enter
    // then closes it and starts no message.
    void helpOpensWithTheFocusOnCloseEveryTime() {
        MailCatcher catcher;
        QDesktopServices::setUrlHandler("mailto", &catcher, "open");
        auto* close = help->findChild<QPushButton*>("Button1");
        // First opening: move the focus to the address and leave with Escape, which rejects a
        // QDialog. The same window object is opened again below, and a Qt window remembers which
        // child had the focus.
        whileShown(menuItem("N4"), help, [this] {
            QVERIFY(QTest::qWaitForWindowActive(help));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), help->findChild<QLabel*>("Label4"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        QVERIFY(help->isHidden());
        whileShown(menuItem("N4"), help, [this, close] {
            QVERIFY(QTest::qWaitForWindowActive(help));
            QCOMPARE(QApplication::focusWidget(), close);
            // Had the focus stayed on the address, this key would open mail and leave the window
            // up; the checks below on `catcher.urls` and isHidden() tell the two apart.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        QDesktopServices::unsetUrlHandler("mailto");
        QVERIFY(help->isHidden());
        QVERIFY(catcher.urls.isEmpty());
    }

    void unusualAddressesStayOneAddress() {
        // The text after "mailto:" has to stay one path. A bare "?" would begin a query, and
        // `subject` and `attach` would become fields of the message; encoded as %3F it remains
        // part of the address.
        const QUrl url = mailtoUrl("ann+box@example.org?subject=x&attach=/etc/passwd");
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        QVERIFY(!url.hasQuery());
        QCOMPARE(url.path(), QStringLiteral("ann+box@example.org?subject=x&attach=/etc/passwd"));
        QVERIFY(url.toString(QUrl::FullyEncoded).contains("%3F"));
    }
};

ZVENAR_UI_TEST_MAIN(TestAboutHelp)

#include "test_about_help.moc"
