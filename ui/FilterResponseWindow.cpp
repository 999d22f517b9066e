/*
 * Shows what one page's ladder design does and keeps that picture current. A design arrives
 * through openFor or pageCalculated; analyse turns it and the option fields into an immutable
 * report, and showReport spreads that report over the labels, the parts table and the plot.
 * report_, design_ and inForce_ change together after a successful analysis, so the copy buttons
 * describe the same run as the figures. Edited options go through analyseEditedOptions, which
 * restores the last accepted texts when the analysis throws.
 */
#include "ui_FilterResponseWindow.h"

#include "FilterResponseWindow.h"

#include "analysis/csv.h"
#include "analysis/ladder_circuit.h"
#include "analysis/netlist.h"
#include "analysis/number_format.h"
#include "analysis/option_number.h"
#include "analysis/report_figures.h"
#include "analysis/standard_series.h"
#include "calc/number_text.h"
#include "controls/text_table.h"
#include "design/designed_font.h"
#include "design/window_design.h"
#include "handler_binding.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QShowEvent>
#include <QSignalBlocker>

#include <algorithm>
#include <type_traits>
#include <utility>

namespace {

namespace analysis = zvenar::analysis;

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

FilterResponseWindow::FilterResponseWindow(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::FilterResponseWindow>()) {
    ui->setupUi(this);
    // Must run before showReport first overwrites these labels, since the placeholders exist
    // nowhere else at run time. The order of the initialisers is the order of the fields in
    // Templates.
    templates_ = {ui->DesignLabel->text(),
                  ui->CutoffLabel->text(),
                  ui->StandardCutoffLabel->text(),
                  ui->AttenuationLabel->text(),
                  ui->SpreadLabel->text(),
                  ui->PartsTable->property("elementOfInductor").toString(),
                  ui->PartsTable->property("elementOfCapacitor").toString()};
    // The window is laid out by Qt's layouts, so of the other windows' design steps only the face
    // applies; it opens where the system places a new window.
    zvenar::ui::useDesignedFont(this);
    // Set before the window is first shown, because changing window flags hides a visible widget.
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
    // «Выход» and the main window's close box end the program with this window open.
    setAttribute(Qt::WA_QuitOnClose, false);
    ui->StandardCutoffLabel->hide();
    ui->PartsTable->hide();
    ui->TableButton->setEnabled(false);
    // Each column as wide as its texts, the last one taking what is left; each row as high as its
    // texts in this window's face.
    QHeaderView* columns = ui->PartsTable->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::ResizeToContents);
    columns->setSectionResizeMode(columns->count() - 1, QHeaderView::Stretch);
    ui->PartsTable->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    using zvenar::ui::bindHandler;
    // Connected after setupUi, so filling the boxes there runs no handler while there is still no
    // design.
    bindHandler(ui->PlotKindBox, &QComboBox::currentIndexChanged, this, &FilterResponseWindow::PlotKindBoxChange);
    bindHandler(ui->SeriesBox, &QComboBox::currentIndexChanged, this, &FilterResponseWindow::SeriesBoxChange);
    bindHandler(ui->SourceEdit, &QLineEdit::editingFinished, this, &FilterResponseWindow::OptionEditExit);
    bindHandler(ui->ToleranceEdit, &QLineEdit::editingFinished, this, &FilterResponseWindow::OptionEditExit);
    bindHandler(ui->SpiceButton, &QAbstractButton::clicked, this, &FilterResponseWindow::SpiceButtonClick);
    bindHandler(ui->TableButton, &QAbstractButton::clicked, this, &FilterResponseWindow::TableButtonClick);
    bindHandler(ui->CsvButton, &QAbstractButton::clicked, this, &FilterResponseWindow::CsvButtonClick);
    bindHandler(ui->CloseButton, &QAbstractButton::clicked, this, &FilterResponseWindow::CloseButtonClick);
}

// Defined here, where Ui::FilterResponseWindow is a complete type; the header only declares it,
// and unique_ptr needs the full type to delete it.
FilterResponseWindow::~FilterResponseWindow() = default;

void FilterResponseWindow::showEvent(QShowEvent* event) {
    // Show events come again after each reopening, so the flag keeps a place and size the user has
    // chosen since.
    if (!placed_) {
        placed_ = true;
        zvenar::ui::placeFitted(this);
    }
    QDialog::showEvent(event);
}

void FilterResponseWindow::openFor(const zvenar::LadderDesign& design) {
    // A hidden window ignored pageCalculated, so its report may be out of date and is made anew.
    // For example, if it is visible on order 3 and order 3 is asked for again, no analysis runs;
    // order 2 would start one.
    if (!isVisible() || !design_ || design_->order != design.order) {
        analyse(design);
    }
    // Clears just the minimised bit, so a maximised window stays maximised; show() alone would not
    // restore a minimised one.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void FilterResponseWindow::pageCalculated(const zvenar::LadderDesign& design) {
    if (isVisible() && design_ && design_->order == design.order) {
        analyse(design);
    }
}

std::optional<analysis::Series> FilterResponseWindow::selectedSeries() const {
    return analysis::seriesNamed(ui->SeriesBox->currentText().toStdString());  // none for «нет»
}

double FilterResponseWindow::numberIn(const QLineEdit* edit, analysis::OptionField field) {
    return analysis::readOptionNumber(field, edit->text().toStdString(), zvenar::DecimalMark);
}

