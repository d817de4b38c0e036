#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "base/error.h"
#include "base/file.h"
#include "base/handler.h"
#include "dataset/data_source.h"
#include "dataset/field.h"
#include "dataset/record.h"

namespace vantorel {

using engine::Direction;

// How long a record that another user is editing is waited for.
inline constexpr Patience kEditPatience{500};

// A cursor over rows, with the fields of the current one. A Table is one kind; a kind that only
// reads supplies the first group of virtual functions.
//
// The current row is a copy: it changes when the cursor moves, refreshes or starts an edit.
// Whatever moves the cursor first saves a pending change, or cancels an edit in which nothing was
// changed. A Before handler refuses its operation by throwing, which leaves the dataset as it was.
class Dataset {
 public:
  enum class State { Inactive, Browse, Edit, Insert };

  struct Column {
    std::string field;
    QString label;
    int width = 0;  // in characters; 0 keeps the field's own
    int tag = 0;
  };

  Dataset(const Dataset&) = delete;
  Dataset& operator=(const Dataset&) = delete;
  virtual ~Dataset();

  void Open();
  void Close();  // drops a pending change
  bool IsOpen() const { return state_ != State::Inactive; }
  bool IsEditing() const { return state_ == State::Edit || state_ == State::Insert; }
  bool IsInserting() const { return state_ == State::Insert; }

  DataSource& Source() { return source_; }
  operator DataSource&() { return source_; }

  // Fields.
  const std::vector<Field*>& Fields() const { return fields_; }
  Field* FindField(std::string_view name) const;
  Field& operator[](std::string_view name) const;
  Field& AddCalculatedField(std::string name, FieldType type, int size = 0);
  // Puts these fields first, in this order, and hides all others.
  void SetColumns(const std::vector<Column>& columns);

  // Moving. Bof and Eof become true when a move runs into that end, or is asked to go there.
  bool Bof() const { return bof_; }
  bool Eof() const { return eof_; }
  bool IsEmpty() const { return !current_; }
  void First();
  void Last();
  void Next() { MoveBy(1); }
  void Prior() { MoveBy(-1); }
  int MoveBy(int distance);  // returns how far it got
  const Record& Current() const { return peeked_ != nullptr ? *peeked_ : current_; }
  // False when the record is no longer among the rows; the cursor is then on the one after it.
  bool GotoRecord(const Record& record);
  // Reads the current row again. While the row is being edited there is nothing to do.
  void Refresh();
  virtual int RecordCount() const = 0;

  // Reading without moving. Within Peek the fields are those of the given record.
  std::vector<Record> Neighbours(const Record& from, Direction direction, int most) const;
  void Peek(const Record& record, const Handler& read) const;
  void ForEachRow(const Handler& read) const;  // peeks at every row in turn

  // Editing. Edit() locks the record and reads it again; on an empty dataset it inserts.
  virtual bool CanModify() const { return false; }
  bool IsModified() const { return modified_; }  // the defaults set by AfterInsert do not count
  void Edit(Patience patience = kEditPatience);
  void Insert() { BeginInsert(false); }
  void Append() { BeginInsert(true); }  // the same, but a grid shows the new row last
  void Post();
  void Cancel();
  void Delete();
  void PostIfEditing();
  // Edit(), the change and Post() in one; the edit is cancelled if any of them fails.
  void Update(const Handler& change);
  void Add(const Handler& fill);  // likewise with Insert()
  // Has the controls write what the user has typed into the fields.
  void UpdateRecord();
  void CheckBrowseMode();
  void FocusControl(Field& field) { Notify({DataEvent::FocusField, &field}); }

  // While a row is inserted: the row that was current before, and on which side the new one shows.
  const Record& InsertionPoint() const { return insertion_point_; }
  bool IsAppending() const { return appending_; }

