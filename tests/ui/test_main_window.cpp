// The main window as a user drives it: typing, clicking, the keyboard, resizing, the menu.
#include "calc/ladder.h"
#include "calc/number_text.h"
#include "design/window_design.h"
#include "platform/decimal_mark.h"
#include "ui_test_support.h"

#include <QAccessible>
#include <QAction>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

#include <stdexcept>

using zvenar::test::recordedErrors;

// Drives the real main window through simulated key presses, mouse clicks and events, then
// compares what its fields, menu, error boxes and accessibility texts show with fixed expected
// strings. Qt Test calls init before and cleanup after each test function, and again for each data
// row, so a test starts with new windows, a default calculation state and an empty error record.
// Tests reach controls by object name through edit, button and pages, enter input with type, and
// take resultTexts snapshots before and after a click to prove what did not change. Errors go to a
// recorder installed by init, except in theErrorBox, which lets the modal box open.
class TestMainWindow : public QObject {
    Q_OBJECT

private:
    // Set by init from the global Form1 and not owned here: cleanup destroys the windows, so the
    // pointer is valid only between those two calls.
    TForm1* form = nullptr;

    // The search is recursive, so fields on pages that are not current are found too. An unknown
    // number gives a null pointer, which the callers dereference unchecked.
    QLineEdit* edit(int number) const { return form->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(number)); }
    // Buttons are numbered from 1 and tab pages from 0, so the button of a page is button(page +
    // 1).
    QPushButton* button(int number) const {
        return form->findChild<QPushButton*>(QStringLiteral("Button%1").arg(number));
    }
    QTabWidget* pages() const { return form->findChild<QTabWidget*>(QStringLiteral("PageControl1")); }

    // Replaces the field's content through key events rather than setText, so the widget handles
    // the input as it would a user's. Clearing first keeps the new text from being added to the
    // old; an empty text therefore leaves the field empty.
    void type(int field, const QString& text) {
        edit(field)->clear();
        QTest::keyClicks(edit(field), text);
    }

    // Everything the user can read in the result fields, page by page.
    QStringList resultTexts() const {
        QStringList texts;
        // The numbers go page by page: 3, then 6 and 7, then 10 to 12, then 15 to 18. The numbers
        // left out are the input fields. The fixed order lets two snapshots be compared index by
        // index.
        for (int field : {3, 6, 7, 10, 11, 12, 15, 16, 17, 18}) {
            texts << edit(field)->text();
        }
        return texts;
    }

