// The windows on a screen scaled to 200 %: where they open, and the circuit pictures drawn from
// their sharp versions with the same part of the drawing shown as at 100 %.
#include "controls/schematic_picture.h"
#include "design/window_design.h"
#include "pictures/picture_error.h"
#include "pictures/schematics.h"
#include "ui_test_support.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>

#include <initializer_list>

namespace {

// Every screen at 200 %, set before the application object reads it.
const bool kScaledScreen = qputenv("QT_SCALE_FACTOR", "2");

constexpr int kShowTimeoutMs = 30000;

}  // namespace

class TestScaledScreen : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        zvenar::test::recordErrors();
        zvenar::test::application().createWindows();
    }

    void cleanup() {
        zvenar::test::application().destroyWindows();
        QVERIFY(zvenar::test::recordedErrors().isEmpty());
    }

    void placement_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("designed");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QPoint>("position");
        // Screens in device-independent pixels: 1920 x 1200 at 200 % is 960 x 600.
        // clang-format off
        //                                          available                   designed                    scale  position
        QTest::newRow("fits: as designed")        << QRect(0, 0, 1920, 1160) << QRect(323, 329, 500, 339) << 1.0 << QPoint(323, 329);
        QTest::newRow("200 %: up to the bottom")  << QRect(0, 0, 960, 600)   << QRect(323, 329, 500, 339) << 2.0 << QPoint(323, 261);
        QTest::newRow("fits exactly at 200 %")    << QRect(0, 0, 960, 668)   << QRect(323, 329, 500, 339) << 2.0 << QPoint(323, 329);
        QTest::newRow("small: left and up")       << QRect(0, 0, 640, 480)   << QRect(323, 329, 500, 339) << 1.0 << QPoint(140, 141);
        QTest::newRow("About at 200 %: fits")     << QRect(0, 0, 960, 600)   << QRect(425, 335, 209, 181) << 2.0 << QPoint(425, 335);
        QTest::newRow("below a top panel")        << QRect(0, 32, 960, 568)  << QRect(323, 10, 500, 339)  << 2.0 << QPoint(323, 32);
        QTest::newRow("second screen at left")    << QRect(-960, 0, 960, 600) << QRect(-100, 0, 209, 181) << 2.0 << QPoint(-209, 0);
        QTest::newRow("larger than the screen")   << QRect(0, 0, 400, 300)   << QRect(323, 329, 500, 339) << 2.0 << QPoint(0, 0);
        // 150 %: 461 + 339 logical rows would round to device rows 692 to 1201 of 1200.
        QTest::newRow("150 %: rounding")          << QRect(0, 0, 1280, 800)  << QRect(323, 500, 500, 339) << 1.5 << QPoint(323, 460);
        // clang-format on
    }

    void placement() {
        QFETCH(QRect, available);
        QFETCH(QRect, designed);
        QFETCH(double, scale);
        QFETCH(QPoint, position);
        QCOMPARE(zvenar::ui::fitOnScreen(available, designed, scale), position);
    }

    // The offscreen screen, 800 x 800 device pixels, is 400 x 400 at 200 %: each window is moved
    // inside it, along each axis, unless it is wider or taller than the screen, when it keeps its
    // left or top edge on the screen.
    // Under wine on a busy machine the first window can take more than QTest's 5 s to be shown, and
    // the window manager places its frame a moment after that: both are waited for, within bounds.
    void windowsStayOnTheScreen() {
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
        for (QWidget* window : std::initializer_list<QWidget*>{Form1, Form3, Form4}) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window, kShowTimeoutMs));
            const auto onScreen = [window] {
                const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
                const QRect frame = window->frameGeometry();
                const bool across = frame.width() > screen.width()
                                        ? frame.left() == screen.left()
                                        : frame.left() >= screen.left() && frame.right() <= screen.right();
                const bool down = frame.height() > screen.height()
                                      ? frame.top() == screen.top()
                                      : frame.top() >= screen.top() && frame.bottom() <= screen.bottom();
                return across && down;
            };
            QTRY_VERIFY2_WITH_TIMEOUT(onScreen(), qPrintable(window->objectName()), kShowTimeoutMs);
            window->hide();
        }
    }

    void sharpPictures_data() {
        QTest::addColumn<int>("page");
        QTest::newRow("1, from a bitmap at 100 %") << 1;
        QTest::newRow("2") << 2;
        QTest::newRow("3, clipped below") << 3;
        QTest::newRow("4, blank rows below") << 4;
    }

    void sharpPictures() {
        QFETCH(int, page);
        Form1->show();
        auto* image = Form1->findChild<SchematicPicture*>(QStringLiteral("Image%1").arg(page));
        const QImage shown = image->grab().toImage().convertToFormat(QImage::Format_RGB32);  // decodes it
        const QImage sharp = image->sharpPicture().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(sharp.devicePixelRatio(), 2.0);
        QVERIFY(image->picture().isNull());  // the 100 % picture is not needed here
        QCOMPARE(sharp.deviceIndependentSize().toSize(), zvenar::ui::loadSchematic(page).size());  // the same area

        QCOMPARE(shown.size(), image->size() * 2);
        const QSize visible = shown.size().boundedTo(sharp.size());
        QCOMPARE(shown.copy(QRect(QPoint(0, 0), visible)), sharp.copy(QRect(QPoint(0, 0), visible)));
        const QRgb background = image->palette().color(QPalette::Window).rgb();
        for (int y = visible.height(); y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                QCOMPARE(shown.pixel(x, y), background);
            }
        }
    }

    // A sharp picture that cannot be decoded is reported once; the control draws the other one.
    void aDamagedSharpPictureIsReportedOnce() {
        SchematicPicture control;
        control.resize(4, 4);
        QImage plain(4, 4, QImage::Format_RGB32);
        plain.fill(Qt::red);
        QSignalSpy failures(&control, &SchematicPicture::pictureFailed);
        int attempts = 0;
        control.loadPicture([&plain] { return plain; },
                            [&attempts]() -> QImage {
                                ++attempts;
                                throw zvenar::ui::PictureError("The circuit picture is missing from the program");
                            });
        QCOMPARE(attempts, 0);
        const QImage shown = control.grab().toImage().convertToFormat(QImage::Format_RGB32);
        control.grab();
        QCOMPARE(attempts, 1);
        QCOMPARE(shown.pixel(7, 7), QColor(Qt::red).rgb());
        QTRY_COMPARE(failures.size(), 1);
        QCOMPARE(failures[0][0].toString(), QStringLiteral("The circuit picture is missing from the program"));
    }
};

ZVENAR_UI_TEST_MAIN(TestScaledScreen)

#include "test_scaled_screen.moc"
