// The filter's response window as a user reaches it: from the menu, for the page in front, following
// that page, with its options, its table, its plot and its two copy buttons. The figures it must show
// are the analysis's own, asked for directly.
#include "FilterResponseWindow.h"
#include "design/window_design.h"
#include "analysis/analysis_error.h"
#include "analysis/ladder_circuit.h"
#include "calc/ladder_design.h"
#include "analysis/csv.h"
#include "analysis/netlist.h"
#include "analysis/number_format.h"
#include "analysis/plot.h"
#include "analysis/report.h"
#include "analysis/response.h"
#include "calc/errors.h"
#include "calc/ladder.h"
#include "calc/number_text.h"
#include "plot/plot_view.h"
#include "ui_test_support.h"

#include <QAccessible>
#include <QAction>
#include <QAbstractButton>
#include <QClipboard>
#include <QScreen>
#include <QComboBox>
#include <QFont>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <array>
#include <utility>

namespace analysis = zvenar::analysis;
using zvenar::test::recordedErrors;

namespace {

// Formats an expected number with the DecimalMark in force at the time of the call. The cutoff and
// standard values use the default 6 digits; the attenuation and the spread pass 4.
QString figure(double value, int digits = 6) {
    return QString::fromStdString(analysis::significantText(value, digits, zvenar::DecimalMark));
}

// A frequency with its prefix and unit, as every label of the window writes one.
QString frequency(double hz) {
    return QString::fromStdString(analysis::frequencyText(hz, 6, zvenar::DecimalMark));
}

analysis::LadderCircuit circuitOf(int order, const char* frequency, const char* resistance, double sourceOhms = 0) {
    return analysis::ladderCircuitOf(zvenar::CalculateLadderDesign(order, frequency, resistance, zvenar::DecimalMark),
                                     sourceOhms);
}

analysis::FilterReport reportOf(int order, const char* frequency, const char* resistance,
                                const analysis::AnalysisOptions& options = {}, double sourceOhms = 0) {
    return analysis::analyseFilter(circuitOf(order, frequency, resistance, sourceOhms), options);
}

}  // namespace

class TestFilterResponse : public QObject {
    Q_OBJECT

private:
    TForm1* form = nullptr;

