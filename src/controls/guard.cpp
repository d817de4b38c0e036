#include "controls/guard.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include "controls/form.h"
#include "core/failure_text.h"

namespace vantorel {
namespace {

std::optional<Msg> MessageFor(Fault fault) {
  switch (fault) {
    case Fault::Locked:
      return Msg::RecordLocked;
    case Fault::Gone:
      return Msg::RecordIsGone;
    case Fault::BadDate:
      return Msg::BadDate;
    case Fault::BadTime:
      return Msg::BadTime;
    case Fault::BadNumber:
      return Msg::BadNumber;
    case Fault::BadCharacter:
      return Msg::BadCharacter;
    case Fault::MissingValue:
      return Msg::MissingValue;
    default:
      return {};
  }
}

}  // namespace

bool Guard(QWidget* origin, const Handler& handler) {
  const QPointer<QWidget> still_there = origin;
  try {
    Fire(handler);
    return true;
  } catch (const Abort&) {
    return false;
  } catch (const std::exception& failure) {
    ShowFailure(still_there, failure);
    return false;
  }
}

void GuardLater(QWidget* origin, Handler handler) {
  QTimer::singleShot(0, origin, [origin, handler = std::move(handler)] { Guard(origin, handler); });
}

bool AnotherWindowIsInFront(const QWidget& origin) {
  const QWidget* modal = QApplication::activeModalWidget();
  return modal != nullptr && modal != origin.window();
}

void ShowFailure(QWidget* origin, const std::exception& failure, MessageKind kind) {
  const TForm* form = TForm::Of(origin);
  Message message{kind, form != nullptr ? FailureText(form->Context(), failure) : failure.what()};
  const auto* error = dynamic_cast<const Error*>(&failure);
  if (const auto* refusal = dynamic_cast<const Refusal*>(error)) {
    message.number = refusal->Number();
  } else if (const auto number = error && form ? MessageFor(error->Kind()) : std::nullopt) {
    QString wording = form->Context().GetLangMessage(*number);
    if (!wording.isEmpty()) message.text = wording.replace("%1", error->Subject().c_str());
    message.number = number;
  }
  ShowMessage(origin, message);
}

}  // namespace vantorel
