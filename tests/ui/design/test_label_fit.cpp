// Every label's text stays clear of the controls beside it with each font that can stand in for the
// designed one: the first substitute is the font the layout is designed with, the others are what a
// system without it shows. Measured with QFontMetrics against the widgets' geometry.
#include "ui_test_support.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QScopeGuard>
#include <QStyle>

#include <initializer_list>
#include <memory>

namespace {

const QString kDesignedFamily = QStringLiteral("MS Sans Serif");
// Debian's fallback face, wider than the designed one: some label must be fitted to show it.
const QString kFallbackFamily = QStringLiteral("DejaVu Sans");

struct LabelDesign {
    QPoint position;
    QString text;
    int width;
};

// Where the label paints its text, in the label's own coordinates.
QRect paintedText(const QLabel* label) {
    const QFontMetrics metrics(label->font());
    if (label->wordWrap()) {
        return metrics.boundingRect(label->contentsRect(), int(label->alignment()) | Qt::TextWordWrap, label->text());
    }
    return label->style()->itemTextRect(metrics, label->contentsRect(), int(label->alignment()), true, label->text());
}

// What is wrong with the label's text: cut by its own edges, or painted under another control.
QString textProblem(const QLabel* label) {
    const QRect text = paintedText(label);
    if (!label->rect().contains(text)) {
        return QStringLiteral("text %1 px wide and %2 px high does not fit the label's %3 x %4")
            .arg(text.width())
            .arg(text.height())
            .arg(label->width())
            .arg(label->height());
    }
    const QRect inParent = text.translated(label->pos());
    for (const QObject* child : label->parentWidget()->children()) {
        const auto* other = qobject_cast<const QWidget*>(child);
        if (other != nullptr && other != label && !other->isHidden() && other->geometry().intersects(inParent)) {
            return QStringLiteral("text runs under %1").arg(other->objectName());
        }
    }
    return {};
}

}  // namespace

class TestLabelFit : public QObject {
    Q_OBJECT

private:
    // The labels as the designed font shows them, by window and name.
    QHash<QString, LabelDesign> designed;
    QHash<QString, qreal> designedPointSize;

private Q_SLOTS:
    void noLabelTextRunsUnderAControl_data() {
        QTest::addColumn<QString>("family");
        if (QFontDatabase::families().contains(kDesignedFamily, Qt::CaseInsensitive)) {
            // Windows has a face of this name: the windows show it, or a stand-in where it has no
            // Cyrillic letters, never a substitute.
            QTest::newRow(qPrintable(kDesignedFamily)) << kDesignedFamily;
            return;
        }
        const QStringList substitutes = QFont::substitutes(kDesignedFamily);
        QVERIFY(!substitutes.isEmpty());
        QVERIFY2(QFontDatabase::hasFamily(substitutes.first()), "the designed font is not installed");
        QVERIFY2(QFontDatabase::hasFamily(kFallbackFamily), "the fallback font is not installed");
        for (const QString& family : substitutes) {
            if (QFontDatabase::hasFamily(family)) {
                QTest::newRow(qPrintable(family)) << family;
            }
        }
    }

    void noLabelTextRunsUnderAControl() {
        QFETCH(QString, family);
        const QStringList substitutes = QFont::substitutes(kDesignedFamily);
        const bool designedFont = family == kDesignedFamily || family == substitutes.first();
        QFont::removeSubstitutions(kDesignedFamily);
        QFont::insertSubstitution(kDesignedFamily, family);
        const auto restore = qScopeGuard([&substitutes] {
            QFont::removeSubstitutions(kDesignedFamily);
            QFont::insertSubstitutions(kDesignedFamily, substitutes);
        });

        zvenar::test::recordErrors();
        const auto main = std::make_unique<TForm1>();
        const auto about = std::make_unique<TForm3>();
        const auto help = std::make_unique<TForm4>();
        if (family != kDesignedFamily) {
            QCOMPARE(QFontInfo(main->font()).family().toLower(), family.toLower());
        }

        int labels = 0;
        int fitted = 0;  // widened or with a smaller point size than with the designed font
        for (const QWidget* window : {static_cast<QWidget*>(main.get()), static_cast<QWidget*>(about.get()),
                                      static_cast<QWidget*>(help.get())}) {
            for (const QLabel* label : window->findChildren<QLabel*>()) {
                if (label->text().isEmpty()) {
                    continue;
                }
                ++labels;
                const QString name = window->objectName() + "." + label->objectName();
                const QString problem = textProblem(label);
                QVERIFY2(problem.isEmpty(), qPrintable(name + " \"" + label->text() + "\": " + problem));
                if (designedFont) {
                    designed.insert(name, {label->pos(), label->text(), label->width()});
                    designedPointSize.insert(name, label->font().pointSizeF());
                    QVERIFY2(label->font().pointSizeF() >= window->font().pointSizeF(),
                             qPrintable(name + ": shrunk with the designed font"));
                } else if (designed.contains(name)) {
                    QCOMPARE(label->pos(), designed[name].position);
                    QCOMPARE(label->text(), designed[name].text);
                    QVERIFY(label->font().pointSizeF() <= designedPointSize[name]);
                    if (label->width() != designed[name].width ||
                        label->font().pointSizeF() < designedPointSize[name]) {
                        ++fitted;
                    }
                }
            }
        }
        // All four pages of the main window, and the About and Help windows.
        QVERIFY(labels >= 40);
        if (family.compare(kFallbackFamily, Qt::CaseInsensitive) == 0) {
            QVERIFY2(fitted > 0, "no label was fitted to the fallback font");
        }
        QVERIFY(zvenar::test::recordedErrors().isEmpty());
    }
};

ZVENAR_UI_TEST_MAIN(TestLabelFit)
#include "test_label_fit.moc"
