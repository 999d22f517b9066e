// The filter designer's window as a user reaches it: from the menu, its fields chosen and typed, the
// design calculated by the button and by Enter, its schematic, table, figures and plot, its copy
// buttons, a bad field, the keyboard and the names a screen reader reads. What it must show is what
// zvenar-cli's design, netlist and touchstone commands give for the same design, asked for directly.
#include "FilterDesignWindow.h"
#include "analysis/ladder_circuit.h"
#include "analysis/number_format.h"
#include "analysis/schematic.h"
#include "calc/number_text.h"
#include "cli/analysis_commands.h"
#include "cli/design_command.h"
#include "plot/plot_view.h"
#include "plot/schematic_view.h"
#include "synthesis/design_form.h"
#include "ui_test_support.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace analysis = zvenar::analysis;
using zvenar::test::recordedErrors;

namespace {

// A design as typed: the window's choices and field texts, and the same as zvenar-cli's options.
struct Design {
    const char* approximation;  // as the window lists it
    const char* type;
    QList<std::pair<const char*, const char*>> fields;  // edit, text ("." replaced by the decimal mark)
    const char* cliOptions;                             // after "design", with "." in numbers
    // When true, the window works the order out from the stop band, so the design types no
    // OrderEdit and its options carry no --order.
    bool findOrder = false;
};

// A field that a design does not list keeps the value the window opens with, while the options
// spell the terminations out: the elliptic design types no SourceEdit yet passes
// --source-resistance 50. The two forms must therefore be changed together. The list of fields
// must not be empty, since the test presses Enter in the first one.
const Design kDesigns[] = {
    {"Эллиптический",
     "ФНЧ",
     {{"OrderEdit", "5"}, {"CutoffEdit", "1000"}, {"RippleEdit", "0.1"}, {"StopbandDbEdit", "60"}},
     "--approximation elliptic --order 5 --cutoff 1000 --ripple 0.1 --stopband-attenuation 60 --source-resistance 50 "
     "--load-resistance 50"},
    {"Чебышев",
     "Полосовой",
     {{"LowEdit", "900"},
      {"HighEdit", "1100"},
      {"RippleEdit", "0.5"},
      {"StopbandEdit", "1300"},
      {"StopbandDbEdit", "40"}},
     "--approximation chebyshev --type bandpass --low 900 --high 1100 --ripple 0.5 --stopband 1300 "
     "--stopband-attenuation 40 --source-resistance 50 --load-resistance 50",
     true},
    {"Бессель",
     "ФВЧ",
     {{"OrderEdit", "4"}, {"CutoffEdit", "2500"}, {"LoadEdit", "75"}},
     "--approximation bessel --type highpass --order 4 --cutoff 2500 --source-resistance 50 --load-resistance 75"},
    {"Инверсный Чебышев",
     "Режекторный",
     {{"OrderEdit", "3"},
      {"LowEdit", "800"},
      {"HighEdit", "1200"},
      {"StopbandDbEdit", "40"},
      {"SourceEdit", "100"},
      {"LoadEdit", "50"}},
     "--approximation inverse-chebyshev --type bandstop --order 3 --low 800 --high 1200 --stopband-attenuation 40 "
     "--source-resistance 100 --load-resistance 50"},
    {"Лежандр",
     "ФНЧ",
     {{"OrderEdit", "6"}, {"CutoffEdit", "1e6"}, {"SourceEdit", "0"}},
     "--approximation legendre --order 6 --cutoff 1e6 --source-resistance 0 --load-resistance 50"},
};

// Splits at single spaces. The words are views into the line, so the line must outlive them. Two
// spaces in a row would give an empty word between them; a space at the end gives none.
std::vector<std::string_view> words(const std::string& line) {
    std::vector<std::string_view> out;
    std::string_view rest(line);
    while (!rest.empty()) {
        const std::size_t space = rest.find(' ');
        // For the last word the search returns npos, and substr(0, npos) takes all that is left,
        // so the word is stored before the loop breaks.
        out.push_back(rest.substr(0, space));
        if (space == std::string_view::npos) break;
        rest.remove_prefix(space + 1);
    }
    return out;
}

// Puts the program's decimal mark in place of each point, so that "0.1" is typed as "0,1" where
// the mark is a comma. The argument is a copy; the design's own text stays as it is.
QString withMark(QString text) {
    return text.replace(QLatin1Char('.'), QString(QChar(static_cast<char16_t>(zvenar::DecimalMark))));
}

}  // namespace

