#pragma once

#include <optional>
#include <string>

#include "dataset/dataset.h"
#include "engine/table_file.h"

namespace vantorel {

using engine::Comparison;

// A table file, and the user who opens it.
struct TableRef {
  engine::Session* session = nullptr;
  Path path;
};

// One end of a range, in the tag's order: on a descending tag the start is the larger key.
struct RangeEnd {
  Key key;  // empty: the range is open at this end
  bool included = true;
};
inline RangeEnd Including(Key key) { return {std::move(key), true}; }
inline RangeEnd Excluding(Key key) { return {std::move(key), false}; }

// A cursor on a shared table, in record order or in the order of a tag.
//
// A save writes only the fields that were changed, so two cursors of one user may edit the same
// record. Other users are refused with Fault::Locked.
class Table : public Dataset {
 public:
  using RowFilter = std::function<bool(const Record&)>;

  Table() = default;
  explicit Table(TableRef file, const std::string& tag = {}) { Open(std::move(file), tag); }

  using Dataset::Open;
  // Closes the table first; range and filters are gone.
  void Open(TableRef file, const std::string& tag = {});
  const TableRef& Location() const { return file_; }
  QString FileName() const;  // in capitals, with its extension

  bool ReadOnly = false;
  bool CanModify() const override { return IsOpen() && !ReadOnly; }
  int RecordCount() const override;  // of the file: deleted rows count, range and filters do not
  int CountRows() const;             // walks the rows that the cursor can reach

  // Order. Changing it drops the range and stays on the record, if the new tag holds it.
  const std::string& IndexName() const { return view_.tag; }
  void SetIndexName(std::string tag);
  std::vector<std::string> KeyFieldNames() const;

  // Seeking, within range and filters. Without a match FindKey stays where it is, and FindNearest
  // goes to the first row after the key, or to the last row.
  bool FindKey(const Key& key);
  void FindNearest(const Key& key);

  // Reading by any tag without moving; range and filters play no part. Deleted rows are left out.
  Record Lookup(std::string_view tag, const Key& key) const;
  std::vector<Record> Select(std::string_view tag, const Key& key) const;

  // Setting a range goes to its first row.
  void SetRange(const RangeEnd& start, const RangeEnd& end);
  void SetRangeTo(const Key& key) { SetRange(Including(key), Including(key)); }
  bool HasRange() const { return !view_.start.values.empty() || !view_.end.values.empty(); }

  // Filters that are added wait for ActivateFilters(). See engine::FieldFilter for what they mean.
  void AddFilter(std::string_view field, Comparison comparison, const Datum& value);
  void AddFilter(RowFilter filter);
  void ActivateFilters();
  void ClearFilters();

  // Deletes the rows that Select() gives, as far as the cursor can reach them.
  void DeleteAll(std::string_view tag, const Key& key);

  void ShowDeleted(bool show);
  void Undelete();

  // Keeps other users from editing a record, without editing it oneself.
  engine::RecordLock Lock(const Record& record) const;

  // Makes this the detail of `master`: it holds the rows whose leading key fields equal these
  // fields of the master's current row, and none while one of them is null.
  void SetMaster(DataSource& master, std::vector<std::string> fields);

  // Opens this as a second cursor with the other's file, order, range and filters.
  void OpenLike(const Table& other);

 private:
  std::shared_ptr<const engine::Schema> OpenRows() override;
  void CloseRows() override;
  std::vector<engine::Row> ReadRows(const std::optional<engine::Place>& from, Direction direction,
                                    size_t most) const override;
  uint64_t RowsVersion() const override { return view_.table->Version(); }
  engine::Place PlaceNow(const engine::Row& row) const override;
  engine::Row LockRow(const engine::Row& row, Patience patience) override;
  void UnlockRow() override { lock_.reset(); }
  engine::Place StoreRow(const engine::Row* before, const engine::Row& row) override;
  void PrepareNewRow() override;

  engine::View ViewOn(std::string_view tag) const;
  void MasterChanged(const DataEvent& event);
  RangeEnd MasterRange() const;

  TableRef file_;
  engine::View view_;
  std::vector<engine::RecordFilter> added_filters_;
  std::optional<engine::RecordLock> lock_;
  std::vector<std::string> master_fields_;
  std::optional<Key> master_key_;
  DataLink master_{[this](const DataEvent& event) { MasterChanged(event); }};
};

}  // namespace vantorel
