/*
 * Turns the typed fields of a filter into a design and a report, shows its parts, circuit, figures
 * and plot, and copies them out as text. A calculation makes both objects first and then hands
 * them to display(), so a failure on the way leaves the previous pair in force. Editing the series
 * or the tolerance analyses the stored design again without designing anew. The tolerance result
 * follows later: a pool thread computes it from the shared report, and a queued call merges it
 * into the window unless a newer run has begun.
 */
#include "ui_FilterDesignWindow.h"

#include "FilterDesignWindow.h"

#include "analysis/number_format.h"
#include "analysis/option_number.h"
#include "analysis/schematic.h"
#include "analysis/standard_series.h"
#include "calc/number_text.h"
#include "controls/text_table.h"
#include "design/designed_font.h"
#include "design/window_design.h"
#include "handler_binding.h"
#include "synthesis/design_figures.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QFuture>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPromise>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QThreadPool>

#include <algorithm>
#include <array>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace {

namespace analysis = zvenar::analysis;
namespace synthesis = zvenar::synthesis;
using synthesis::DesignField;

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }
std::string utf8(const QLineEdit* edit) { return edit->text().toStdString(); }

// The choices must stand in the same order as the entries of the combo box. An index outside the
// array falls back to the first choice: with three choices, 2 gives the last, while 3, or the -1
// of a box with nothing selected, gives choices[0].
template <class Choice, std::size_t N>
Choice choiceAt(const Choice (&choices)[N], int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? choices[index] : choices[0];
}

// A number of the design's in the texts of the .ui, written with "." as the decimal mark there, as
// the user's own mark reads it.
void useDecimalMark(QLineEdit* edit) {
    // The fields are later read with this same mark, so with a comma in force a designed "0.5" has
    // to become "0,5" first.
    if (zvenar::DecimalMark != U'.') {
        edit->setText(
            edit->text().replace(QLatin1Char('.'), QString(QChar(static_cast<char16_t>(zvenar::DecimalMark)))));
    }
}

}  // namespace

FilterDesignWindow::FilterDesignWindow(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::FilterDesignWindow>()) {
    ui->setupUi(this);
    // One thread makes the runs queue up, so that a run overtaken while it waits can see this and
    // return before computing anything.
    toleranceRuns_.setMaxThreadCount(1);
    // These label texts are patterns for arg(). They are kept here because showFigures()
    // overwrites the labels, and a label already filled in could not be filled again.
    templates_ = {ui->OrderUsedLabel->text(), ui->StopbandUsedLabel->text(), ui->DeviationLabel->text(),
                  ui->YieldLabel->text()};
    zvenar::ui::useDesignedFont(this);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
    setAttribute(Qt::WA_QuitOnClose, false);  // «Выход» and the main window end the program with it open
    // Done before the handlers are bound below, so rewriting the order's text does not set off
    // ChoiceChange().
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        useDecimalMark(edit);
    }
    // The patterns would show their unfilled place markers; showFigures() makes the labels visible
    // once they hold figures.
    for (QLabel* figure : {ui->OrderUsedLabel, ui->StopbandUsedLabel, ui->DeviationLabel, ui->YieldLabel}) {
        figure->hide();
    }
    QHeaderView* columns = ui->PartsTable->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::ResizeToContents);
    columns->setSectionResizeMode(columns->count() - 1, QHeaderView::Stretch);
    ui->PartsTable->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    using zvenar::ui::bindHandler;
    bindHandler(ui->CalculateButton, &QAbstractButton::clicked, this, &FilterDesignWindow::CalculateButtonClick);
    // ToleranceEdit is left out because Return there also emits editingFinished, which leads to
    // ToleranceEditExit(): the design on show is analysed again, not replaced by a new one made
    // from the fields.
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        if (edit != ui->ToleranceEdit) {
            bindHandler(edit, &QLineEdit::returnPressed, this, &FilterDesignWindow::CalculateButtonClick);
        }
    }
    bindHandler(ui->ApproximationBox, &QComboBox::currentIndexChanged, this, &FilterDesignWindow::ChoiceChange);
    bindHandler(ui->TypeBox, &QComboBox::currentIndexChanged, this, &FilterDesignWindow::ChoiceChange);
    bindHandler(ui->FindOrderBox, &QCheckBox::toggled, this, &FilterDesignWindow::ChoiceChange);
    // The order is part of the form that decides which fields apply, so each edit of its text
    // checks them again.
    bindHandler(ui->OrderEdit, &QLineEdit::textChanged, this, &FilterDesignWindow::ChoiceChange);
    bindHandler(ui->PlotKindBox, &QComboBox::currentIndexChanged, this, &FilterDesignWindow::PlotKindBoxChange);
    bindHandler(ui->SeriesBox, &QComboBox::currentIndexChanged, this, &FilterDesignWindow::SeriesBoxChange);
    bindHandler(ui->ToleranceEdit, &QLineEdit::editingFinished, this, &FilterDesignWindow::ToleranceEditExit);
    bindHandler(ui->SpiceButton, &QAbstractButton::clicked, this, &FilterDesignWindow::SpiceButtonClick);
    bindHandler(ui->TableButton, &QAbstractButton::clicked, this, &FilterDesignWindow::TableButtonClick);
    bindHandler(ui->TouchstoneButton, &QAbstractButton::clicked, this, &FilterDesignWindow::TouchstoneButtonClick);
    bindHandler(ui->CloseButton, &QAbstractButton::clicked, this, &FilterDesignWindow::CloseButtonClick);
    // No signal has reported the initial choices, so the fields are matched to them once by hand.
    showApplicableFields();
    for (QAbstractButton* button : {ui->SpiceButton, ui->TableButton, ui->TouchstoneButton}) {
        button->setEnabled(false);  // until there is a design
    }
}