class TestFilterDesign : public QObject {
    Q_OBJECT

private:
    // Searches the top-level widgets afresh on each call, since every test makes its own window. A
    // closed window that still exists is found too. Null means that none has been made, and the
    // helpers below use the result unchecked, so a test calls openWindow() first.
    static FilterDesignWindow* window() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<FilterDesignWindow*>(widget)) return found;
        }
        return nullptr;
    }
    // Finds a control of the open window by object name and type. A wrong name or type ends the
    // whole run through qFatal, which is why callers use the result without a null check.
    template <class Control>
    static Control* control(const char* name) {
        Control* found = window()->findChild<Control*>(QString::fromLatin1(name));
        if (found == nullptr) qFatal("no control %s", name);
        return found;
    }
    static void choose(const char* box, const QString& item) {
        QComboBox* combo = control<QComboBox>(box);
        // findText gives -1 for an item the box does not have, which clears the selection; the
        // comparison below then fails. A failed check in a helper returns from the helper alone,
        // so the calling test still runs on, already marked as failed.
        combo->setCurrentIndex(combo->findText(item));
        QCOMPARE(combo->currentText(), item);
    }
    static void type(const char* field, const QString& text) {
        QLineEdit* edit = control<QLineEdit>(field);
        // With the old text selected, the first key replaces it. No Enter is sent here, so the
        // caller decides when the field is committed.
        edit->selectAll();
        for (const QChar c : text) {  // QTest's key names are ASCII: other letters come as text alone
            // For example, "1" goes with its own key code, while the Cyrillic "к" (U+043A) is
            // above 0x80 and goes as Key_unknown with its text.
            QTest::sendKeyEvent(QTest::Click, edit,
                                c.unicode() < 0x80 ? QTest::asciiToKey(c.toLatin1()) : Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
        }
    }
    // Opens the window by its menu action, as a user would, and waits until it is on the screen.
    // The null check returns before the wait could use a missing window.
    static void openWindow() {
        Form1->findChild<QAction*>(QStringLiteral("N7"))->trigger();
        QVERIFY(window() != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(window()));
    }
    static void enterDesign(const Design& design) {
        // The approximation, the type and the order box come first because they decide which
        // fields are shown. Each field is then checked to be shown before it is typed into, as a
        // user could not reach a hidden one.
        choose("ApproximationBox", QString::fromUtf8(design.approximation));
        choose("TypeBox", QString::fromUtf8(design.type));
        control<QCheckBox>("FindOrderBox")->setChecked(design.findOrder);
        for (const auto& [field, text] : design.fields) {
            QVERIFY2(control<QLineEdit>(field)->isVisibleTo(window()), field);
            type(field, withMark(QString::fromUtf8(text)));
        }
    }
    static std::string cli(const std::string& line) {
        const std::vector<std::string_view> args = words(line);
        return args.front() == "design" ? zvenar::cli::runDesignCommand(args, U'.')
                                        : zvenar::cli::runAnalysisCommand(args, U'.');
    }
    static QString clipboardAfter(const char* button) {
        // Cleared first, so that a button which copies nothing gives an empty text instead of
        // passing with an earlier copy.
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton);
        return QGuiApplication::clipboard()->text();
    }
    // Reads a column from top to bottom, hidden or not. Every cell in it must have an item, as
    // item() gives null for an unset one.
    static QStringList tableColumn(int column) {
        const QTableWidget* table = control<QTableWidget>("PartsTable");
        QStringList texts;
        for (int row = 0; row < table->rowCount(); ++row) texts << table->item(row, column)->text();
        return texts;
    }

