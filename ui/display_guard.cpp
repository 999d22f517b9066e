/*
 * Queues Qt's non-fatal messages while a guard is active, and turns a fatal one into a line on
 * standard error and exit code 1, dropping the queue. release() restores the previous handler and
 * replays the queue in order; the destructor calls it too. The queue and the saved handler are
 * shared by the whole process, so guards must not overlap.
 */
#include "display_guard.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace zvenar::ui {
namespace {

// Holds copies of the strings, because the pointers in a QMessageLogContext need not outlive the
// handler call.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
QList<HeldMessage>& heldMessages() {
    static QList<HeldMessage> messages;
    return messages;
}

// "NAME=value", or "NAME not set".
QByteArray environment(const char* name) {
    const QByteArray value = qgetenv(name);
    return QByteArray(name) + (value.isEmpty() ? QByteArrayLiteral(" not set") : "=" + value);
}

void holdOrExit(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        heldMessages().append({type, context.file, context.line, context.function, context.category, text});
        return;
    }
    // Qt gives up only when no platform plugin could open a display.
    std::fprintf(stderr,
                 "zvenar: cannot open a window: no graphical display could be opened (%s, %s); "
                 "start it from a desktop session, or use zvenar-cli\n",
                 environment("DISPLAY").constData(), environment("WAYLAND_DISPLAY").constData());
    std::fflush(stderr);
    std::_Exit(1);  // nothing half-built is torn down, and there is no abort
}

}  // namespace

DisplayGuard::DisplayGuard() {
    heldMessages().clear();
    previousHandler = qInstallMessageHandler(holdOrExit);
}

DisplayGuard::~DisplayGuard() { release(); }

void DisplayGuard::release() {
    if (!active_) {
        return;
    }
    // Makes the destructor's call do nothing after an explicit release().
    active_ = false;
    // Must come before the replay: otherwise qt_message_output() would pass each message back to
    // holdOrExit(), which would append to the list being walked.
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : heldMessages()) {
        const QMessageLogContext context(message.file.constData(), message.line, message.function.constData(),
                                         message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    heldMessages().clear();
}

}  // namespace zvenar::ui