    // Fields are found by number, so 4 gives "Edit4". A number without a field gives null.
    QLineEdit* edit(int number) const { return form->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(number)); }
    QTabWidget* pages() const { return form->findChild<QTabWidget*>(QStringLiteral("PageControl1")); }

    // The page's two entry fields: the frequency's number, the resistance's is the next.
    static int frequencyField(int order) { return std::array{1, 4, 8, 13}[order - 1]; }

    // Types a page's inputs and chooses «Характеристика» with that page in front.
    void openOnPage(int order, const QString& frequency, const QString& resistance) {
        // Pages count from 0 and orders from 1, so order 2 is page index 1.
        pages()->setCurrentIndex(order - 1);
        // The resistance field directly follows the frequency field: for order 2 the frequency
        // goes to Edit4 and the resistance to Edit5.
        for (auto [field, text] : {std::pair{frequencyField(order), frequency}, {frequencyField(order) + 1, resistance}}) {
            // Key clicks add to the text already there, so a second call for the same page would
            // otherwise run the two inputs together.
            edit(field)->clear();
            QTest::keyClicks(edit(field), text);
        }
        // Returns at once, since the response window is not modal; a failure shows up in
        // recordedErrors().
        form->findChild<QAction*>(QStringLiteral("N6"))->trigger();
    }

    static QList<FilterResponseWindow*> responseWindows() {
        QList<FilterResponseWindow*> found;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<FilterResponseWindow*>(widget)) {
                found << window;
            }
        }
        return found;
    }
    static FilterResponseWindow* window() {
        const QList<FilterResponseWindow*> windows = responseWindows();
        return windows.size() == 1 ? windows.front() : nullptr;
    }
    template <class Control>
    static Control* control(const char* name) {
        return window()->findChild<Control*>(QString::fromLatin1(name));
    }
    static QString text(const char* label) { return control<QLabel>(label)->text(); }
    static QString cutoffText(double hz) { return "Частота среза по уровню −3 дБ: " + frequency(hz); }
    static void choose(const char* box, const QString& item) {
        QComboBox* combo = control<QComboBox>(box);
        combo->setCurrentIndex(combo->findText(item));
        QCOMPARE(combo->currentText(), item);
    }
    static void enter(const char* field, const QString& text) {
        QLineEdit* edit = control<QLineEdit>(field);
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    static QAccessibleInterface* plot() { return QAccessible::queryAccessibleInterface(control<PlotView>("Plot")); }
    // Everything the window states, to tell whether it changed.
    static QStringList figures() {
        return {text("DesignLabel"), text("CutoffLabel"), text("AttenuationLabel"), text("SpreadLabel"),
                plot()->text(QAccessible::Description)};
    }

private Q_SLOTS:
    void init() {
        // The calculation state is global and would carry one test's results into the next, so it
        // is reset before the windows are made.
        zvenar::calcState = zvenar::CalcState{};
        zvenar::test::recordErrors();
        zvenar::test::application().createWindows();
        form = Form1;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
    }

    // Does not demand an empty error list, because some tests provoke errors on purpose; they
    // check the number themselves.
    void cleanup() { zvenar::test::application().destroyWindows(); }

    void opensFromTheMenuForThePageInFront() {
        QVERIFY(responseWindows().isEmpty());  // nothing made before it is asked for
        openOnPage(2, "1000", "50");
        QVERIFY(recordedErrors().isEmpty());
        // The page was calculated as by its «Рассчитать».
        QCOMPARE(edit(6)->text(), QStringLiteral("15.9159637116027"));
        QCOMPARE(edit(7)->text(), QStringLiteral("1.59159637116027"));
        QVERIFY(window() != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        QVERIFY(!window()->isModal());
        QCOMPARE(window()->windowTitle(), QStringLiteral("Характеристика фильтра"));
        QCOMPARE(text("CutoffLabel"), cutoffText(analysis::cutoffHz(circuitOf(2, "1000", "50"))));
        const analysis::FilterReport report = reportOf(2, "1000", "50");
        QCOMPARE(text("AttenuationLabel"),
                 "Ослабление на частоте 1 кГц: " + figure(-report.magnitudeAtDesignDb, 4) + " дБ");
        QCOMPARE(text("DesignLabel"), "Порядок 2; частота среза 1 кГц; нагрузка 50 Ом");
        QCOMPARE(text("SpreadLabel"), "При допуске 5 %: частота среза от " + frequency(report.tolerance.cutoffP5Hz) +
                                          " до " + frequency(report.tolerance.cutoffP95Hz) + " (5–95 %)");
        QVERIFY(!control<QTableWidget>("PartsTable")->isVisible());  // no series chosen
        QVERIFY(!control<QLabel>("StandardCutoffLabel")->isVisible());
        // On a 1920 x 1080 screen at 200 %, with room for a frame and a task bar.
        QVERIFY(window()->width() <= 920 && window()->height() <= 470);
    }

    void standardPartsTable() {
        openOnPage(2, "1000", "50");
        choose("SeriesBox", "E12");
        QCOMPARE(control<QLineEdit>("ToleranceEdit")->text(), QStringLiteral("10"));  // the series' own
        choose("SeriesBox", "E24");
        QCOMPARE(control<QLineEdit>("ToleranceEdit")->text(), QStringLiteral("5"));
        QVERIFY(recordedErrors().isEmpty());

        const QTableWidget* table = control<QTableWidget>("PartsTable");
        QVERIFY(table->isVisible());
        QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
        QStringList headers;
        for (int column = 0; column < table->columnCount(); ++column) {
            headers << table->horizontalHeaderItem(column)->text();
        }
        QCOMPARE(headers, QStringList({"Элемент", "Расчёт", "Номинал", "Отклонение, %"}));
        analysis::AnalysisOptions options;
        options.series = analysis::Series::E24;
        const analysis::FilterReport report = reportOf(2, "1000", "50", options);
        //                               element      designed: the page's field   standard
        const QList<QStringList> rows = {{"L1, мГн", edit(6)->text(), figure(report.parts[0].standard)},
                                         {"C1, мкФ", edit(7)->text(), figure(report.parts[1].standard)}};
        QCOMPARE(table->rowCount(), rows.size());
        for (int row = 0; row < rows.size(); ++row) {
            for (int column = 0; column < 3; ++column) {
                QCOMPARE(table->item(row, column)->text(), rows[row][column]);
            }
        }
        QCOMPARE(rows[0][2], QStringLiteral("16"));  // 15.9 mH is nearest to 16 in E24
        QVERIFY(table->item(0, 3)->text().startsWith('+'));
        QVERIFY(control<QLabel>("StandardCutoffLabel")->isVisible());
        QCOMPARE(text("StandardCutoffLabel"), "С номиналами: " + frequency(*report.standardCutoffHz));
        QVERIFY(text("SpreadLabel").contains(frequency(report.tolerance.cutoffP95Hz)));
    }

    void copyButtonsCopyTheNetlistTheTableAndTheResponse() {
        openOnPage(2, "1000", "50");
        QVERIFY(!control<QPushButton>("TableButton")->isEnabled());  // no table without a series
        choose("SeriesBox", "E24");
        enter("SourceEdit", "50");
        analysis::AnalysisOptions options;
        options.series = analysis::Series::E24;
        const analysis::FilterReport report = reportOf(2, "1000", "50", options, 50);
        const analysis::NetlistTitle title{2, "1000", "50", analysis::Series::E24};

        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        QTest::mouseClick(control<QPushButton>("SpiceButton"), Qt::LeftButton);
        QCOMPARE(clipboard->text(), QString::fromStdString(analysis::spiceNetlist(report.nominal(), title)));
        // The table as shown: its header, then a row a part, the figures with the window's decimal mark.
        QTest::mouseClick(control<QPushButton>("TableButton"), Qt::LeftButton);
        const analysis::ReportFigures figures = analysis::reportFigures(report, zvenar::DecimalMark);
        QString table = "Элемент\tРасчёт\tНоминал\tОтклонение, %\n";
        for (const analysis::ReportFigures::Part& part : figures.parts) {
            table += QString::fromStdString(part.element) + (part.element[0] == 'L' ? ", мГн\t" : ", мкФ\t") +
                     QString::fromStdString(part.designed + "\t" + part.standard + "\t" + part.deviation + "\n");
        }
        QCOMPARE(clipboard->text(), table);
        QTest::mouseClick(control<QPushButton>("CsvButton"), Qt::LeftButton);
        QCOMPARE(clipboard->text(), QString::fromStdString(analysis::responseCsv(report.nominalResponse())));
        QVERIFY(recordedErrors().isEmpty());
    }

    void aBadPageOpensNothing_data() {
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("message");
        QTest::newRow("the calculation's error") << "abc"
                                                 << "'abc' is not a valid floating point value.";
        // The analysis's messages are in the window's language.
        QTest::newRow("the analysis's error: negative elements")
            << "-1000" << "Фильтр нельзя проанализировать: значение L1 не больше нуля.";
    }

    void aBadPageOpensNothing() {
        QFETCH(QString, frequency);
        QFETCH(QString, message);
        // An empty message would mean that the analysis accepted the input and the row tests
        // nothing.
        QVERIFY(!message.isEmpty());
        openOnPage(2, frequency, "50");
        QCOMPARE(recordedErrors().size(), 1);
        QCOMPARE(recordedErrors()[0].text, message);
        // Either outcome is accepted: no window made at all, or one made but not shown.
        QVERIFY(window() == nullptr || !window()->isVisible());
        // Open for another page, the window stays as it was.
        openOnPage(1, "1000", "50");
        // Taken while the window shows page 1, so that the failed attempt on page 2 has something
        // valid it could spoil.
        const QStringList shown = figures();
        openOnPage(2, frequency, "50");
        // Errors add up over the test: one from each bad attempt, none from opening page 1 in
        // between.
        QCOMPARE(recordedErrors().size(), 2);
        QCOMPARE(figures(), shown);
        QVERIFY(text("DesignLabel").startsWith("Порядок 1;"));
    }

    void followsItsPage() {
        openOnPage(2, "1000", "50");
        const QStringList shown = figures();
        // Another page's calculation leaves it.
        pages()->setCurrentIndex(0);
        QTest::keyClicks(edit(1), "2000");
        QTest::keyClicks(edit(2), "50");
        QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
        QCOMPARE(figures(), shown);
        // Its own page's «Рассчитать» updates it.
        pages()->setCurrentIndex(1);
        edit(4)->clear();
        QTest::keyClicks(edit(4), "2000");
        QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);
        QCOMPARE(text("CutoffLabel"), cutoffText(*reportOf(2, "2000", "50").designedCutoffHz));
        // Chosen again on page 4: the same window, now for page 4.
        FilterResponseWindow* opened = window();
        openOnPage(4, "1000", "50");
        QCOMPARE(responseWindows().size(), 1);
        QCOMPARE(window(), opened);
        QCOMPARE(text("CutoffLabel"), cutoffText(*reportOf(4, "1000", "50").designedCutoffHz));
        QVERIFY(recordedErrors().isEmpty());
    }

    void plotKinds() {
        openOnPage(3, "1000", "50");
        const analysis::FilterReport report = reportOf(3, "1000", "50");
        QCOMPARE(plot()->role(), QAccessible::Graphic);
        // drawPlot() takes a width and height, so the expected scene is drawn at the size the
        // widget really has.
        const QSize size = control<PlotView>("Plot")->size();
        const QStringList kinds = {"АЧХ", "ФЧХ", "Групповая задержка"};
        QStringList descriptions;
        for (analysis::PlotKind kind :
             {analysis::PlotKind::Magnitude, analysis::PlotKind::Phase, analysis::PlotKind::GroupDelay}) {
            // The size of `descriptions` serves as the index: it grows by one per round, so 0, 1,
            // 2 pair the captions with the kinds in the same order. Adding a kind means extending
            // both lists.
            choose("PlotKindBox", kinds[descriptions.size()]);
            const analysis::PlotScene scene =
                analysis::drawPlot(report, kind, size.width(), size.height(), zvenar::DecimalMark);
            QCOMPARE(plot()->text(QAccessible::Name), QString::fromStdString(scene.name));
            QCOMPARE(plot()->text(QAccessible::Description), QString::fromStdString(scene.description));
            // Each kind must describe itself differently from those before it; a plot that ignored
            // the choice would repeat a description.
            QVERIFY(!descriptions.contains(plot()->text(QAccessible::Description)));
            descriptions << plot()->text(QAccessible::Description);
        }
    }

    // The scene is laid out by estimated widths, which must not fall short of what the window's face
    // draws, nor DejaVu Sans, a browser's sans-serif on Linux and wider than most: a text wider than
    // its estimate could reach past the scene's edge or over another.
    void plotTextsFitTheirEstimatedWidths() {
        openOnPage(4, "1000", "50");
        const QList<QFont> faces = {control<PlotView>("Plot")->font(), QFont(QStringLiteral("DejaVu Sans"))};
        analysis::AnalysisOptions options;
        options.series = analysis::Series::E192;
        for (const char* hz : {"1000", "0.001", "1e12"}) {
            const analysis::FilterReport report = reportOf(4, hz, "50", options);
            for (analysis::PlotKind kind :
                 {analysis::PlotKind::Magnitude, analysis::PlotKind::Phase, analysis::PlotKind::GroupDelay}) {
                for (const analysis::PlotText& text : analysis::drawPlot(report, kind, 800, 500, zvenar::DecimalMark).texts) {
                    for (QFont font : faces) {
                        font.setPixelSize(qRound(text.size));
                        const qreal drawn = QFontMetricsF(font).horizontalAdvance(QString::fromStdString(text.text));
                        QVERIFY2(drawn <= analysis::estimatedTextWidth(text.text, text.size),
                                 qPrintable(font.family() + ": " + QString::fromStdString(text.text)));
                    }
                }
            }
        }
    }

    void aBadOptionIsNamedAndTheValueInForceComesBack_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("usual");
        // clang-format off
        QTest::newRow("source resistance")          << "SourceEdit"    << "5 0"   << "В поле «Сопротивление источника, Ом» не число: «5 0»." << "0";
        QTest::newRow("source beyond the doubles")  << "SourceEdit"    << "1e400" << "В поле «Сопротивление источника, Ом» слишком большое число: «1e400»." << "0";
        QTest::newRow("negative source resistance") << "SourceEdit"    << "-1"    << "В поле «Сопротивление источника, Ом» нужно число не меньше 0." << "0";
        QTest::newRow("tolerance")                  << "ToleranceEdit" << "abc"   << "В поле «Допуск, %» не число: «abc»." << "5";
        QTest::newRow("tolerance above its range")  << "ToleranceEdit" << "60"    << "В поле «Допуск, %» нужно число от 0 до 50." << "5";
        // clang-format on
    }

    void aBadOptionIsNamedAndTheValueInForceComesBack() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, usual);
        openOnPage(2, "1000", "50");
        const QStringList shown = figures();
        enter(field.toLatin1().constData(), typed);
        QCOMPARE(recordedErrors().size(), 1);
        QCOMPARE(recordedErrors()[0].text, message);
        QCOMPARE(figures(), shown);
        // The field shows what the figures were made with, so nothing copied describes other values.
        QCOMPARE(control<QLineEdit>(field.toLatin1().constData())->text(), usual);
        control<QAbstractButton>("SpiceButton")->click();
        QVERIFY(QGuiApplication::clipboard()->text().contains("* source resistance: 0 ohm\n"));
        // Good texts are taken.
        enter(field.toLatin1().constData(), usual);
        enter("SourceEdit", "50");
        QCOMPARE(recordedErrors().size(), 1);
        QCOMPARE(text("CutoffLabel"), cutoffText(*reportOf(2, "1000", "50", {}, 50).designedCutoffHz));
    }

    // The window, designed 900 x 460, opens inside a screen down to 800 x 600, the plot shrinking
    // first; a screen too small for what the layouts need keeps the title bar on it.
    void fitsTheScreen_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("placed");  // the frame's top-left corner and the client size
        // clang-format off
        QTest::newRow("800 x 600")   << QRect(0, 0, 800, 570)   << QRect(0, 35, 784, 460);
        QTest::newRow("1920 x 1080") << QRect(0, 0, 1920, 1050) << QRect(502, 275, 900, 460);
        QTest::newRow("too small")   << QRect(0, 0, 560, 400)   << QRect(0, 0, 600, 420);
        // clang-format on
    }

    void fitsTheScreen() {
        QFETCH(QRect, available);
        QFETCH(QRect, placed);
        QCOMPARE(zvenar::ui::fittedWindow(available, QSize(900, 460), QSize(600, 420), QMargins(8, 32, 8, 8), 1), placed);
    }

    // And so on the tests' own screen, 800 x 800 offscreen, the window opens inside it with every
    // control reachable.
    void opensInsideTheScreen() {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        openOnPage(4, "1000", "50");
        choose("SeriesBox", "E24");  // the table too
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        QVERIFY2(available.contains(window()->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(
            window()->frameGeometry().x()).arg(window()->frameGeometry().y()).arg(window()->frameGeometry().width())
            .arg(window()->frameGeometry().height())));
        for (const char* name : {"CloseButton", "CsvButton", "PartsTable", "Plot"}) {
            const QWidget* control = window()->findChild<QWidget*>(QString::fromLatin1(name));
            const QRect onScreen(control->mapToGlobal(QPoint(0, 0)), control->size());
            QVERIFY2(available.contains(onScreen), name);
        }
    }

    void keyboardAndScreenReader() {
        openOnPage(4, "1000", "50");
        QVERIFY(QTest::qWaitForWindowActive(window()));
        choose("SeriesBox", "E24");
        const QStringList order = {"PlotKindBox", "SourceEdit", "SeriesBox", "ToleranceEdit",
                                   "PartsTable",  "SpiceButton", "TableButton", "CsvButton", "CloseButton"};
        const QStringList names = {"График", "Сопротивление источника, Ом", "Ряд номиналов", "Допуск, %",
                                   "Номиналы элементов", "Копировать для SPICE", "Копировать таблицу",
                                   "Копировать АЧХ (CSV)", "Закрыть"};
        control<QWidget>("PlotKindBox")->setFocus();
        QStringList visited, spoken;
        for (int k = 0; k < order.size(); ++k) {
            QWidget* focus = QApplication::focusWidget();
            visited << focus->objectName();
            // The design's name, or the button's caption, which is its name. (On Linux Qt reads a
            // combo box's current item as its name and links it to its label instead.)
            spoken << (focus->accessibleName().isEmpty()
                           ? QAccessible::queryAccessibleInterface(focus)->text(QAccessible::Name)
                           : focus->accessibleName());
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        QCOMPARE(visited, order);
        QCOMPARE(spoken, names);
        QCOMPARE(QAccessible::queryAccessibleInterface(control<QTableWidget>("PartsTable"))->role(), QAccessible::Table);
        // Enter on the focused «Закрыть» closes the window.
        control<QWidget>("CloseButton")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!window()->isVisible());
    }

    // The window does not keep the program running once the main window is gone.
    void exitWithTheWindowOpenEndsTheProgram() {
        openOnPage(1, "1000", "50");
        QVERIFY(window()->isVisible());
        // Queued because the exit has to happen inside a running event loop, which starts only
        // with exec() below.
        QTimer::singleShot(0, form, [this] { form->findChild<QAction*>(QStringLiteral("N5"))->trigger(); });
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });  // guard: never hang
        // 0 is the ordinary end after the menu's exit; 99 would mean that the open response window
        // kept the loop alive until the guard stepped in.
        QCOMPARE(QApplication::exec(), 0);
    }
};

ZVENAR_UI_TEST_MAIN(TestFilterResponse)

#include "test_filter_response.moc"