private Q_SLOTS:
    // Runs before each test and each data row. The calculator's state is global, so it is reset
    // before the windows are made; otherwise one test's values could reach the next.
    void init() {
        zvenar::calcState = zvenar::CalcState{};
        zvenar::test::recordErrors();
        zvenar::test::application().createWindows();
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }

    // Runs after a failed test too, so the next one starts with no designer window, as the first
    // check of opensFromTheMenuWithItsFieldsDesign needs.
    void cleanup() { zvenar::test::application().destroyWindows(); }

    void opensFromTheMenuWithItsFieldsDesign() {
        QVERIFY(window() == nullptr);  // nothing made before it is asked for
        openWindow();
        QVERIFY(recordedErrors().isEmpty());
        QVERIFY(!window()->isModal());
        QCOMPARE(window()->windowTitle(), QStringLiteral("Синтез фильтра"));
        // Butterworth, order 5, 1 kHz between 50 ohms: five elements, drawn and listed.
        QCOMPARE(tableColumn(0), QStringList({"L1", "C2", "L3", "C4", "L5"}));
        QCOMPARE(control<QLabel>("OrderUsedLabel")->text(), QStringLiteral("Порядок фильтра: 5"));
        QVERIFY(!control<QLabel>("YieldLabel")->isVisibleTo(window()));  // no stop band, no mask
        const analysis::PlotScene& schematic = control<SchematicView>("Schematic")->scene();
        QVERIFY(schematic.description.find("L5") != std::string::npos);
        // The curve is there as soon as the window opens: nothing has been typed and no button
        // pressed.
        QVERIFY(control<PlotView>("Plot")->scene().paths.size() > 0);
        // Opened again, it is the same window.
        FilterDesignWindow* first = window();
        Form1->findChild<QAction*>(QStringLiteral("N7"))->trigger();
        QCOMPARE(window(), first);
    }

    // A row carries just the design's index, and its name is the command line, so a failure report
    // shows which design to try.
    void designsAsTheCommandLineDoes_data() {
        QTest::addColumn<int>("index");
        for (int index = 0; index < static_cast<int>(std::size(kDesigns)); ++index) {
            QTest::newRow(kDesigns[index].cliOptions) << index;
        }
    }

    // Enters a design through the controls, then runs the same design through the commands and
    // compares the results: elements, order, copied files and, with a stop band, the yield. The
    // expected values are thus computed rather than stored, and a change to the synthesis shared
    // by both sides does not fail here.
    void designsAsTheCommandLineDoes() {
        QFETCH(int, index);
        const Design& design = kDesigns[index];
        openWindow();
        enterDesign(design);
        QTest::keyClick(control<QLineEdit>(design.fields.front().first), Qt::Key_Return);  // Enter calculates
        // value(0) gives a default record when the list is empty, which is the passing case; some
        // Qt versions build the message even then, and an index of 0 would be out of range.
        QVERIFY2(recordedErrors().isEmpty(), qPrintable(recordedErrors().value(0).text));

        // The CLI's lines: NAME, value, unit per element, then order and the rest.
        const std::string options = design.cliOptions;
        QStringList names;
        QStringList values;
        QString order;
        for (const QString& line : QString::fromStdString(cli("design " + options)).split('\n', Qt::SkipEmptyParts)) {
            const QStringList cells = line.split('\t');
            if (cells[0] == "order") order = cells[1];
            // Keeps element lines alone. "order", a tab and "5" make two cells, so that line gives
            // its order above and is dropped here; a line with another unit is dropped as well.
            if (cells.size() != 3 || (cells[2] != "H" && cells[2] != "F")) continue;
            // The command gives plain henries and farads, while the table shows formatted text.
            // Passing the value through partValueText gives the text the table should hold, with
            // the window's decimal mark.
            analysis::CircuitPart part;
            part.kind = cells[2] == "H" ? analysis::PartKind::Inductor : analysis::PartKind::Capacitor;
            part.value = cells[1].toDouble();
            names << cells[0];
            values << QString::fromStdString(analysis::partValueText(part, zvenar::DecimalMark));
        }
        // The lists are compared in order, so a swapped pair of elements fails as a missing one
        // does.
        QCOMPARE(tableColumn(0), names);
        QCOMPARE(tableColumn(1), values);
        QCOMPARE(control<QLabel>("OrderUsedLabel")->text(), "Порядок фильтра: " + order);
        if (design.findOrder) QCOMPARE(control<QLineEdit>("OrderEdit")->text(), order);  // the order found
        // The copies are the command line's files, byte for byte.
        QCOMPARE(clipboardAfter("SpiceButton"), QString::fromStdString(cli("netlist " + options)));
        // Skips the design driven from 0 ohms, the Legendre one, which has no source resistance
        // for its port to be referred to. The space closing the searched text keeps a value such
        // as 0.5 from matching.
        if (std::string_view(design.cliOptions).find("--source-resistance 0 ") == std::string_view::npos) {
            QCOMPARE(clipboardAfter("TouchstoneButton"), QString::fromStdString(cli("touchstone " + options)));
        }
        QVERIFY(recordedErrors().isEmpty());
        // A stop band brings its mask, and the yield the tolerance gives it once its run ends; the same
        // figure as zvenar-cli's tolerance.
        const bool stopband = std::string_view(design.cliOptions).find("stopband") != std::string_view::npos;
        if (stopband) {
            // The yield arrives after the design itself, so this keeps handling events until the
            // label appears, for 30 seconds at the most.
            QTRY_VERIFY_WITH_TIMEOUT(control<QLabel>("YieldLabel")->isVisibleTo(window()), 30000);
            const QString tolerance = QString::fromStdString(cli("tolerance " + options));
            const qsizetype at = tolerance.indexOf("mask_yield\t");
            QVERIFY(at >= 0);
            // "mask_yield" and its tab take 11 characters; the number runs from there to the end
            // of the line.
            const double yield = tolerance.mid(at + 11).section('\n', 0, 0).toDouble();
            // Rounding must not turn an almost certain result into a certain one. A yield of
            // 0.9996 is 99.96 %, which three digits would show as 100, so it is held at 99.9;
            // 0.0004 is raised to 0.1. Only an exact 0 or 1 is shown as 0 or 100.
            QCOMPARE(control<QLabel>("YieldLabel")->text(),
                     "Годных при допуске 5 %: " +
                         QString::fromStdString(analysis::significantText(
                             std::clamp(yield * 100, yield > 0 ? 0.1 : 0.0, yield < 1 ? 99.9 : 100.0), 3,
                             zvenar::DecimalMark)) +
                         " %");
        } else {
            // Gives a label that should not come a moment to appear; checked at once, its absence
            // would prove little.
            QTest::qWait(50);
            QVERIFY(!control<QLabel>("YieldLabel")->isVisibleTo(window()));
        }
    }

    // Checks that the fields follow the choices at once, with no calculation between. The steps
    // build on each other, so their order matters: the order typed for the elliptic filter is
    // still in force when the type changes.
    void theFieldsThatDoNotApplyAreHidden() {
        openWindow();
        const auto shown = [](const char* field) { return control<QLineEdit>(field)->isVisibleTo(window()); };
        const auto labelShown = [](const char* label) { return control<QLabel>(label)->isVisibleTo(window()); };
        choose("ApproximationBox", "Баттерворт");
        QVERIFY(!shown("RippleEdit") && !labelShown("RippleLabel"));
        QVERIFY(!shown("StopbandDbEdit") && !shown("StopbandEdit"));
        QVERIFY(shown("CutoffEdit") && !shown("LowEdit") && !shown("HighEdit"));
        QVERIFY(!control<QCheckBox>("EqualTerminationsBox")->isEnabled());
        choose("ApproximationBox", "Эллиптический");
        QVERIFY(shown("RippleEdit") && shown("StopbandDbEdit") && !shown("StopbandEdit"));
        QVERIFY(!control<QCheckBox>("EqualTerminationsBox")->isEnabled());  // order 5
        type("OrderEdit", "6");
        // Typing is enough, without Enter: the box is off at order 5 and comes on at 6, an even
        // order.
        QVERIFY(control<QCheckBox>("EqualTerminationsBox")->isEnabled());
        choose("TypeBox", "Полосовой");
        QVERIFY(!shown("CutoffEdit") && shown("LowEdit") && shown("HighEdit"));
        control<QCheckBox>("FindOrderBox")->setChecked(true);
        // The order is now a result, so its field is disabled but still shown, and the stop band's
        // edge, needed to find it, appears.
        QVERIFY(shown("StopbandEdit") && !control<QLineEdit>("OrderEdit")->isEnabled());
    }

    // The rows fail for different reasons: text that is no number, a fraction where a whole number
    // is needed, and values that read well but lie outside their range. So 2,5 and 21 in the same
    // field must give different messages.
    void aBadFieldIsNamedAndTheDesignInForceStays_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a number") << "CutoffEdit"
                                      << "1к"
                                      << "В поле «Частота среза, Гц» не число: «1к».";
        QTest::newRow("a part order") << "OrderEdit"
                                      << "2,5"
                                      << "В поле «Порядок» нужно целое число от 1 до 20.";
        QTest::newRow("out of range") << "OrderEdit"
                                      << "21"
                                      << "Порядок должен быть от 1 до 20.";
        QTest::newRow("no load") << "LoadEdit"
                                 << "0"
                                 << "Сопротивление нагрузки должно быть положительным и конечным.";
        // An empty field is how ideal parts are asked for, so 0 is refused rather than taken to
        // mean the same.
        QTest::newRow("a bad quality") << "InductorQEdit"
                                       << "0"
                                       << "В поле «Добротность катушек» нужно число больше 0 (пустое поле: "
                                          "идеальные элементы)";
    }

    void aBadFieldIsNamedAndTheDesignInForceStays() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        openWindow();
        // The table, the drawing and the netlist are recorded before the bad text is typed, then
        // compared after Enter. All three must still describe the last good design.
        const QStringList values = tableColumn(1);
        const std::string schematic = control<SchematicView>("Schematic")->scene().description;
        const QString netlist = clipboardAfter("SpiceButton");
        type(qPrintable(field), text);
        QTest::keyClick(control<QLineEdit>(qPrintable(field)), Qt::Key_Return);
        // Exactly one: Enter must not report the same field twice.
        QCOMPARE(recordedErrors().size(), 1);
        QCOMPARE(recordedErrors().front().text, message);
        QCOMPARE(tableColumn(1), values);
        QCOMPARE(control<SchematicView>("Schematic")->scene().description, schematic);
        QCOMPARE(control<QLineEdit>(qPrintable(field))->text(), text);  // kept to be mended
        QCOMPARE(clipboardAfter("SpiceButton"), netlist);  // the copy is still the design in force's
    }

    void standardPartsAndTheTableCopy() {
        openWindow();
        const QTableWidget* table = control<QTableWidget>("PartsTable");
        // Columns 2 and 3 hold the standard value and its deviation, which mean nothing until a
        // series is chosen. The copy leaves hidden columns out, so its header has two names here
        // and four below.
        QVERIFY(table->isColumnHidden(2) && table->isColumnHidden(3));
        QCOMPARE(clipboardAfter("TableButton").split('\n').front(), QStringLiteral("Элемент\tЗначение"));
        choose("SeriesBox", "E12");
        QCOMPARE(control<QLineEdit>("ToleranceEdit")->text(), QStringLiteral("10"));  // the series' own
        QVERIFY(!table->isColumnHidden(2) && !table->isColumnHidden(3));
        const QStringList copied = clipboardAfter("TableButton").split('\n');
        QCOMPARE(copied.front(), QStringLiteral("Элемент\tЗначение\tНоминал\tОтклонение, %"));
        QCOMPARE(copied[1].split('\t').size(), 4);
        QVERIFY(copied[1].split('\t')[3].startsWith('+') || copied[1].split('\t')[3].startsWith('-'));
        // A bad tolerance is named, and the one in force comes back.
        type("ToleranceEdit", "70");
        QTest::keyClick(control<QLineEdit>("ToleranceEdit"), Qt::Key_Return);
        QCOMPARE(recordedErrors().size(), 1);
        QCOMPARE(recordedErrors().front().text, QStringLiteral("В поле «Допуск, %» нужно число от 0 до 50."));
        QCOMPARE(control<QLineEdit>("ToleranceEdit")->text(), QStringLiteral("10"));
    }

    void keyboardAndScreenReader() {
        openWindow();
        // Every field is named, with its unit where it has one, as its label reads.
        for (QLineEdit* edit : window()->findChildren<QLineEdit*>()) {
            QVERIFY2(!edit->accessibleName().isEmpty(), qPrintable(edit->objectName()));
            // CutoffEdit is paired with CutoffLabel. objectName() returns a copy, so the
            // replacement does not rename the field. A field with no such label needs only its
            // name.
            const auto* label = window()->findChild<QLabel*>(edit->objectName().replace("Edit", "Label"));
            if (label != nullptr) QCOMPARE(label->text(), edit->accessibleName() + ':');
        }
        // Ties the names to the synthesis's own captions. fromUtf8 reads up to a zero byte here,
        // so captionOf must return text that ends with one.
        for (const synthesis_field& field : kCaptioned) {
            QCOMPARE(control<QLineEdit>(field.edit)->accessibleName(),
                     QString::fromUtf8(zvenar::synthesis::captionOf(field.field).data()));
        }
        // The schematic is a picture a reader can read: the arms in order.
        QAccessibleInterface* picture =
            QAccessible::queryAccessibleInterface(control<SchematicView>("Schematic")->widget());
        QCOMPARE(picture->role(), QAccessible::Graphic);
        QVERIFY(picture->text(QAccessible::Description).contains("L1"));
        // Tab walks the shown controls in the window's order, to «Закрыть».
        control<QComboBox>("ApproximationBox")->setFocus();
        QStringList walked;
        // The limit of 40 ends the walk if the focus goes round without reaching CloseButton; the
        // check below then fails and prints the path taken.
        for (int step = 0; step < 40; ++step) {
            walked << QApplication::focusWidget()->objectName();
            if (walked.back() == "CloseButton") break;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(walked.front(), QStringLiteral("ApproximationBox"));
        QVERIFY2(walked.back() == "CloseButton", qPrintable(walked.join(' ')));
        // Fixed by name from PlotKindBox on. The fields before it depend on the choices made, so
        // only the first of them and the absence of RippleEdit are checked.
        QCOMPARE(walked.mid(walked.indexOf("PlotKindBox")),
                 QStringList({"PlotKindBox", "CalculateButton", "Schematic", "PartsTable", "SpiceButton", "TableButton",
                              "TouchstoneButton", "CloseButton"}));
        QVERIFY(!walked.contains("RippleEdit"));  // hidden for Butterworth
        // Enter on the focused «Закрыть» closes the window.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Closing hides the window and must not delete it, as window() has to find it again here.
        QVERIFY(!window()->isVisible());
    }

    void fitsTheScreen() {
        openWindow();
        const QRect available = window()->screen()->availableGeometry();
        QVERIFY(window()->frameGeometry().width() <= available.width());
        QVERIFY(window()->height() <= available.height());
        // At its least size, with the most fields shown, it still fits 1280 x 720 at 100 % and 1920 x 1080
        // at 200 % with a frame and a task bar.
        choose("ApproximationBox", "Эллиптический");
        // Each choice adds to the layout: elliptic shows the ripple and the attenuation, band-pass
        // puts two edges in place of one cutoff, finding the order adds the stop band's edge, and
        // the series brings two more table columns.
        choose("TypeBox", "Полосовой");
        control<QCheckBox>("FindOrderBox")->setChecked(true);
        choose("SeriesBox", "E24");
        QTest::mouseClick(control<QPushButton>("CalculateButton"), Qt::LeftButton);  // the tallest schematic
        // An error would leave the earlier, smaller drawing in place, and the size below would be
        // measured on the wrong content.
        QVERIFY(recordedErrors().isEmpty());
        // The least size, not the present one: what counts is how far a user can shrink the
        // window.
        const QSize least = window()->minimumSizeHint();
        // 1920 x 1080 at 200 % is 960 x 540 in the window's units; 940 x 500 leaves 20 across and
        // 40 down for the frame and the bar.
        QVERIFY2(least.width() <= 940 && least.height() <= 500,
                 qPrintable(QStringLiteral("%1 x %2").arg(least.width()).arg(least.height())));
    }

private:
    // Pairs a field's object name with its entry in the synthesis.
    struct synthesis_field {
        const char* edit;
        zvenar::synthesis::DesignField field;
    };
    // A new DesignField needs a line here to have its caption checked. ToleranceEdit has none, so
    // keyboardAndScreenReader checks it only in its loop over all the fields.
    static constexpr synthesis_field kCaptioned[] = {
        {"OrderEdit", zvenar::synthesis::DesignField::Order},
        {"StopbandEdit", zvenar::synthesis::DesignField::StopbandHz},
        {"StopbandDbEdit", zvenar::synthesis::DesignField::StopbandDb},
        {"CutoffEdit", zvenar::synthesis::DesignField::CutoffHz},
        {"LowEdit", zvenar::synthesis::DesignField::LowHz},
        {"HighEdit", zvenar::synthesis::DesignField::HighHz},
        {"RippleEdit", zvenar::synthesis::DesignField::RippleDb},
        {"SourceEdit", zvenar::synthesis::DesignField::SourceOhms},
        {"LoadEdit", zvenar::synthesis::DesignField::LoadOhms},
        {"InductorQEdit", zvenar::synthesis::DesignField::InductorQ},
        {"CapacitorQEdit", zvenar::synthesis::DesignField::CapacitorQ},
    };
};

ZVENAR_UI_TEST_MAIN(TestFilterDesign)
#include "test_filter_design.moc"
