// The filter's response window: what the design of one page of the main window does (its plot, its
// -3 dB frequency, the nearest standard parts and their tolerance), following that page's later
// calculations while it is shown. Not modal; the main window stays in use beside it.
#pragma once

#include "analysis/analysis_error.h"
#include "analysis/report.h"
#include "analysis/report_figures.h"
#include "calc/ladder_design.h"

#include <QDialog>
#include <QString>

#include <memory>
#include <optional>
#include <string>

class QLineEdit;

namespace Ui {
class FilterResponseWindow;
}

class FilterResponseWindow : public QDialog {
    Q_OBJECT

public:
    explicit FilterResponseWindow(QWidget* parent = nullptr);
    ~FilterResponseWindow() override;

    // Analyses a page's design with the window's options, then shows the window in front and follows
    // that page. When it is shown and follows that page already, the page's calculation has updated
    // it (pageCalculated) and it is only brought to the front. The analysis's errors pass to the
    // caller and leave the window as it was, unopened if it was not open.
    void openFor(const zvenar::LadderDesign& design);
    // A page of the main window has calculated: analysed anew when it is the page followed and the
    // window is shown. Errors pass to the caller and leave the figures as they were.
    void pageCalculated(const zvenar::LadderDesign& design);

    // The event handlers. An option whose text cannot be read, or that the analysis rejects, raises,
    // and the options show the values in force again: the figures, the plot and whatever is copied
    // always describe what the fields show.
    void PlotKindBoxChange();
    void SeriesBoxChange();  // the tolerance becomes the series' own, then as an edited option
    void OptionEditExit();   // the source resistance or the tolerance edited
    void SpiceButtonClick();
    void TableButtonClick();  // the parts' table as shown, tab-separated
    void CsvButtonClick();
    void CloseButtonClick();

protected:
    // The first time: sized and placed to fit the screen.
    void showEvent(QShowEvent* event) override;

private:
    // The figures' texts from the .ui, with %1, %2 ... where the figures go.
    struct Templates {
        QString design, cutoff, standardCutoff, attenuation, spread, inductor, capacitor;
    };

    // Computes everything before it changes anything: an error leaves the window as it was.
    void analyse(const zvenar::LadderDesign& design);
    // Analyses the followed page anew with the options as edited; on an error, puts the options in
    // force back into their fields before it passes the error on.
    void analyseEditedOptions();
    void showReport();
    void fillPartsTable(const std::vector<zvenar::analysis::ReportFigures::Part>& parts);
    std::optional<zvenar::analysis::Series> selectedSeries() const;
    static double numberIn(const QLineEdit* edit, zvenar::analysis::OptionField field);

    std::unique_ptr<Ui::FilterResponseWindow> ui;  // the controls of FilterResponseWindow.ui
    Templates templates_;
    std::optional<zvenar::LadderDesign> design_;  // with report_, once a page has been analysed
    // The options' texts report_ was analysed with.
    struct OptionTexts {
        QString source;
        int series = 0;
        QString tolerance;
    };
    OptionTexts inForce_;
    bool placed_ = false;
    std::shared_ptr<const zvenar::analysis::FilterReport> report_;
};
