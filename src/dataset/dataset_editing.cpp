/*
 * Takes a dataset from browsing into editing or inserting and back, by way of Post or Cancel. Edit
 * locks and rereads the current row and keeps a copy in before_edit_; field changes then go to
 * current_, and Post hands both to StoreRow. LockRow and StoreRow refuse here, and Table overrides
 * them to reach its file. Handlers fired on the way may move, save or cancel, so state or record
 * number is tested again after several of them.
 */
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
    // The BeforeEdit handler may close the dataset or move it. If it went from record 7 to record
    // 9, the lock is taken again for 9.
    const engine::RecordNumber locked = current_.Number();
    Fire(BeforeEdit);
    RequireOpen();
    if (current_.Number() != locked) LockCurrent(patience);
  } catch (...) {
    UnlockRow();
    Notify({DataEvent::DataChanged});
    throw;
  }
  // Copied after the last lock, so that StoreRow compares the user's changes with the bytes read
  // under it.
  before_edit_ = current_.row_;
  SetState(State::Edit);
  Notify({DataEvent::DataChanged});
  Fire(AfterEdit);
}

void Dataset::LockCurrent(Patience patience) {
  const bool was_deleted = current_.IsDeleted();
  engine::Row row = LockRow(current_.row_, patience);
  // A row that was already shown as deleted may be locked; only one deleted since it was read is
  // refused.
  if (!was_deleted && engine::IsDeleted(row.bytes)) {
    UnlockRow();
    Refresh();
    throw Error("This record has been deleted meanwhile.", Fault::Gone);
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
    // The row left behind is kept for Cancel to return to. In an empty dataset it is false, and
    // then both bof_ and eof_ become true.
    insertion_point_ = std::exchange(current_, Record(schema_, {{}, schema_->BlankRecord()}));
    appending_ = appending || !insertion_point_;
    bof_ = !insertion_point_;
    eof_ = appending_;
    SetState(State::Insert);
    PrepareNewRow();
    Notify({DataEvent::DataChanged});
  }
  Fire(AfterInsert);
  // Values set by PrepareNewRow and the handlers may have marked the row as modified. Without this
  // reset CheckBrowseMode would save a new row that the user never touched, instead of cancelling
  // it.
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
  // If this throws, the state and the lock stay, so the user can correct the row and post again,
  // or cancel.
  const engine::Place place = StoreRow(inserting ? nullptr : &before_edit_, current_.row_);
  UnlockRow();
  state_ = State::Browse;
  {
    const ControlsHold hold(*this);
    SetState(State::Browse);
    SettleAfterSave({place, current_.row_.bytes, current_.row_.generation},
                    inserting ? place : before_edit_.place);
  }
  Fire(AfterPost);
}

// A save that is on the disk must not look like a failure, or the user would repeat it. Whatever
// keeps the rows from being read is reported by the next move.
void Dataset::SettleAfterSave(engine::Row saved, const engine::Place& fallback) {
  const ControlsHold hold(*this);
  try {
    Settle(saved.place, fallback);
  } catch (const Error&) {
    Arrive(std::move(saved));
  }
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
  // Cancel rereads the rows and may land on another record, so the number is compared before
  // anything is deleted.
  const engine::RecordNumber meant = current_.Number();
  Cancel();
  CheckBrowseMode();
  if (current_.Number() != meant) throw Error("This record is no longer among the rows.");
  LockCurrent(kEditPatience);
  engine::Row row = current_.row_;
  try {
    Fire(BeforeDelete);
    // The handler may have moved, or edited and so given up the lock.
    PostIfEditing();
    RequireOpen();
    // Read again because the handler may have saved changes to the row. The copy in before lacks
    // the mark, so the mark is the one difference that StoreRow finds.
    const engine::Row before = row = LockRow(row, kEditPatience);
    engine::MarkDeleted(row.bytes, true);
    StoreRow(&before, row);
  } catch (...) {
    // When PostIfEditing fails, the handler's edit is still open and keeps its lock.
    if (!IsEditing()) UnlockRow();
    throw;
  }
  UnlockRow();
  SettleAfterSave(row, row.place);
  Fire(AfterDelete);
}

void Dataset::PostIfEditing() {
  if (IsEditing()) Post();
}

void Dataset::Update(const Handler& change) {
  if (IsEmpty()) throw Error("There is no record to change.");
  PostOrUndo([&] {
    Edit();
    change();
  });
}

void Dataset::Add(const Handler& fill) {
  CheckBrowseMode();  // a pending change that cannot be saved is not ours to undo
  PostOrUndo([&] {
    Insert();
    fill();
  });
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
  // A save that its rules have cancelled holds nothing back any more.
  if (peeked_ != nullptr || (posting_ && IsEditing())) {
    throw Error("The table cannot move at this moment.");
  }
  Notify({DataEvent::LeavingRow});
  if (!IsEditing()) return;
  UpdateRecord();
  // Tested after UpdateRecord, which may itself bring in the last change from a control.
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
    const std::string label = field->DisplayLabel().toStdString();
    throw Error("Field '" + label + "' must have a value.", Fault::MissingValue, label);
  }
}

void Dataset::RequireModifiable() const {
  RequireOpen();
  if (!CanModify()) ThrowReadOnly();
}

void Dataset::FieldChanged(Field& field) {
  modified_ = true;
  // Dropped before the listeners hear of the change, so that calculated fields are worked out from
  // the new value.
  current_.calculated_.reset();
  Notify({DataEvent::FieldChanged, &field});
  Fire(field.OnChange);
}

engine::Row Dataset::LockRow(const engine::Row&, Patience) { ThrowReadOnly(); }
engine::Place Dataset::StoreRow(const engine::Row*, const engine::Row&) { ThrowReadOnly(); }

}  // namespace vantorel
