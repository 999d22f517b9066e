// What the program does to show its main window: no window but the main one and its menus, nothing
// that makes Qt load its image plug-ins, a window icon that is the desktop's, and a menu bar arrow
// that is the style's own when drawn.
#include "pictures/program_icon.h"
#include "ui_test_support.h"

#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QToolButton>

#include <memory>

#ifdef __linux__
#include <link.h>
#endif

namespace {

#ifdef __linux__
// The shared objects loaded from a folder of Qt's image plug-ins.
QStringList loadedImagePlugIns() {
    QStringList found;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            const QString name = QString::fromLocal8Bit(info->dlpi_name);
            if (name.contains(QLatin1String("/imageformats/"))) {
                static_cast<QStringList*>(data)->append(name);
            }
            return 0;
        },
        &found);
    return found;
}
#endif

QImage pixels(const QIcon& icon, int side) {
    return icon.pixmap(side).toImage().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

class TestStartUp : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // First: the checks below read pictures the way that loads the plug-ins.
    void theMainWindowShowsWithoutLoadingImagePlugIns() {
#ifdef __linux__
        zvenar::test::recordErrors();
        zvenar::test::application().createMainWindow();
        const auto destroy = qScopeGuard([] { zvenar::test::application().destroyWindows(); });
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        QTest::qWait(50);  // its first paint, with the first page's circuit
        QCOMPARE(loadedImagePlugIns(), QStringList());
#else
        QSKIP("Qt's plug-ins are part of the program here");
#endif
    }

    // About, Help and the response window wait until they are chosen: made before the main window
    // maps, each would cost its controls, fonts and pictures at every start.
    void theMainWindowShowsWithoutMakingAnyOtherWindow() {
        zvenar::test::application().createMainWindow();
        const auto destroy = qScopeGuard([] { zvenar::test::application().destroyWindows(); });
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        QStringList others;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            const auto* menu = qobject_cast<QMenu*>(window);
            const bool mainWindowsMenu = menu != nullptr && Form1->isAncestorOf(menu->parentWidget()) && menu->isHidden();
            if (window != Form1 && !mainWindowsMenu) {
                others << QString::fromLatin1(window->metaObject()->className());
            }
        }
        QCOMPARE(others, QStringList());
    }

    void theMenuBarArrowIsTheStylesOwn() {
        zvenar::test::application().createMainWindow();
        const auto destroy = qScopeGuard([] { zvenar::test::application().destroyWindows(); });
        auto* arrow = Form1->menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(arrow != nullptr);
        QVERIFY(!arrow->icon().isNull());
        // The program's own style on Linux is a proxy of Qt's Windows style.
        const auto* proxy = qobject_cast<QProxyStyle*>(QApplication::style());
        const QString styleName = (proxy ? proxy->baseStyle() : QApplication::style())->name();
        const std::unique_ptr<QStyle> style(QStyleFactory::create(styleName));
        QVERIFY2(style, qPrintable(styleName));
        const QImage expected = pixels(style->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton), 16);
        QVERIFY(!expected.isNull());
        QCOMPARE(pixels(arrow->icon(), 16), expected);
    }

    void theWindowIconIsTheDesktopIcon() {
        const QImage desktop(QStringLiteral(ZVENAR_ICON_DIR "/zvenar.png"));
        QCOMPARE(desktop.size(), QSize(32, 32));
        QCOMPARE(pixels(zvenar::ui::programIcon(), 32), desktop.convertToFormat(QImage::Format_ARGB32));
        QCOMPARE(pixels(qApp->windowIcon(), 32), desktop.convertToFormat(QImage::Format_ARGB32));
    }
};

ZVENAR_UI_TEST_MAIN(TestStartUp)
#include "test_start_up.moc"