// Defined here, where the generated header makes the Ui type complete, as the unique_ptr needs in
// order to delete it.
FilterDesignWindow::~FilterDesignWindow() = default;

void FilterDesignWindow::showEvent(QShowEvent* event) {
    // Show events also come when the window is reopened or restored. Placing it only the first
    // time keeps the position and size the user has given it since.
    if (!placed_) {
        placed_ = true;
        zvenar::ui::placeFitted(this);
    }
    QDialog::showEvent(event);
}

void FilterDesignWindow::bringUp() {
    // The design is stored only by display(), so if the first calculation throws, the next call
    // counts as first again and retries.
    const bool first = !design_;
    // Only the minimized flag is cleared, so a maximized window comes back maximized.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    QDialog::show();
    raise();
    activateWindow();
    if (first) {
        ui->ApproximationBox->setFocus(Qt::OtherFocusReason);
        CalculateButtonClick();  // the fields' own design, so that the window opens with one to read
    }
}

// Numbers are passed on as typed, without reading them, so this can be called while the user is
// halfway through typing one. designFromForm() gets them together with the decimal mark.
synthesis::DesignForm FilterDesignWindow::form() const {
    synthesis::DesignForm form;
    form.approximation = choiceAt(synthesis::kApproximationChoices, ui->ApproximationBox->currentIndex());
    form.type = choiceAt(synthesis::kTypeChoices, ui->TypeBox->currentIndex());
    form.findOrder = ui->FindOrderBox->isChecked();
    form.order = utf8(ui->OrderEdit);
    form.stopbandHz = utf8(ui->StopbandEdit);
    form.stopbandDb = utf8(ui->StopbandDbEdit);
    form.cutoffHz = utf8(ui->CutoffEdit);
    form.lowHz = utf8(ui->LowEdit);
    form.highHz = utf8(ui->HighEdit);
    form.rippleDb = utf8(ui->RippleEdit);
    form.sourceOhms = utf8(ui->SourceEdit);
    form.loadOhms = utf8(ui->LoadEdit);
    form.first = choiceAt(synthesis::kFirstElementChoices, ui->FirstBox->currentIndex());
    form.equalTerminations = ui->EqualTerminationsBox->isChecked();
    form.inductorQ = utf8(ui->InductorQEdit);
    form.capacitorQ = utf8(ui->CapacitorQEdit);
    return form;
}

// A field that does not apply is hidden with its label, so that nothing shown is ignored; the
// order's field stays in its place but disabled while the order is found, since it shows the order
// the last design found.
void FilterDesignWindow::showApplicableFields() {
    const synthesis::DesignForm fields = form();
    const std::array<std::pair<DesignField, QWidget*>, 8> hidden = {{
        {DesignField::StopbandHz, ui->StopbandEdit},
        {DesignField::StopbandDb, ui->StopbandDbEdit},
        {DesignField::CutoffHz, ui->CutoffEdit},
        {DesignField::LowHz, ui->LowEdit},
        {DesignField::HighHz, ui->HighEdit},
        {DesignField::RippleDb, ui->RippleEdit},
        {DesignField::InductorQ, ui->InductorQEdit},
        {DesignField::CapacitorQ, ui->CapacitorQEdit},
    }};
    for (const auto& [field, widget] : hidden) {
        ui->FieldsLayout->setRowVisible(widget, synthesis::fieldApplies(fields, field));
    }
    ui->OrderEdit->setEnabled(synthesis::fieldApplies(fields, DesignField::Order));
    ui->EqualTerminationsBox->setEnabled(synthesis::equalTerminationsApply(fields));
}