void FilterResponseWindow::analyse(const zvenar::LadderDesign& design) {
    zvenar::LadderDesign analysed = design;  // `design` may be design_ itself
    analysis::AnalysisOptions options;
    options.tolerancePercent = numberIn(ui->ToleranceEdit, analysis::OptionField::TolerancePercent);
    options.series = selectedSeries();
    const analysis::LadderCircuit circuit =
        analysis::ladderCircuitOf(design, numberIn(ui->SourceEdit, analysis::OptionField::SourceOhms));
    // The analysis finishes before report_ is assigned, so a throw here or in reading the fields
    // leaves report_, design_ and inForce_ from the previous run.
    report_ = std::make_shared<const analysis::FilterReport>(analysis::analyseFilter(circuit, options));
    design_ = std::move(analysed);
    inForce_ = {ui->SourceEdit->text(), ui->SeriesBox->currentIndex(), ui->ToleranceEdit->text()};
    showReport();
}

void FilterResponseWindow::analyseEditedOptions() {
    if (!design_) {
        return;
    }
    // The fields may already differ from inForce_ in more than one place: SeriesBoxChange rewrites
    // the tolerance before it calls this, so all three are put back.
    try {
        analyse(*design_);
    } catch (...) {
        // Only the box needs blocking: setCurrentIndex would emit currentIndexChanged, whereas
        // QLineEdit::setText emits no editingFinished. Unwinding from the rethrow ends the block.
        const QSignalBlocker quiet(ui->SeriesBox);  // no second analysis from putting it back
        ui->SourceEdit->setText(inForce_.source);
        ui->SeriesBox->setCurrentIndex(inForce_.series);
        ui->ToleranceEdit->setText(inForce_.tolerance);
        throw;
    }
}

void FilterResponseWindow::showReport() {
    const analysis::FilterReport& report = *report_;
    const analysis::ReportFigures figures = analysis::reportFigures(report, zvenar::DecimalMark);
    // The multi-argument arg() replaces all placeholders in one pass, so a percent sign within a
    // figure is not taken for another placeholder.
    ui->DesignLabel->setText(
        templates_.design.arg(QString::number(design_->order), text(figures.frequency), text(figures.load)));
    ui->CutoffLabel->setText(templates_.cutoff.arg(text(figures.cutoff)));
    ui->StandardCutoffLabel->setText(templates_.standardCutoff.arg(text(figures.standardCutoff)));
    ui->StandardCutoffLabel->setVisible(report.standard.has_value());
    ui->AttenuationLabel->setText(templates_.attenuation.arg(text(figures.frequency), text(figures.attenuation)));
    ui->SpreadLabel->setText(
        templates_.spread.arg(text(figures.tolerance), text(figures.cutoffLow), text(figures.cutoffHigh)));
    fillPartsTable(figures.parts);
    ui->Plot->setReport(report_, zvenar::DecimalMark);
}

void FilterResponseWindow::fillPartsTable(const std::vector<analysis::ReportFigures::Part>& parts) {
    std::vector<QStringList> rows;
    for (std::size_t row = 0; row < parts.size(); ++row) {
        const analysis::ReportFigures::Part& part = parts[row];
        // The kind comes from report_ by the same index, so parts must be the figures of the
        // current report_, row for row.
        const bool inductor = report_->parts[row].kind == analysis::PartKind::Inductor;
        rows.push_back({(inductor ? templates_.inductor : templates_.capacitor).arg(text(part.element)),
                        text(part.designed), text(part.standard), text(part.deviation)});
    }
    zvenar::ui::fillTextTable(ui->PartsTable, rows);
    ui->PartsTable->setVisible(!parts.empty());
    ui->TableButton->setEnabled(!parts.empty());  // a table only with a series
}

void FilterResponseWindow::PlotKindBoxChange() {
    // Relies on the box's items standing in the order plotKindAt expects. The report is unchanged,
    // so nothing is analysed again.
    ui->Plot->setKind(analysis::plotKindAt(ui->PlotKindBox->currentIndex()));
}

void FilterResponseWindow::SeriesBoxChange() {
    const std::optional<analysis::Series> series = selectedSeries();
    // Written with the same decimal mark that numberIn reads with. Setting the text triggers no
    // OptionEditExit, so a change of series costs one analysis.
    ui->ToleranceEdit->setText(text(analysis::significantText(
        series ? analysis::seriesTolerancePercent(*series) : analysis::kDefaultTolerancePercent, 6,
        zvenar::DecimalMark)));
    analyseEditedOptions();
}

void FilterResponseWindow::OptionEditExit() { analyseEditedOptions(); }

void FilterResponseWindow::SpiceButtonClick() {
    // design_ is set along with report_, so this one check covers both.
    if (report_) {
        const analysis::NetlistTitle title{design_->order, design_->frequencyText, design_->resistanceText,
                                           report_->options.series};
        QGuiApplication::clipboard()->setText(
            QString::fromStdString(analysis::spiceNetlist(report_->nominal(), title)));
    }
}

void FilterResponseWindow::TableButtonClick() {
    // Needs no check for a report: the button stays disabled until fillPartsTable has rows to
    // show.
    QGuiApplication::clipboard()->setText(zvenar::ui::textTableText(ui->PartsTable));
}

void FilterResponseWindow::CsvButtonClick() {
    if (report_) {
        QGuiApplication::clipboard()->setText(
            QString::fromStdString(analysis::responseCsv(report_->nominalResponse())));
    }
}

// Closing hides the window but keeps its report and design; the next openFor analyses again
// because the window is not visible.
void FilterResponseWindow::CloseButtonClick() { close(); }
