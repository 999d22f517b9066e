#pragma once

#include "error_display.h"

#include <QObject>

namespace zvenar::ui {

// Connects a signal to a window's event handler (a method without arguments, such as Button1Click).
// An error the handler raises goes to the error display here, where the handler is bound.
template <class Sender, class Signal, class Receiver>
void bindHandler(Sender* sender, Signal signal, Receiver* receiver, void (Receiver::*handler)()) {
    QObject::connect(sender, signal, receiver, [receiver, handler] { runHandler([&] { (receiver->*handler)(); }); });
}

}  // namespace zvenar::ui
