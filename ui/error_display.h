// The one place where the program shows errors: a modal box captioned with the application title,
// the stop icon, the message with a final full stop, and one OK button.
#pragma once

#include <QString>

#include <functional>

namespace zvenar::ui {

inline const QString kApplicationTitle = QStringLiteral("Звенар");

// Cancels any mouse grab, shows the message and then gives the focus back where it was.
void showError(const QString& message);

// Shows the box itself; tests put their own in its place. An empty function restores the box.
using ErrorPresenter = std::function<void(const QString& caption, const QString& text)>;
void setErrorPresenter(ErrorPresenter presenter);

// Runs an event handler and hands anything it throws to showError, so that no exception ever
// travels through Qt's event dispatch.
void runHandler(const std::function<void()>& handler);

}  // namespace zvenar::ui
