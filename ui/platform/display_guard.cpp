#include "display_guard.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace zvenar::ui {
namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;

    QMessageLogContext context() const {
        return QMessageLogContext(orNull(file), line, orNull(function), orNull(category));
    }
    // A context's missing parts stay missing (Qt's message pattern leaves out a missing category).
    static const char* orNull(const QByteArray& text) { return text.isNull() ? nullptr : text.constData(); }
};

// Qt may log from any of its threads while the main thread builds the application object, so the
// held messages are only touched under the mutex.
struct Held {
    std::mutex mutex;
    QList<HeldMessage> messages;
    bool holding = false;
};

Held& held() {
    static Held instance;
    return instance;
}

QtMessageHandler previousHandler = nullptr;

// "NAME=value", or "NAME not set".
QByteArray environment(const char* name) {
    const QByteArray value = qgetenv(name);
    return QByteArray(name) + (value.isEmpty() ? QByteArrayLiteral(" not set") : "=" + value);
}

// Whether every platform plugin Qt tried failed for want of a reachable display. The xcb and
// wayland plugins say that they could not connect before Qt reports that the plugin could not be
// loaded; a plugin that is not installed, or whose libraries cannot be loaded, fails without it.
// (Qt 6.4's words; the wayland plugin's come without a category.)
bool onlyTheDisplayWasMissing(const QList<HeldMessage>& messages) {
    int unreachable = 0;
    int failedPlugins = 0;
    for (const HeldMessage& message : messages) {
        const auto says = [&message](const char* start) { return message.text.startsWith(QLatin1String(start)); };
        if (says("could not connect to display") || says("Failed to create wl_display")) {
            ++unreachable;
        } else if (says("Could not find the Qt platform plugin") || says("Could not load the Qt platform plugin")) {
            ++failedPlugins;
        }
    }
    return unreachable > 0 && unreachable == failedPlugins;
}

void printFormatted(const HeldMessage& message) {
    QString text = qFormatLogMessage(message.type, message.context(), message.text);
    while (text.endsWith(QLatin1Char('\n'))) {
        text.chop(1);
    }
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

// Qt gives up only when no platform plugin could be started; `fatal` is its last word on it.
[[noreturn]] void exitNamingTheCause(const QList<HeldMessage>& messages, const HeldMessage& fatal) {
    if (onlyTheDisplayWasMissing(messages)) {
        std::fprintf(stderr,
                     "zvenar: cannot open a window: no graphical display could be opened (%s, %s); "
                     "start it from a desktop session, or use zvenar-cli\n",
                     environment("DISPLAY").constData(), environment("WAYLAND_DISPLAY").constData());
    } else {
        std::fprintf(stderr,
                     "zvenar: cannot open a window: Qt's platform plugin is unknown, missing or broken (%s, %s, %s); "
                     "Qt reports:\n",
                     environment("QT_QPA_PLATFORM").constData(), environment("DISPLAY").constData(),
                     environment("WAYLAND_DISPLAY").constData());
        for (const HeldMessage& message : messages) {
            printFormatted(message);
        }
        printFormatted(fatal);
    }
    std::fflush(stderr);
    std::_Exit(1);  // nothing half-built is torn down, and there is no abort
}

void holdOrExit(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    std::unique_lock lock(held().mutex);
    if (!held().holding) {  // a message that raced with release()
        lock.unlock();
        previousHandler(type, context, text);
        return;
    }
    HeldMessage message{type, context.file, context.line, context.function, context.category, text};
    if (type == QtFatalMsg) {
        exitNamingTheCause(held().messages, message);  // under the lock: no other thread adds to them
    }
    held().messages.append(std::move(message));
}

}  // namespace

DisplayGuard::DisplayGuard() {
    {
        const std::lock_guard lock(held().mutex);
        held().messages.clear();
        held().holding = true;
    }
    previousHandler = qInstallMessageHandler(holdOrExit);
}

DisplayGuard::~DisplayGuard() { release(); }

void DisplayGuard::release() {
    if (!active_) {
        return;
    }
    active_ = false;
    qInstallMessageHandler(previousHandler);
    QList<HeldMessage> messages;
    {
        const std::lock_guard lock(held().mutex);
        held().holding = false;
        messages.swap(held().messages);
    }
    for (const HeldMessage& message : messages) {
        qt_message_output(message.type, message.context(), message.text);
    }
}

}  // namespace zvenar::ui
