#include "ui_FilterResponseWindow.h"

#include "FilterResponseWindow.h"

#include "analysis/circuit.h"
#include "analysis/csv.h"
#include "analysis/netlist.h"
#include "analysis/number_format.h"
#include "analysis/standard_series.h"
#include "calc/number_text.h"
#include "design/designed_font.h"
#include "handler_binding.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidgetItem>

#include <array>

namespace {

namespace analysis = zvenar::analysis;

// The plots in the order of the .ui's choices.
constexpr std::array kPlotKinds = {analysis::PlotKind::Magnitude, analysis::PlotKind::Phase,
                                   analysis::PlotKind::GroupDelay};

// Figures as the window shows them: the -3 dB frequencies to 6 significant digits, as the analysis
// states them everywhere; levels and the tolerance spread to 4, the precision they mean anything at.
QString figure(double value, int digits = 6) {
    return QString::fromStdString(analysis::significantText(value, digits, zvenar::DecimalMark));
}

QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

}  // namespace

FilterResponseWindow::FilterResponseWindow(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::FilterResponseWindow>()) {
    ui->setupUi(this);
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
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
    // «Выход» and the main window's close box end the program with this window open.
    setAttribute(Qt::WA_QuitOnClose, false);
    ui->StandardCutoffLabel->hide();
    ui->PartsTable->hide();
    // Each column as wide as its texts, the last one taking what is left; each row as high as its
    // texts in this window's face.
    QHeaderView* columns = ui->PartsTable->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::ResizeToContents);
    columns->setSectionResizeMode(columns->count() - 1, QHeaderView::Stretch);
    ui->PartsTable->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    using zvenar::ui::bindHandler;
    bindHandler(ui->PlotKindBox, &QComboBox::currentIndexChanged, this, &FilterResponseWindow::PlotKindBoxChange);
    bindHandler(ui->SeriesBox, &QComboBox::currentIndexChanged, this, &FilterResponseWindow::SeriesBoxChange);
    bindHandler(ui->SourceEdit, &QLineEdit::editingFinished, this, &FilterResponseWindow::OptionEditExit);
    bindHandler(ui->ToleranceEdit, &QLineEdit::editingFinished, this, &FilterResponseWindow::OptionEditExit);
    bindHandler(ui->SpiceButton, &QAbstractButton::clicked, this, &FilterResponseWindow::SpiceButtonClick);
    bindHandler(ui->CsvButton, &QAbstractButton::clicked, this, &FilterResponseWindow::CsvButtonClick);
    bindHandler(ui->CloseButton, &QAbstractButton::clicked, this, &FilterResponseWindow::CloseButtonClick);
}

FilterResponseWindow::~FilterResponseWindow() = default;

void FilterResponseWindow::openFor(int order, const QString& frequencyText, const QString& resistanceText) {
    if (!isVisible() || !page_ || page_->order != order) {
        analyse({order, frequencyText.toStdString(), resistanceText.toStdString()});
    }
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void FilterResponseWindow::pageCalculated(int order, const QString& frequencyText, const QString& resistanceText) {
    if (isVisible() && page_ && page_->order == order) {
        analyse({order, frequencyText.toStdString(), resistanceText.toStdString()});
    }
}

std::optional<analysis::Series> FilterResponseWindow::selectedSeries() const {
    return analysis::seriesNamed(ui->SeriesBox->currentText().toStdString());  // none for «нет»
}

double FilterResponseWindow::numberIn(const QLineEdit* field) {
    return zvenar::TextToNumber(field->text().toStdString(), zvenar::DecimalMark).toDouble();
}

void FilterResponseWindow::analyse(const Page& page) {
    analysis::AnalysisOptions options;
    options.sourceOhms = numberIn(ui->SourceEdit);
    options.tolerancePercent = numberIn(ui->ToleranceEdit);
    options.series = selectedSeries();
    const analysis::Design design =
        analysis::designLadder(page.order, page.frequencyText, page.resistanceText, zvenar::DecimalMark);
    report_ = std::make_shared<const analysis::FilterReport>(analysis::analyseFilter(design, options));
    page_ = page;
    showReport();
}

void FilterResponseWindow::showReport() {
    const analysis::FilterReport& report = *report_;
    ui->DesignLabel->setText(templates_.design.arg(QString::number(report.design.order),
                                                   figure(report.design.frequencyHz),
                                                   figure(report.design.loadOhms)));
    ui->CutoffLabel->setText(templates_.cutoff.arg(figure(report.designedCutoffHz)));
    ui->StandardCutoffLabel->setText(templates_.standardCutoff.arg(figure(report.standardCutoffHz)));
    ui->StandardCutoffLabel->setVisible(report.standard.has_value());
    // + 0.0: a level of exactly 0 dB is an attenuation of 0, not of -0.
    ui->AttenuationLabel->setText(
        templates_.attenuation.arg(figure(report.design.frequencyHz), figure(-report.magnitudeAtDesignDb + 0.0, 4)));
    ui->SpreadLabel->setText(templates_.spread.arg(figure(report.tolerancePercent),
                                                   figure(report.tolerance.cutoffP5Hz, 4),
                                                   figure(report.tolerance.cutoffP95Hz, 4)));
    fillPartsTable();
    ui->Plot->setReport(report_, zvenar::DecimalMark);
}

void FilterResponseWindow::fillPartsTable() {
    QTableWidget* table = ui->PartsTable;
    const std::vector<analysis::PartRow>& parts = report_->parts;
    table->setRowCount(static_cast<int>(parts.size()));
    for (int row = 0; row < table->rowCount(); ++row) {
        const analysis::PartRow& part = parts[static_cast<std::size_t>(row)];
        const QString name = QString::fromUtf8(analysis::elementName(part.element));
        const QString deviation = figure(part.deviationPercent, 3);
        table->setItem(row, 0, cell((analysis::isInductor(part.element) ? templates_.inductor : templates_.capacitor)
                                        .arg(name),
                                    Qt::AlignLeft));
        table->setItem(row, 1, cell(QString::fromStdString(part.designedText), Qt::AlignRight));
        table->setItem(row, 2, cell(figure(part.standard), Qt::AlignRight));
        table->setItem(row, 3,
                       cell(part.deviationPercent > 0 ? QStringLiteral("+") + deviation : deviation, Qt::AlignRight));
    }
    table->setVisible(!parts.empty());
    table->resizeRowsToContents();  // now, not when the view next lays out its items:
    table->updateGeometry();        // its height follows its rows
}

void FilterResponseWindow::PlotKindBoxChange() {
    ui->Plot->setKind(kPlotKinds.at(static_cast<std::size_t>(ui->PlotKindBox->currentIndex())));
}

void FilterResponseWindow::SeriesBoxChange() {
    const std::optional<analysis::Series> series = selectedSeries();
    ui->ToleranceEdit->setText(figure(series ? analysis::seriesTolerancePercent(*series)
                                             : analysis::kDefaultTolerancePercent));
    OptionEditExit();
}

void FilterResponseWindow::OptionEditExit() {
    if (page_) {
        analyse(*page_);
    }
}

void FilterResponseWindow::SpiceButtonClick() {
    if (report_) {
        const analysis::NetlistTitle title{page_->order, page_->frequencyText, page_->resistanceText,
                                           report_->options.series};
        QGuiApplication::clipboard()->setText(QString::fromStdString(analysis::spiceNetlist(report_->nominal(), title)));
    }
}

void FilterResponseWindow::CsvButtonClick() {
    if (report_) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(analysis::responseCsv(report_->nominalResponse())));
    }
}

void FilterResponseWindow::CloseButtonClick() { close(); }
