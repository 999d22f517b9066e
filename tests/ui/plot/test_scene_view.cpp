// The scene control: its size is the scene's, a screen reader is told the scene's name and
// description, and it paints the scene at twice the pixels. The control alone, without the
// program's windows.
#include "analysis/schematic.h"
#include "plot/scene_view.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QTest>

namespace {

// Builds a ladder of one series arm holding the single part L1 between 50 ohm ends: enough for a
// drawing with lines, a label, a name and a description.
zvenar::analysis::LadderCircuit ladder() {
    zvenar::analysis::CircuitPart inductor;
    inductor.name = "L1";
    inductor.value = 1e-3;
    zvenar::analysis::LadderCircuit circuit;
    circuit.arms = {{zvenar::analysis::ArmPlace::Series, zvenar::analysis::PartJoin::Series, {inductor}}};
    circuit.sourceOhms = 50;
    circuit.loadOhms = 50;
    return circuit;
}

}  // namespace

class TestSceneView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showsTheSceneAtItsSize() {
        SceneView view;
        view.setScene(zvenar::analysis::drawSchematic(ladder(), U','));
        const zvenar::analysis::PlotScene& scene = view.scene();
        // Rounded up, so a scene of fractional size is not cut off: a width of 120.2 needs 121.
        const QSize size(qCeil(scene.width), qCeil(scene.height));
        QCOMPARE(view.sizeHint(), size);
        QCOMPARE(view.minimumSizeHint(), size);

        QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(&view);
        QVERIFY(picture != nullptr);
        QCOMPARE(picture->role(), QAccessible::Graphic);
        QCOMPARE(picture->text(QAccessible::Name), QString::fromStdString(scene.name));
        QCOMPARE(picture->text(QAccessible::Description), QString::fromStdString(scene.description));

        view.resize(size);
        // Twice the size each way, with a pixel ratio of 2 to match. Without the ratio the view
        // would cover only the top left quarter.
        QImage image(size * 2, QImage::Format_ARGB32);
        image.setDevicePixelRatio(2);
        // Red marks what the view leaves unpainted.
        image.fill(Qt::red);
        view.render(&image);
        int dark = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                QVERIFY2(pixel != QColor(Qt::red), "every pixel is painted");
                // Adds 1 for a dark pixel, 0 otherwise.
                dark += pixel.lightness() < 100;
            }
        }
        // A blank background would pass the red check; this count shows that something was drawn.
        QVERIFY(dark > 1000);  // the lines and the labels
    }
};

int main(int argc, char** argv) {
    // Set before QApplication is built, which loads the platform plugin. A platform named by the
    // caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    TestSceneView test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_scene_view.moc"
