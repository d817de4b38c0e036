#include "base/scoped_value.h"
#include "dataset/dataset.h"

namespace vantorel {
namespace {

[[noreturn]] void ThrowReadOnly() { throw Error("These records cannot be changed."); }

}  // namespace

void Dataset::Edit(Patience patience) {
  if (IsEditing()) return;
  if (IsEmpty()) return Insert();
  RequireModifiable();
  LockCurrent(patience);
  try {
    Fire(BeforeEdit);
  } catch (...) {
    UnlockRow();
    Notify({DataEvent::DataChanged});
    throw;
  }
  before_edit_ = current_.row_;
  SetState(State::Edit);
  Notify({DataEvent::DataChanged});
  Fire(AfterEdit);
}

void Dataset::LockCurrent(Patience patience) {
  const bool was_deleted = current_.IsDeleted();
  engine::Row row = LockRow(current_.row_, patience);
  if (!was_deleted && engine::IsDeleted(row.bytes)) {
    UnlockRow();
    Refresh();
    throw Error("This record has been deleted meanwhile.");
  }
  current_ = Record(schema_, std::move(row));
}

void Dataset::BeginInsert(bool appending) {
  CheckBrowseMode();
  RequireModifiable();
  Fire(BeforeInsert);
  {
    const ControlsHold hold(*this);
    if (appending) Last();
    insertion_point_ = std::exchange(current_, Record(schema_, {{}, schema_->BlankRecord()}));
    appending_ = appending || !insertion_point_;
    bof_ = !insertion_point_;
    eof_ = appending_;
    SetState(State::Insert);
    PrepareNewRow();
    Notify({DataEvent::DataChanged});
  }
  Fire(AfterInsert);
  modified_ = false;
}

void Dataset::Post() {
  if (!IsEditing()) throw Error("There is no change to save.");
  // A handler's message box may take the focus from a control that saves when it is left.
  if (posting_) return;
  {
    const ScopedValue posting(posting_, true);
    UpdateRecord();
    RequireValues();
    Fire(BeforePost);
  }
  if (!IsEditing()) return;
  const bool inserting = IsInserting();
  const engine::Place place = StoreRow(inserting ? nullptr : &before_edit_, current_.row_);
  UnlockRow();
  state_ = State::Browse;
  {
    const ControlsHold hold(*this);
    SetState(State::Browse);
    Settle(place, inserting ? place : before_edit_.place);
  }
  Fire(AfterPost);
}

void Dataset::Cancel() {
  if (!IsEditing()) return;
  Fire(BeforeCancel);
  UnlockRow();
  current_ = IsInserting() ? insertion_point_ : Record(schema_, before_edit_);
  state_ = State::Browse;
  {
    const ControlsHold hold(*this);
    SetState(State::Browse);
    Notify({DataEvent::DataChanged});
    Refresh();
  }
  Fire(AfterCancel);
}

void Dataset::Delete() {
  if (IsInserting()) return Cancel();
  RequireModifiable();
  if (IsEmpty()) throw Error("There is no record to delete.");
  Cancel();
  Notify({DataEvent::LeavingRow});
  LockCurrent(std::chrono::milliseconds(500));
  const engine::Row before = current_.row_;
  try {
    Fire(BeforeDelete);
    engine::Row deleted = before;
    engine::MarkDeleted(deleted.bytes, true);
    StoreRow(&before, deleted);
  } catch (...) {
    UnlockRow();
    throw;
  }
  UnlockRow();
  Settle(before.place, before.place);
  Fire(AfterDelete);
}

void Dataset::PostIfEditing() {
  if (IsEditing()) Post();
}

void Dataset::Update(const Handler& change) {
  if (IsEmpty()) throw Error("There is no record to change.");
  Edit();
  PostOrUndo(change);
}

void Dataset::Add(const Handler& fill) {
  Insert();
  PostOrUndo(fill);
}

void Dataset::PostOrUndo(const Handler& change) {
  try {
    change();
    Post();
  } catch (...) {
    Cancel();
    throw;
  }
}

void Dataset::UpdateRecord() {
  if (IsEditing()) Notify({DataEvent::UpdateData});
}

void Dataset::CheckBrowseMode() {
  RequireOpen();
  if (peeked_ != nullptr || posting_) throw Error("The table cannot move at this moment.");
  Notify({DataEvent::LeavingRow});
  if (!IsEditing()) return;
  UpdateRecord();
  if (modified_) {
    Post();
  } else {
    Cancel();
  }
}

void Dataset::RequireValues() {
  for (Field* field : fields_) {
    if (!field->Required || !field->IsNull()) continue;
    FocusControl(*field);
    Fire(OnMissingValue, *field);
    throw Error("Field '" + field->DisplayLabel().toStdString() + "' must have a value.");
  }
}

void Dataset::RequireModifiable() const {
  RequireOpen();
  if (!CanModify()) ThrowReadOnly();
}

void Dataset::FieldChanged(Field& field) {
  modified_ = true;
  current_.calculated_.reset();
  Notify({DataEvent::FieldChanged, &field});
  Fire(field.OnChange);
}

engine::Row Dataset::LockRow(const engine::Row&, Patience) { ThrowReadOnly(); }
engine::Place Dataset::StoreRow(const engine::Row*, const engine::Row&) { ThrowReadOnly(); }

}  // namespace vantorel