private Q_SLOTS:
    // The state and the error recorder are set before the windows exist, so nothing from an
    // earlier test shows up in them. Form1 is read only after createWindows. The wait for
    // activation matters because QApplication::focusWidget() is null while no window of the
    // application is active, and the keyboard tests depend on it.
    void init() {
        zvenar::calcState = zvenar::CalcState{};
        zvenar::test::recordErrors();
        zvenar::test::application().createWindows();
        form = Form1;
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
    }

    void cleanup() { zvenar::test::application().destroyWindows(); }

    void designedWindow() {
        QCOMPARE(form->objectName(), QStringLiteral("Form1"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Звенар  " ZVENAR_VERSION));
        QCOMPARE(pages()->size(), QSize(492, 285));
        QCOMPARE(pages()->currentWidget()->objectName(), QStringLiteral("TabSheet1"));
        const QStringList captions = {"I порядка", "II порядка", "III порядка", "IV порядка"};
        for (int page = 0; page < 4; ++page) {
            QCOMPARE(pages()->tabText(page), captions[page]);
        }
        QCOMPARE(form->findChild<QMenu*>(QStringLiteral("N1"))->title(), QStringLiteral("Меню"));
        // Each entry is joined as name:text, so one comparison checks names, texts and order
        // together. The object names do not follow numeric order in the menu, and N2 has an empty
        // text.
        QStringList menu;
        for (QAction* action : form->findChild<QMenu*>(QStringLiteral("N1"))->actions()) {
            menu << action->objectName() + ":" + action->text();
        }
        QCOMPARE(menu, QStringList({"N3:О программе", "N4:Справка", "N6:Характеристика", "N7:Синтез фильтра", "N2:", "N5:Выход"}));
        // At its designed place where that fits on the screen, else moved just enough to fit.
        QCOMPARE(form->property("designedPosition").toPoint(), QPoint(323, 329));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // The frame includes the title bar and borders, whose size depends on the desktop. That is
        // why the expected corner is computed from the measured frame instead of being a fixed
        // point.
        const QRect frame = form->frameGeometry();
        QCOMPARE(frame.topLeft(), zvenar::ui::fitOnScreen(screen, QRect(QPoint(323, 329), frame.size()), 1));
        QVERIFY(screen.contains(frame));
    }

    // Latin and Cyrillic capital C look alike on screen and in the source, so a label with the
    // wrong one would pass by eye. Only the labels of the fourth page are collected, and their
    // order does not matter.
    void latinAndCyrillicLetters() {
        QStringList labels;
        for (const QLabel* label : form->findChild<QWidget*>(QStringLiteral("TabSheet4"))->findChildren<QLabel*>()) {
            labels << label->text();
        }
        // Latin L, m, H and R; Cyrillic С, М and ф.
        QVERIFY(labels.contains(QStringLiteral("L2 =")));
        QVERIFY(labels.contains(QStringLiteral("mH")));
        QVERIFY(labels.contains(QStringLiteral("R =")));
        // The literal is split after \xA1 because a hex escape takes in every hex digit that
        // follows: written in one piece, the 2 would become part of the escape.
        QVERIFY(
            labels.contains(QString::fromUtf8("\xD0\xA1"
                                              "2 =")));
        QVERIFY(labels.contains(QString::fromUtf8("\xD0\x9C\xD1\x84")));
    }

    // Each row names a page, its two input fields and its result fields, with the expected text
    // for resultFields[k] at results[k]; the two lists must stay equally long and in the same
    // order. The texts pin the arithmetic to its last digit: 7.95798185580137 is 50 / 6.283, that
    // is 50 over twice 3.1415, while a full-precision pi would give 7.95774 and fail.
    void pageResults_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("frequencyField");
        QTest::addColumn<int>("resistanceField");
        QTest::addColumn<QList<int>>("resultFields");
        QTest::addColumn<QStringList>("results");
        QTest::newRow("order 1") << 0 << 1 << 2 << QList<int>{3} << QStringList{"7.95798185580137"};
        QTest::newRow("order 2") << 1 << 4 << 5 << QList<int>{6, 7}
                                 << QStringList{"15.9159637116027", "1.59159637116027"};
        QTest::newRow("order 3: C1 in Edit12, L2 in Edit11")
            << 2 << 8 << 9 << QList<int>{10, 11, 12}
            << QStringList{"11.9369727837021", "3.97899092790068", "4.24319592551329"};
        QTest::newRow("order 4") << 3 << 13 << 14 << QList<int>{15, 16, 17, 18}
                                 << QStringList{"15.0087537800414", "7.50437689002069", "5.06445965303199",
                                                "1.12685023078147"};
    }

    void pageResults() {
        QFETCH(int, page);
        QFETCH(int, frequencyField);
        QFETCH(int, resistanceField);
        QFETCH(QList<int>, resultFields);
        QFETCH(QStringList, results);
        pages()->setCurrentIndex(page);
        type(frequencyField, "1000");
        type(resistanceField, "50");
        // Taken after typing and before the click, so any difference found later comes from the
        // calculation alone.
        const QStringList before = resultTexts();
        QTest::mouseClick(button(page + 1), Qt::LeftButton);
        for (int k = 0; k < resultFields.size(); ++k) {
            QCOMPARE(edit(resultFields[k])->text(), results[k]);
            QCOMPARE(edit(resultFields[k])->cursorPosition(), 0);  // the value reads from its first digit
        }
        // No other page's fields changed.
        QStringList after = resultTexts();
        // Both snapshots have the same ten positions. A field whose text changed must now hold one
        // of this row's expected results; fields that stayed the same are not looked at further.
        for (int k = 0; k < after.size(); ++k) {
            if (after[k] != before[k]) {
                QVERIFY(results.contains(after[k]));
            }
        }
        QVERIFY(recordedErrors().isEmpty());
    }

    // Calculates on the first page, then on the fourth, and checks that the first page keeps both
    // its input and its result. The two pages get different inputs, so a value carried over from
    // one to the other would show.
    void calculatingOnOnePageLeavesTheOthers() {
        type(1, "20000");
        type(2, "8");
        QTest::mouseClick(button(1), Qt::LeftButton);
        pages()->setCurrentIndex(3);
        type(13, "50");
        type(14, "4");
        QTest::mouseClick(button(4), Qt::LeftButton);
        QCOMPARE(edit(3)->text(), QStringLiteral("0.0636638548464109"));
        QCOMPARE(edit(1)->text(), QStringLiteral("20000"));
        // This agrees with the order 4 row of pageResults: there 1000 and 50 give
        // 5.06445965303199, here 50 and 4 make the product of the inputs 250 times smaller and the
        // capacitance 250 times larger. At 15 significant digits that is 1266.11491325800, shown
        // without the trailing zeros.
        QCOMPARE(edit(17)->text(), QStringLiteral("1266.114913258"));
        // The second and third pages were never calculated in this test, so their result fields
        // must still be as empty as in a new window.
        for (int field : {6, 7, 10, 11, 12}) {
            QVERIFY(edit(field)->text().isEmpty());
        }
    }

    // The first four rows fail while the text is read as a number, the last three in floating
    // point: a division by zero, 0 / 0, and 1e400, which is beyond the largest double of about
    // 1.8e308. In the third row the frequency is valid, so the error comes after one field has
    // already been accepted.
    void invalidInputShowsOneBoxAndChangesNothing_data() {
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("resistance");
        QTest::addColumn<QString>("message");
        QTest::newRow("frequency") << "abc"
                                   << "50"
                                   << "'abc' is not a valid floating point value.";
        QTest::newRow("empty frequency") << ""
                                         << "50"
                                         << "'' is not a valid floating point value.";
        QTest::newRow("resistance, after the frequency was read") << "2000"
                                                                  << "5 0"
                                                                  << "'5 0' is not a valid floating point value.";
        QTest::newRow("markup stays text") << "<b>x</b>"
                                           << "50"
                                           << "'<b>x</b>' is not a valid floating point value.";
        QTest::newRow("zero divide") << "1000"
                                     << "0"
                                     << "Floating point division by zero.";
        QTest::newRow("invalid operation") << "0"
                                           << "0"
                                           << "Invalid floating point operation.";
        QTest::newRow("overflow") << "1e400"
                                  << "50"
                                  << "Floating point overflow.";
    }

    void invalidInputShowsOneBoxAndChangesNothing() {
        QFETCH(QString, frequency);
        QFETCH(QString, resistance);
        QFETCH(QString, message);
        pages()->setCurrentIndex(1);
        // A good calculation comes first so that the result fields hold values. With empty fields,
        // the later comparison could not tell results left alone from results that were cleared.
        type(4, "1000");
        type(5, "50");
        QTest::mouseClick(button(2), Qt::LeftButton);
        const QStringList before = resultTexts();
        type(4, frequency);
        type(5, resistance);
        edit(5)->setFocus();
        QTest::mouseClick(button(2), Qt::LeftButton);
        // Exactly one error also proves that the first, valid calculation reported none, since the
        // record was started in init.
        QCOMPARE(recordedErrors().size(), 1);
        QCOMPARE(recordedErrors()[0].caption, QStringLiteral("Звенар"));
        QCOMPARE(recordedErrors()[0].text, message);
        QCOMPARE(resultTexts(), before);
        // The rejected input stays in the fields as typed, so the user can correct it instead of
        // entering it again.
        QCOMPARE(edit(4)->text(), frequency);
        QCOMPARE(edit(5)->text(), resistance);
        QVERIFY(form->isEnabled());
    }

    // runHandler must stop the exception, or the second call would never be reached. A standard
    // exception shows its what() text with a full stop added; something that is not a
    // std::exception, such as the int 42, has no text and gets the general message.
    void anyExceptionFromAHandlerIsShown() {
        zvenar::ui::runHandler([] { throw std::runtime_error("Something broke"); });
        zvenar::ui::runHandler([] { throw 42; });
        QCOMPARE(recordedErrors().size(), 2);
        QCOMPARE(recordedErrors()[0].text, QStringLiteral("Something broke."));
        QCOMPARE(recordedErrors()[1].text, QStringLiteral("Unknown error."));
    }

    // The real box: stop icon, caption, one OK button, plain text. Inspected from inside its own
    // modal loop, then closed, also when a check fails there, so that the test fails at once.
    void theErrorBox() {
        // An empty presenter replaces the recorder and brings up the real box. The next init
        // installs the recorder again.
        zvenar::ui::setErrorPresenter({});
        bool inspected = false;
        // The timer has to be started before the click, because the click does not return while
        // the box is open; the lambda runs inside the box's own event loop. A failing check there
        // returns from the lambda only, so inspected stays false and the check after the click
        // fails as well.
        QTimer::singleShot(0, this, [&inspected] {
            const auto closeTheBox = qScopeGuard([] {
                if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                    dialog->done(QDialog::Rejected);
                }
            });
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            QCOMPARE(box->windowTitle(), QStringLiteral("Звенар"));
            QCOMPARE(box->text(), QStringLiteral("'<b>x</b>' is not a valid floating point value."));
            // With automatic text format Qt would take the <b> tags for markup and show a bold x,
            // hiding what the user really typed.
            QCOMPARE(box->textFormat(), Qt::PlainText);
            QCOMPARE(box->icon(), QMessageBox::Critical);
            QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
            QCOMPARE(box->windowModality(), Qt::ApplicationModal);
            inspected = true;
        });
        type(1, "<b>x</b>");
        type(2, "1");
        QTest::mouseClick(button(1), Qt::LeftButton);
        QVERIFY(inspected);
        // The window system may hand activation back only some time after the box closes, so the
        // check is repeated until it holds or times out.
        QTRY_COMPARE(QApplication::focusWidget(), button(1));  // focus back on the button pressed
    }

    void keyboardOrder_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("1") << 0 << QStringList{"Edit1", "Edit2", "Edit3", "Button1"};
        QTest::newRow("2: resistance first") << 1 << QStringList{"Edit5", "Edit4", "Edit6", "Edit7", "Button2"};
        QTest::newRow("3") << 2 << QStringList{"Edit8", "Edit9", "Edit10", "Edit11", "Edit12", "Button3"};
        QTest::newRow("4") << 3 << QStringList{"Edit13", "Edit14", "Edit15", "Edit16", "Edit17", "Edit18", "Button4"};
    }

    // Starts on the first expected control and sends Tab to whatever has the focus, so each step
    // follows the window's real tab chain. The result fields are stops in it too, and on the
    // second page Edit5 comes before Edit4.
    void keyboardOrder() {
        QFETCH(int, page);
        QFETCH(QStringList, order);
        pages()->setCurrentIndex(page);
        form->findChild<QWidget*>(order.first())->setFocus();
        QStringList visited{QApplication::focusWidget()->objectName()};
        for (int k = 1; k < order.size(); ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, order);
    }

    // Both Enter keys are tried, as the main one and the keypad one have different key codes. The
    // button flags are checked as well, because a default or auto-default button is what a dialog
    // presses when Enter is hit in another field.
    void enterDoesNotCalculate() {
        type(1, "1000");
        type(2, "50");
        QTest::keyClick(edit(2), Qt::Key_Return);
        QTest::keyClick(edit(2), Qt::Key_Enter);
        QVERIFY(edit(3)->text().isEmpty());
        for (int number = 1; number <= 4; ++number) {
            QVERIFY(!button(number)->isDefault());
            QVERIFY(!button(number)->autoDefault());
        }
    }

    void resizingMovesOnlyThePageControl() {
        QMap<QString, QRect> before;
        for (const QWidget* widget : pages()->findChildren<QWidget*>()) {
            // The tab sheets grow with the page control, and names starting with qt_ belong to the
            // tab widget's internal parts, so neither can be expected to keep its geometry.
            // Unnamed widgets are left out because the map is keyed by name.
            if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("TabSheet")) &&
                !widget->objectName().startsWith(QLatin1String("qt_"))) {
                before[widget->objectName()] = widget->geometry();
            }
        }
        // Guards against an empty or wrongly filtered map, with which the loop below would pass
        // without checking anything.
        QVERIFY(before.contains("Edit18") && before.contains("GroupBox12") && before.contains("Image4"));
        const QSize pageControl = pages()->size();
        form->resize(form->size() + QSize(150, 90));
        // The page control takes up the whole growth of the window, 150 by 90. Geometry is
        // relative to the parent, so the controls on the pages must keep exactly the rectangles
        // they had.
        QCOMPARE(pages()->size(), pageControl + QSize(150, 90));
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            QCOMPARE(form->findChild<QWidget*>(it.key())->geometry(), it.value());
        }
    }

    // What a screen reader says for each control of a page, in keyboard order: name, then description.
    void accessibleNamesAndDescriptions_data() {
        const QString c1 = QString::fromUtf8("\xD0\xA1") + "1", c2 = QString::fromUtf8("\xD0\xA1") + "2";  // Cyrillic С
        const QStringList frequency = {"Частота среза, Гц", "Частота среза фильтра в герцах"};
        const QStringList resistance = {"Сопротивление нагрузки R, Ом", "Сопротивление нагрузки в омах"};
        // These helpers build the name and description pair for one kind of control, so a unit or
        // wording is written once for all four pages. The one called button hides the member
        // function of that name within this method.
        const auto coil = [](const QString& name) {
            return QStringList{name + ", мГн", "Результат: индуктивность катушки " + name + " в миллигенри"};
        };
        const auto capacitor = [](const QString& name) {
            return QStringList{name + ", мкФ", "Результат: емкость конденсатора " + name + " в микрофарадах"};
        };
        const auto button = [](const QString& order) {
            return QStringList{"Рассчитать", "Рассчитать элементы фильтра " + order + " порядка"};
        };
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("controls");
        QTest::addColumn<QList<QStringList>>("spoken");
        QTest::newRow("I") << 0 << QStringList{"Edit1", "Edit2", "Edit3", "Button1"}
                           << QList<QStringList>{frequency, resistance, coil("L1"), button("I")};
        // spoken[k] belongs to controls[k], so where the order of the fields differs, as here with
        // the resistance first, both lists have to be changed together.
        QTest::newRow("II: resistance first")
            << 1 << QStringList{"Edit5", "Edit4", "Edit6", "Edit7", "Button2"}
            << QList<QStringList>{resistance, frequency, coil("L1"), capacitor(c1), button("II")};
        QTest::newRow("III: rows L1, L2, C1")
            << 2 << QStringList{"Edit8", "Edit9", "Edit10", "Edit11", "Edit12", "Button3"}
            << QList<QStringList>{frequency, resistance, coil("L1"), coil("L2"), capacitor(c1), button("III")};
        QTest::newRow("IV") << 3 << QStringList{"Edit13", "Edit14", "Edit15", "Edit16", "Edit17", "Edit18", "Button4"}
                            << QList<QStringList>{frequency,     resistance,    coil("L1"),  coil("L2"),
                                                  capacitor(c1), capacitor(c2), button("IV")};
    }

    void accessibleNamesAndDescriptions() {
        QFETCH(int, page);
        QFETCH(QStringList, controls);
        QFETCH(QList<QStringList>, spoken);
        pages()->setCurrentIndex(page);
        for (int k = 0; k < controls.size(); ++k) {
            QAccessibleInterface* control =
                QAccessible::queryAccessibleInterface(form->findChild<QWidget*>(controls[k]));
            QCOMPARE(QStringList({control->text(QAccessible::Name), control->text(QAccessible::Description)}),
                     spoken[k]);
        }
        // The picture says which circuit it is.
        QAccessibleInterface* picture =
            QAccessible::queryAccessibleInterface(form->findChild<QWidget*>(QStringLiteral("Image%1").arg(page + 1)));
        QCOMPARE(picture->role(), QAccessible::Graphic);
        QVERIFY(picture->text(QAccessible::Name).startsWith("Схема фильтра "));
        // These words are expected on all four pages: each circuit has coil L1 in series and a
        // load.
        QVERIFY(picture->text(QAccessible::Description).contains("катушка L1 последовательно"));
        QVERIFY(picture->text(QAccessible::Description).contains("нагрузка"));
    }

    void enterOnAFocusedButtonPressesIt_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }

    // The counterpart of enterDoesNotCalculate: Enter does nothing in a field but presses a button
    // that has the focus. The keypad key is sent with the keypad modifier, as a real one would be.
    // The expected text is the first result of the order 4 row in pageResults, and the focus must
    // stay on the button.
    void enterOnAFocusedButtonPressesIt() {
        QFETCH(int, key);
        pages()->setCurrentIndex(3);
        type(13, "1000");
        type(14, "50");
        button(4)->setFocus();
        QTest::keyClick(button(4), Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(edit(15)->text(), QStringLiteral("15.0087537800414"));
        QCOMPARE(QApplication::focusWidget(), button(4));
    }

    void localeChangeSwitchesTheDecimalMark() {
#ifdef Q_OS_WIN
        QSKIP("Windows keeps the decimal symbol in its regional settings, not the environment: test_decimal_mark");
#endif
        const QByteArray saved = qgetenv("LC_ALL");
        // Runs on every way out, including a failed comparison, which returns early. A null value
        // means the variable was not set, and then it is removed rather than set to an empty
        // string. The mark is copied here, before the first change.
        const auto restore = qScopeGuard([saved, mark = zvenar::DecimalMark] {
            if (saved.isNull()) {
                qunsetenv("LC_ALL");
            } else {
                qputenv("LC_ALL", saved);
            }
            zvenar::DecimalMark = mark;  // the other tests read and write with the mark they started with
        });
        // LC_ALL overrides the other locale variables, so the result does not depend on how the
        // machine is set up. The event sent next makes the running program take up the change;
        // sendEvent delivers it before returning, so the typing below already meets the new mark.
        qputenv("LC_ALL", "ru_RU.UTF-8");
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(qApp, &change);
        type(1, "1000,0");
        type(2, "50");
        QTest::mouseClick(button(1), Qt::LeftButton);
        QCOMPARE(edit(3)->text(), QStringLiteral("7,95798185580137"));
        // With the comma in force the point is refused, so the mark is switched and not merely
        // added as a second accepted one.
        type(1, "1000.0");
        QTest::mouseClick(button(1), Qt::LeftButton);
        QCOMPARE(recordedErrors().size(), 1);

        qputenv("LC_ALL", "C");
        QCoreApplication::sendEvent(qApp, &change);
        // The field still holds 1000.0 from the refused attempt; the same text is now accepted,
        // and the result is written with a point again.
        QTest::mouseClick(button(1), Qt::LeftButton);
        QCOMPARE(edit(3)->text(), QStringLiteral("7.95798185580137"));
    }

    void decimalMarkFromLocale() {
        QCOMPARE(zvenar::ui::decimalMarkOf(QLocale(QLocale::Russian)), U',');
        QCOMPARE(zvenar::ui::decimalMarkOf(QLocale(QLocale::English)), U'.');
        QCOMPARE(zvenar::ui::decimalMarkOf(QLocale::c()), U'.');
        // A symbol that would break the number syntax falls back to ".".
        for (const char* symbol : {"", "5", "-", "e", " ", "\t"}) {
            QCOMPARE(zvenar::ui::decimalMarkOf(QString::fromLatin1(symbol)), U'.');
        }
        // A symbol longer than one character is cut to its first.
        QCOMPARE(zvenar::ui::decimalMarkOf(QStringLiteral(",,")), U',');
    }

    // Both timers are set before exec, which blocks until the loop ends. The menu action fires as
    // soon as the loop runs and must end it with code 0; if it does not, the second timer ends it
    // with 99 after five seconds and the comparison fails.
    void exitEndsTheEventLoop() {
        QTimer::singleShot(0, form, [this] { form->findChild<QAction*>(QStringLiteral("N5"))->trigger(); });
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });  // guard: never hang
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!form->isVisible());
    }
};

// Since the Q_OBJECT class is defined in a .cpp file, the code moc generates for it has to be
// included below, after the class definition; without it the program would not link.
ZVENAR_UI_TEST_MAIN(TestMainWindow)

#include "test_main_window.moc"