zvenar::analysis::AnalysisOptions FilterDesignWindow::analysisOptions() const {
    analysis::AnalysisOptions options;
    // The series is looked up by the text shown in the box, so those texts must be names that
    // seriesNamed() knows. An empty result means no standard series.
    options.series = analysis::seriesNamed(ui->SeriesBox->currentText().toStdString());
    options.tolerancePercent = analysis::readOptionNumber(analysis::OptionField::TolerancePercent,
                                                          utf8(ui->ToleranceEdit), zvenar::DecimalMark);
    return options;
}

void FilterDesignWindow::CalculateButtonClick() {
    synthesis::FormDesign design = synthesis::designFromForm(form(), zvenar::DecimalMark);
    // The report is const and shared because the tolerance run reads it on another thread while
    // the window goes on using it. It is finished before the design is moved away in the next
    // statement.
    auto report =
        std::make_shared<const analysis::FilterReport>(synthesis::analyseFormDesign(design, analysisOptions(), false));
    display(std::move(design), std::move(report));
}

// Expects the edited values in the two option fields. If reading or analysing them throws, both
// fields return to the values behind the report on show, and the exception goes on to the caller:
// with "5" in force, a rejected entry turns back into "5".
void FilterDesignWindow::analyseWithEditedOptions() {
    if (!design_) return;
    try {
        display(*design_, std::make_shared<const analysis::FilterReport>(
                              synthesis::analyseFormDesign(*design_, analysisOptions(), false)));
    } catch (...) {
        // Without the blocker, putting the index back would run SeriesBoxChange(), which
        // overwrites the tolerance and analyses again. The tolerance needs none, since setText()
        // does not emit editingFinished.
        const QSignalBlocker quiet(ui->SeriesBox);
        ui->SeriesBox->setCurrentIndex(inForce_.series);
        ui->ToleranceEdit->setText(inForce_.tolerance);
        throw;
    }
}

// Takes the design by value, so analyseWithEditedOptions() can pass the stored one and get a copy.
// The members are set first because showFigures() and startToleranceRun() read them.
void FilterDesignWindow::display(synthesis::FormDesign design, std::shared_ptr<const analysis::FilterReport> report) {
    design_ = std::move(design);
    report_ = std::move(report);
    // Recorded only here, after a successful analysis, so these are values that can be restored.
    inForce_ = {ui->SeriesBox->currentIndex(), ui->ToleranceEdit->text()};
    if (!synthesis::fieldApplies(form(), DesignField::Order)) {
        // Keeps this setText() from calling ChoiceChange() through textChanged.
        const QSignalBlocker quiet(ui->OrderEdit);
        ui->OrderEdit->setText(QString::number(design_->design.order));  // the order found, to start from
    }
    showFigures();
    ui->Schematic->setScene(analysis::drawSchematic(design_->design.circuit, zvenar::DecimalMark));
    for (QAbstractButton* button : {ui->SpiceButton, ui->TableButton, ui->TouchstoneButton}) {
        button->setEnabled(true);
    }
    startToleranceRun();
}

// Runs at once for a new report and again when its tolerance result arrives, so it must set
// everything that depends on the report. The stopband and yield labels are hidden while their
// figures are empty.
void FilterDesignWindow::showFigures() {
    const synthesis::DesignFigures figures = synthesis::designFigures(*design_, *report_, zvenar::DecimalMark);
    ui->OrderUsedLabel->setText(templates_.order.arg(text(figures.order)));
    ui->StopbandUsedLabel->setText(templates_.stopband.arg(text(figures.stopband)));
    ui->StopbandUsedLabel->setVisible(!figures.stopband.empty());
    ui->DeviationLabel->setText(templates_.deviation.arg(text(figures.deviation)));
    ui->YieldLabel->setText(templates_.yield.arg(text(figures.tolerance), text(figures.maskYield)));
    ui->YieldLabel->setVisible(!figures.maskYield.empty());
    ui->OrderUsedLabel->show();
    ui->DeviationLabel->show();

    const bool standard = report_->options.series.has_value();
    std::vector<QStringList> rows;
    for (const synthesis::DesignFigures::Element& element : figures.elements) {
        rows.push_back({text(element.name), text(element.value), text(element.standard), text(element.deviation)});
    }
    zvenar::ui::fillTextTable(ui->PartsTable, rows);
    QHeaderView* columns = ui->PartsTable->horizontalHeader();
    // Columns 2 and 3 hold the standard value and its deviation, which mean something only with a
    // series. The constructor's stretching column is then hidden too, so column 1 has to switch
    // between stretching and fitting its contents.
    for (const int column : {2, 3}) ui->PartsTable->setColumnHidden(column, !standard);
    // The last column shown takes the room that is left.
    columns->setSectionResizeMode(1, standard ? QHeaderView::ResizeToContents : QHeaderView::Stretch);
    ui->Plot->setReport(report_, zvenar::DecimalMark);
}