  Handler BeforeInsert, AfterInsert, BeforeEdit, AfterEdit, BeforePost, AfterPost;
  Handler BeforeCancel, AfterCancel, BeforeDelete, AfterDelete;
  // Sets the calculated fields from the stored ones. It runs for any row that is shown, so it must
  // not move or change anything.
  Handler OnCalcFields;
  // When OnCalcFields has failed for this record; the fields that it did not set stay null.
  std::function<void(const Record&)> OnCalcFailure;

 protected:
  Dataset() { source_.SetDataset(this); }

  virtual std::shared_ptr<const engine::Schema> OpenRows() = 0;
  virtual void CloseRows() = 0;
  // As engine::View::Read.
  virtual std::vector<engine::Row> ReadRows(const std::optional<engine::Place>& from,
                                            Direction direction, size_t most) const = 0;

  // For rows that can change. The version differs whenever rows read earlier may be out of date.
  virtual uint64_t RowsVersion() const { return 0; }
  virtual engine::Place PlaceNow(const engine::Row& row) const { return row.place; }
  virtual engine::Row LockRow(const engine::Row& row, Patience patience);
  virtual void UnlockRow() {}
  // Writes what differs from `before`, or a new record when there is no `before`.
  virtual engine::Place StoreRow(const engine::Row* before, const engine::Row& row);
  virtual void PrepareNewRow() {}

  // While closed: the next opening makes its fields anew, instead of keeping those of the same
  // name.
  void ForgetStoredFields();
  void RequireOpen() const;
  void RequireModifiable() const;
  void Arrive(std::optional<engine::Row> row, bool at_start = false, bool at_end = false,
              int distance = 0);
  // Goes to the record at `place`, or, when it is not among the rows, to the row after `fallback`.
  bool Settle(const engine::Place& place, const engine::Place& fallback);
  const std::shared_ptr<const engine::Schema>& RowSchema() const { return schema_; }

 private:
  friend class ControlsHold;
  friend class DataSource;
  friend class Field;

  void BindFields();
  std::optional<engine::Row> ReadOne(const std::optional<engine::Place>& from,
                                     Direction direction) const;
  std::optional<engine::Row> Step(const engine::Place& from, Direction direction);
  void LockCurrent(Patience patience);
  void BeginInsert(bool appending);
  void RequireValues();
  void PostOrUndo(const Handler& change);
  void SettleAfterSave(engine::Row saved, const engine::Place& fallback);
  void SetState(State state);
  std::vector<Datum>& CalculatedValues() const;
  void FieldChanged(Field& field);
  void LayoutChanged() { Notify({DataEvent::LayoutChanged}); }
  void Notify(const DataEvent& event);

  State state_ = State::Inactive;
  std::shared_ptr<const engine::Schema> schema_;
  std::vector<std::unique_ptr<Field>> owned_fields_;
  std::vector<Field*> fields_;
  size_t calculated_count_ = 0;

  Record current_;
  bool bof_ = true;
  bool eof_ = true;
  mutable const Record* peeked_ = nullptr;
  mutable bool calculating_ = false;

  struct ReadAhead {
    std::deque<engine::Row> rows;
    Direction direction = Direction::Forward;
    uint64_t version = 0;
    size_t next_size = 1;
  } ahead_;

  engine::Row before_edit_;
  Record insertion_point_;
  bool appending_ = false;
  bool modified_ = false;
  bool posting_ = false;

  std::vector<DataSource*> sources_;
  DataSource source_;
  int holds_ = 0;
  std::vector<DataEvent::Kind> held_events_;
};

// While it lives, the dataset's controls and detail tables stand still; they catch up at its end.
class ControlsHold {
 public:
  explicit ControlsHold(Dataset& dataset);
  ControlsHold(const ControlsHold&) = delete;
  ControlsHold& operator=(const ControlsHold&) = delete;
  ~ControlsHold() noexcept(false);

 private:
  Dataset& dataset_;
  int exceptions_ = std::uncaught_exceptions();
};

}  // namespace vantorel
