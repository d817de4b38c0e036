#include "controls/field_link.h"

#include <QLineEdit>

#include "base/scoped_value.h"
#include "controls/guard.h"

namespace vantorel {
namespace {

// While a control takes the focus back for its refusal, the others that lose it are not leaving:
// their own unreadable input would claim the focus in turn, without end.
bool reclaiming = false;

void Reclaim(QWidget& control, Qt::FocusReason reason) {
  const ScopedValue taking(reclaiming, true);
  // Nor is a grid in another window leaving, though it may hand the keyboard on.
  const WindowMovesFocus moving;
  control.setFocus(reason);
  // A window that comes to the front first hands the keyboard to the control it had last.
  if (control.window()->focusWidget() != &control) control.setFocus(reason);
}

}  // namespace

void FieldLink::Bind(DataSource* source, std::string field) {
  field_ = std::move(field);
  // A control without a name of its own is found by its field.
  if (control_.objectName().isEmpty()) control_.setObjectName(field_.c_str());
  link_.SetSource(source);
}

Field* FieldLink::BoundField() const {
  return link_.Data() != nullptr ? link_.Data()->FindField(field_) : nullptr;
}

void FieldLink::SetReadOnly(bool read_only) {
  read_only_ = read_only;
  ShowState();
}

bool FieldLink::AcceptsInput() const {
  const Field* field = BoundField();
  return !read_only_ && field != nullptr && field->CanModify() &&
         (IsEditing() || Source()->AutoEdit());
}

void FieldLink::Commit() {
  Field* field = BoundField();
  if (!pending_ || field == nullptr || !IsEditing()) return;
  WriteField(*field);
  pending_ = false;
}

void FieldLink::Reset() {
  pending_ = false;
  ShowField(BoundField());
}

bool FieldLink::TakeInput() {
  if (!IsEditing() && AcceptsInput()) {
    const Datum before = BoundField()->Value();
    const ScopedValue starting(starting_edit_, true);
    if (!Guard(&control_, [this] { StartEdit(); }) || BoundField()->Value() != before) {
      Reset();
      return false;
    }
  }
  pending_ = IsEditing() && AcceptsInput();
  if (!pending_) Reset();
  return pending_;
}

void FieldLink::Leave(const QFocusEvent& event) {
  if (!IsLeaving(event) || reclaiming) return;
  try {
    Commit();
  } catch (...) {
    // No dialog may open in the middle of a change of focus.
    GuardLater(&control_, [this, failure = std::current_exception()] {
      if (!pending_ || control_.window()->focusWidget() == &control_) return;
      // While another refusal is shown, the input waits in its control until it is left again or
      // saved.
      if (AnotherWindowIsInFront(control_)) return;
      // Not as a leaving of the other control, whose own bad input would claim the focus back.
      Reclaim(control_, Qt::PopupFocusReason);
      if (auto* edit = qobject_cast<QLineEdit*>(&control_)) edit->selectAll();
      std::rethrow_exception(failure);
    });
  }
}

void FieldLink::Follow(const DataEvent& event) {
  const bool ours = event.field != nullptr && event.field == BoundField();
  if (event.kind == DataEvent::StateChanged) ShowState();
  if (event.kind == DataEvent::FocusField && ours && !control_.isHidden()) control_.setFocus();
  if (event.kind == DataEvent::DataChanged || (event.kind == DataEvent::FieldChanged && ours)) {
    if (!starting_edit_) Reset();
  }
  if (event.kind != DataEvent::UpdateData) return;
  try {
    Commit();
  } catch (...) {
    Reclaim(control_, Qt::TabFocusReason);
    throw;
  }
}

}  // namespace vantorel
