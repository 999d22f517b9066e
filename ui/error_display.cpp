/*
 * Turns what a handler throws into a message for the user. runHandler picks the text by exception
 * type, and showError hands it to the current presenter, a message box unless replaced, then
 * restores the active window and the focus.
 */
#include "error_display.h"

#include "analysis/analysis_error.h"
#include "calc/errors.h"
#include "synthesis/design_error.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <exception>

namespace zvenar::ui {
namespace {

void showMessageBox(const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);  // a typed text is never read as markup
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

ErrorPresenter& presenter() {
    static ErrorPresenter current = showMessageBox;
    return current;
}

}  // namespace

void setErrorPresenter(ErrorPresenter replacement) {
    // An empty replacement brings the message box back.
    presenter() = replacement ? std::move(replacement) : ErrorPresenter(showMessageBox);
}

void showError(const QString& message) {
    // A widget still grabbing the mouse would keep clicks from the box.
    if (QWidget* grabber = QWidget::mouseGrabber()) {
        grabber->releaseMouse();
    }
    // The box runs an event loop in which either widget may be deleted; its QPointer is then null
    // and that step is skipped.
    const QPointer<QWidget> activeWindow = QApplication::activeWindow();
    const QPointer<QWidget> focus = QApplication::focusWidget();
    presenter()(kApplicationTitle, QString::fromStdString(withFinalFullStop(message.toStdString())));
    if (activeWindow) {
        activeWindow->activateWindow();
    }
    if (focus) {
        focus->setFocus(Qt::OtherFocusReason);
    }
}

void runHandler(const std::function<void()>& handler) {
    // Clauses are tried from the top, so std::exception comes after the types that may derive from
    // it.
    try {
        handler();
    } catch (const ECalcError& error) {
        showError(QString::fromStdString(error.message()));
    } catch (const analysis::AnalysisError& error) {
        // The analysis and the designer speak the windows' language; zvenar-cli has their English.
        showError(QString::fromStdString(analysis::russianMessage(error)));
    } catch (const synthesis::DesignError& error) {
        showError(QString::fromStdString(error.russian()));
    } catch (const std::exception& error) {
        showError(QString::fromUtf8(error.what()));
    } catch (...) {
        showError(QStringLiteral("Unknown error"));
    }
}

}  // namespace zvenar::ui
