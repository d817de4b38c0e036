#pragma once

#include <QWidget>
#include <exception>

#include "base/handler.h"
#include "controls/message_box.h"

namespace vantorel {

// Every handler is entered through this, so that no exception reaches Qt's event loop. A failure is
// shown in an error box over `origin`'s window; an Abort is silent. False after either.
bool Guard(QWidget* origin, const Handler& handler);
// Runs the handler from the event loop, unless `origin` is gone by then.
void GuardLater(QWidget* origin, Handler handler);
// One refusal at a time: while a box or a dialog is open over the window of `origin`, a check that
// was put off until the event loop stays quiet.
bool AnotherWindowIsInFront(const QWidget& origin);

// Guarded connect: On(edit, &QLineEdit::textEdited, [&] { ... }).
template <typename Sender, typename Signal>
void On(Sender* sender, Signal signal, Handler handler) {
  QObject::connect(sender, signal, sender,
                   [sender, handler = std::move(handler)] { Guard(sender, handler); });
}

// Shows a failure as Guard does; a few callers tell the engine's refusals as a notice instead.
void ShowFailure(QWidget* origin, const std::exception& failure,
                 MessageKind kind = MessageKind::Error);

}  // namespace vantorel
