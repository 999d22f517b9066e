// The filter designer's window: any standard LC ladder from its approximation, type, order (or the
// mask it is found from), band and terminations, drawn as a schematic, listed element by element,
// and analysed as the response window analyses the main window's designs, against its own mask. Not
// modal; the main window stays in use beside it. The tolerance's band and yield follow the rest
// when their run ends: an order-20 band-pass ladder's thousand circuits take half a second, and the
// window answers meanwhile.
#pragma once

#include "analysis/options.h"
#include "analysis/report.h"
#include "synthesis/design_form.h"

#include <QDialog>
#include <QThreadPool>

#include <atomic>
#include <memory>
#include <optional>

class QLineEdit;
class QWidget;

namespace Ui {
class FilterDesignWindow;
}

class FilterDesignWindow : public QDialog {
    Q_OBJECT

public:
    explicit FilterDesignWindow(QWidget* parent = nullptr);
    ~FilterDesignWindow() override;

    // Shows the window in front; the first time with the design of its fields as they open.
    void bringUp();

    // The event handlers. A field that does not read, or a design the designer refuses, raises and
    // leaves the window showing the design in force; so does an analysis option, which is then put
    // back as it was.
    void CalculateButtonClick();  // and Enter in any field
    void ChoiceChange();          // the approximation, the type, «Подобрать порядок» or the order
    void PlotKindBoxChange();
    void SeriesBoxChange();  // the tolerance becomes the series' own, and the design is analysed anew
    void ToleranceEditExit();
    void SpiceButtonClick();
    void TableButtonClick();
    void TouchstoneButtonClick();
    void CloseButtonClick();

    // The fields as the window reads them.
    zvenar::synthesis::DesignForm form() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Templates {
        QString order, stopband, deviation, yield;
    };

    void showApplicableFields();
    zvenar::analysis::AnalysisOptions analysisOptions() const;
    // Analyses the design in force with the options as edited, putting them back on an error.
    void analyseWithEditedOptions();
    void display(zvenar::synthesis::FormDesign design, std::shared_ptr<const zvenar::analysis::FilterReport> report);
    // The tolerance run of report_ on a worker thread: its band and yield are shown when it ends, if
    // the window still shows that report. Everything else is shown without waiting for it.
    void startToleranceRun();
    void showToleranceRun(unsigned run, const zvenar::analysis::ToleranceResult& result);
    void showFigures();

    std::unique_ptr<Ui::FilterDesignWindow> ui;
    Templates templates_;
    std::optional<zvenar::synthesis::FormDesign> design_;  // with report_, once a design has been shown
    std::shared_ptr<const zvenar::analysis::FilterReport> report_;
    struct OptionTexts {
        int series = 0;
        QString tolerance;
    };
    OptionTexts inForce_;
    bool placed_ = false;
    // The latest tolerance run started: an earlier one still waiting is skipped, and a result of one
    // that is not the latest is dropped.
    std::atomic<unsigned> toleranceRun_ = 0;
    // One run at a time. Last, so that it is destroyed first: it waits for a run under way, which
    // reads toleranceRun_ and posts its result to this window.
    QThreadPool toleranceRuns_;
};