// Each run gets a number, and only the latest may show its result. If run 4 is computing when 5
// and 6 are started, 5 returns at once, the result of 4 is dropped in showToleranceRun(), and 6 is
// shown.
void FilterDesignWindow::startToleranceRun() {
    const unsigned run = ++toleranceRun_;
    // The captured pointer keeps this run's report alive and unchanged, even if display() replaces
    // report_ meanwhile.
    toleranceRuns_.start([this, run, report = report_] {
        if (run != toleranceRun_) return;  // a later one is waiting behind it
        try {
            analysis::ToleranceResult result = analysis::toleranceOf(*report);
            // Widgets may be touched only on their own thread, so the result travels there as a
            // queued call.
            QMetaObject::invokeMethod(
                this, [this, run, result = std::move(result)] { showToleranceRun(run, result); }, Qt::QueuedConnection);
        } catch (...) {
            // Without a result the band is not shown; the rest of the analysis stands.
        }
    });
}

void FilterDesignWindow::showToleranceRun(unsigned run, const analysis::ToleranceResult& result) {
    // Checked again because a newer report may have been displayed while this result was computed
    // or waiting in the event queue; it would not belong to that report.
    if (run != toleranceRun_) return;
    // The old report is shared and const, so the result goes into a copy that then takes its
    // place. Calling showFigures() and not display() matters: display() would start another run,
    // and so on without end.
    auto whole = std::make_shared<analysis::FilterReport>(*report_);
    whole->tolerance = result;
    report_ = std::move(whole);
    showFigures();
}

void FilterDesignWindow::ChoiceChange() { showApplicableFields(); }

void FilterDesignWindow::PlotKindBoxChange() {
    ui->Plot->setKind(analysis::plotKindAt(ui->PlotKindBox->currentIndex()));
}

void FilterDesignWindow::SeriesBoxChange() {
    const std::optional<analysis::Series> series = analysis::seriesNamed(ui->SeriesBox->currentText().toStdString());
    // Choosing a series replaces a tolerance typed by hand with the series' own, or with the
    // default when there is none. setText() does not emit editingFinished, so the analysis below
    // is the only one.
    ui->ToleranceEdit->setText(text(analysis::significantText(
        series ? analysis::seriesTolerancePercent(*series) : analysis::kDefaultTolerancePercent, 6,
        zvenar::DecimalMark)));
    analyseWithEditedOptions();
}

void FilterDesignWindow::ToleranceEditExit() {
    // editingFinished can come on Return and again when the field loses focus. The comparison lets
    // only a real change through, and after a failed edit the restored text counts as unchanged.
    // Before the first report, the text simply waits for the next calculation.
    if (report_ && ui->ToleranceEdit->text() != inForce_.tolerance) analyseWithEditedOptions();
}

void FilterDesignWindow::SpiceButtonClick() {
    // Copies the last successful design, not field edits made since then.
    if (design_) QGuiApplication::clipboard()->setText(text(synthesis::formDesignNetlist(*design_, *report_)));
}

void FilterDesignWindow::TableButtonClick() {
    QGuiApplication::clipboard()->setText(zvenar::ui::textTableText(ui->PartsTable));
}

void FilterDesignWindow::TouchstoneButtonClick() {
    if (design_) {
        // Uses the options stored in the report, so the text matches the analysis on show even
        // while the tolerance field is being edited.
        QGuiApplication::clipboard()->setText(text(synthesis::formDesignTouchstone(*design_, report_->options)));
    }
}

void FilterDesignWindow::CloseButtonClick() { close(); }
