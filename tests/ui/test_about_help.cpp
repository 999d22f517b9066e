// The About and Help windows: modal showing from the menu, closing without destroying, the mail link.
#include "build_settings.h"
#include "ui_test_support.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

// Takes the place of the desktop's mail program.
class MailCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl& url) { urls.append(url); }
};

class TestAboutHelp : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<zvenar::test::ProgramWindows> windows;
    TForm1* form = nullptr;
    TForm3* about = nullptr;
    TForm4* help = nullptr;

    // Opens a window from the menu and runs `whileOpen` inside its modal loop; the window must be
    // closed by then (a guard closes it after 5 s so that no test can hang).
    void whileShown(QAction* item, QDialog* window, const std::function<void()>& whileOpen) {
        QTimer::singleShot(0, window, [whileOpen] { whileOpen(); });
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, window, [window] { window->done(QDialog::Rejected); });
        guard.start(5000);
        item->trigger();
        QVERIFY2(guard.isActive(), "the window did not close");
    }
    QAction* menuItem(const char* name) const { return form->findChild<QAction*>(name); }

private Q_SLOTS:
    void init() {
        zvenar::test::recordErrors();
        windows = std::make_unique<zvenar::test::ProgramWindows>();
        form = windows->main.get();
        about = windows->about.get();
        help = windows->help.get();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
    }

    void cleanup() {
        QVERIFY(zvenar::test::recordedErrors().isEmpty());
        windows.reset();
    }

    void captionsAndTexts() {
        QCOMPARE(about->windowTitle(), QStringLiteral("Form3"));
        QCOMPARE(help->windowTitle(), QStringLiteral("Справка"));
        QCOMPARE(about->findChild<QLabel*>("Label2")->text(), QStringLiteral("Версия программы: 0.1"));
        QCOMPARE(about->findChild<QLabel*>("Label3")->text(), QStringLiteral("Выпущена: 29.03.2009"));
        QCOMPARE(help->findChild<QLabel*>("Label2")->text(), zvenar::ui::MessengerContact);
        const QLabel* address = help->findChild<QLabel*>("Label4");
        QCOMPARE(address->text(), zvenar::ui::MailtoTarget);
        QVERIFY(address->font().bold() && address->font().underline());
        QCOMPARE(address->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(address->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0x80));
        QVERIFY(!help->windowIcon().isNull());
    }

    void aboutReopensWhereItWasLeft() {
        const QPoint moved = about->pos() + QPoint(40, 30);
        whileShown(menuItem("N3"), about, [this, moved] {
            QCOMPARE(QApplication::activeModalWidget(), about);
            about->move(moved);
            QTest::mouseClick(about->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        });
        QVERIFY(about->isHidden());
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
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("byCloseBox");
        QTest::newRow("About, button") << "N3" << false;
        QTest::newRow("About, close box") << "N3" << true;
        QTest::newRow("Help, button") << "N4" << false;
        QTest::newRow("Help, close box") << "N4" << true;
    }

    void closingEitherWindowKeepsTheProgramRunning() {
        QFETCH(QString, item);
        QFETCH(bool, byCloseBox);
        QDialog* window = item == "N3" ? static_cast<QDialog*>(about) : help;
        bool quitRequested = false;
        connect(qApp, &QCoreApplication::aboutToQuit, this, [&quitRequested] { quitRequested = true; });
        whileShown(menuItem(item.toLatin1().constData()), window, [window, byCloseBox] {
            if (byCloseBox) {
                window->windowHandle()->close();  // what the window manager's close box asks for
            } else {
                QTest::mouseClick(window->findChild<QPushButton*>("Button1"), Qt::LeftButton);
            }
        });
        QVERIFY(window->isHidden());
        QVERIFY(form->isVisible());
        QVERIFY(!quitRequested);
        QPointer<QDialog> alive(window);
        QCoreApplication::processEvents();
        QVERIFY(alive);  // hidden, not destroyed
    }

    void clickingTheAddressOpensMail() {
        MailCatcher catcher;
        QDesktopServices::setUrlHandler("mailto", &catcher, "open");
        whileShown(menuItem("N4"), help, [this, &catcher] {
            QTest::mouseClick(help->findChild<QLabel*>("Label4"), Qt::LeftButton);
            QCOMPARE(catcher.urls.size(), 1);
            QCOMPARE(catcher.urls[0].toString(), "mailto:" + zvenar::ui::MailtoTarget);
            QVERIFY(help->isVisible());
            QCOMPARE(QApplication::activeModalWidget(), help);
            help->close();
        });
        QDesktopServices::unsetUrlHandler("mailto");
    }

    void unusualAddressesStayOneAddress() {
        const QUrl url = mailtoUrl("ann+box@example.org?subject=x&attach=/etc/passwd");
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        QVERIFY(!url.hasQuery());
        QCOMPARE(url.path(), QStringLiteral("ann+box@example.org?subject=x&attach=/etc/passwd"));
        QVERIFY(url.toString(QUrl::FullyEncoded).contains("%3F"));
    }
};

ZVENAR_UI_TEST_MAIN(TestAboutHelp)

#include "test_about_help.moc"
