/*
 * Shows the rows of a table file as a dataset, through an engine view that holds tag, range and
 * filters. Searches read from views, while LockRow, StoreRow and PlaceNow work on the file for the
 * editing steps of Dataset. A master dataset may drive the range: its events arrive in
 * MasterChanged, and master_key_ remembers the key in force, so that new rows get it too. On an
 * open table, a change of the view calls CheckBrowseMode first, which settles a pending edit.
 */
#include "dataset/table.h"

#include "base/bytes.h"
#include "base/code_page.h"

namespace vantorel {
namespace {

using Latch = engine::TableFile::Latch;
using Need = engine::TableFile::Need;

engine::KeyValues ValuesFor(const Key& key) {
  engine::KeyValues values;
  values.reserve(key.size());
  for (const Datum& datum : key) values.push_back(datum.ToEngine());
  return values;
}

}  // namespace

void Table::Open(TableRef file, const std::string& tag) {
  Close();
  file_ = std::move(file);
  view_.tag = cp1253::Upper(tag);
  Open();
}

void Table::OpenLike(const Table& other) {
  other.RequireOpen();
  Close();
  file_ = other.file_;
  view_ = other.view_;
  // ActivateFilters replaces the view's filters with this list, so without the copy the next added
  // filter would drop the inherited ones.
  added_filters_ = view_.filters;
  Open();
}

QString Table::FileName() const {
  return QString::fromStdString(FoldName(file_.path.filename().string()));
}

int Table::RecordCount() const {
  RequireOpen();
  const Latch latch(*view_.table, Need::Records);
  return static_cast<int>(view_.table->RecordCount());
}

int Table::CountRows() const {
  RequireOpen();
  return static_cast<int>(view_.CountRows());
}

void Table::SetIndexName(std::string tag) {
  tag = cp1253::Upper(tag);
  if (IsOpen()) {
    CheckBrowseMode();
    ViewOn(tag).KeyFields();  // throws when there is no such tag
  }
  view_.tag = std::move(tag);
  // The range holds key values of the old tag. With master_key_ cleared as well, the next change
  // in the master sets the range anew.
  view_.start = view_.end = {};
  master_key_.reset();
  if (!IsOpen()) return;
  if (IsEmpty()) return First();
  GotoRecord(Current());
}

std::vector<std::string> Table::KeyFieldNames() const {
  RequireOpen();
  std::vector<std::string> names;
  for (const engine::FieldDef& field : view_.KeyFields()) names.push_back(field.name);
  return names;
}

bool Table::FindKey(const Key& key) {
  CheckBrowseMode();
  std::optional<engine::Row> row = view_.Find(ValuesFor(key));
  if (!row) return false;
  Arrive(std::move(row));
  return true;
}

void Table::FindNearest(const Key& key) {
  CheckBrowseMode();
  std::optional<engine::Row> row = view_.FindNearest(ValuesFor(key));
  if (!row) return Last();
  Arrive(std::move(row));
}

Record Table::Lookup(std::string_view tag, const Key& key) const {
  // ViewOn carries only the file and the tag, so the table's own range and filters do not count
  // here, and its current row stays where it is.
  std::optional<engine::Row> row = ViewOn(tag).Find(ValuesFor(key));
  return row ? Record(RowSchema(), std::move(*row)) : Record();
}

std::vector<Record> Table::Select(std::string_view tag, const Key& key) const {
  engine::View view = ViewOn(tag);
  view.start = view.end = {ValuesFor(key)};
  std::vector<Record> records;
  for (engine::Row& row : view.Read({}, Direction::Forward, SIZE_MAX)) {
    records.emplace_back(RowSchema(), std::move(row));
  }
  return records;
}

void Table::SetRange(const RangeEnd& start, const RangeEnd& end) {
  CheckBrowseMode();
  engine::View ranged = view_;
  ranged.start = {ValuesFor(start.key), start.included};
  ranged.end = {ValuesFor(end.key), end.included};
  // Read before view_ is replaced: if this throws, the old range and row stay.
  std::vector<engine::Row> first = ranged.Read({}, Direction::Forward, 1);
  view_ = std::move(ranged);
  Arrive(first.empty() ? std::nullopt : std::optional(std::move(first.front())), true);
}

void Table::AddFilter(std::string_view field, Comparison comparison, const Datum& value) {
  RequireOpen();
  const engine::FieldDef& definition = RowSchema()->At(field);
  added_filters_.push_back(engine::FieldFilter(definition, comparison, value.For(definition.type)));
}

void Table::AddFilter(RowFilter filter) {
  RequireOpen();
  added_filters_.emplace_back(
      [filter = std::move(filter), schema = RowSchema()](std::string_view bytes) {
        // The filter gets the stored fields alone; the record has no place, so its Number() is 0.
        return filter(Record(schema, {{}, std::string(bytes)}));
      });
}

void Table::ActivateFilters() {
  CheckBrowseMode();
  view_.filters = added_filters_;
  Refresh();
}

void Table::ClearFilters() {
  CheckBrowseMode();
  added_filters_.clear();
  ActivateFilters();
}

void Table::DeleteAll(std::string_view tag, const Key& key) {
  // Select has read the rows before the first one is deleted, so the deletions do not disturb the
  // loop.
  for (const Record& row : Select(tag, key)) {
    if (GotoRecord(row)) Delete();
  }
}

void Table::ShowDeleted(bool show) {
  CheckBrowseMode();
  view_.show_deleted = show;
  Refresh();
}

void Table::Undelete() {
  CheckBrowseMode();
  RequireModifiable();
  if (IsEmpty()) throw Error("There is no record to undelete.");
  const engine::Row row = Current().row_;
  {
    const engine::RecordLock lock = Lock(Current());
    // Changes the record as the file holds it now, so that its other bytes are not overwritten
    // with the older copy.
    view_.table->Update(row.place.record, row.generation,
                        [](std::string& record) { engine::MarkDeleted(record, false); });
  }
  Refresh();
}

engine::RecordLock Table::Lock(const Record& record) const {
  RequireOpen();
  return {view_.table, record.Number(), record.row_.generation, kEditPatience};
}

void Table::SetMaster(DataSource& master, std::vector<std::string> fields) {
  master_fields_ = std::move(fields);
  master_key_.reset();
  master_.SetSource(&master);
}

void Table::MasterChanged(const DataEvent& event) {
  if (!IsOpen() || master_.Data() == nullptr) return;
  // The pending detail row is saved while the master still stands on the row it belongs to.
  if (event.kind == DataEvent::LeavingRow) return CheckBrowseMode();
  if (event.kind != DataEvent::DataChanged && event.kind != DataEvent::FieldChanged) return;
  const RangeEnd range = MasterRange();
  // An edit of the master that leaves the key alone must not move this table back to its first
  // row.
  if (range.key == master_key_) return;
  SetRange(range, range);
  // Set after SetRange, so that a failure there is tried again at the next change.
  master_key_ = range.key;
}

RangeEnd Table::MasterRange() const {
  Key key;
  for (const std::string& field : master_fields_) key.push_back((*master_.Data())[field].Value());
  // A master row whose key is not filled in has no details: the same key, excluded at both ends,
  // leaves no rows.
  const bool known = std::ranges::none_of(key, &Datum::IsNull);
  return {std::move(key), known};
}

std::shared_ptr<const engine::Schema> Table::OpenRows() {
  if (file_.session == nullptr) throw Error("The table has no file.");
  view_.table = file_.session->Open(file_.path);
  if (master_.Data() != nullptr) {
    const RangeEnd range = MasterRange();
    view_.start = view_.end = {ValuesFor(range.key), range.included};
    master_key_ = range.key;
  }
  return std::make_shared<const engine::Schema>(view_.table->Fields());
}

void Table::CloseRows() {
  view_ = {.tag = view_.tag};
  added_filters_.clear();
  master_key_.reset();
}

std::vector<engine::Row> Table::ReadRows(const std::optional<engine::Place>& from,
                                         Direction direction, size_t most) const {
  return view_.Read(from, direction, most);
}

engine::Place Table::PlaceNow(const engine::Row& row) const {
  engine::TableFile& file = *view_.table;
  const Latch latch(file, view_.tag.empty() ? Need::Records : Need::Index);
  const engine::RecordNumber number = row.place.record;
  // In a file that has been replaced, only the row's key still says where it belongs.
  if (row.generation != file.Generation() || number > file.RecordCount()) {
    // The old record number may mean nothing in this file. With a tag, kBeforeAll takes its place
    // and the row's key decides.
    return view_.PlaceOf(view_.tag.empty() ? number : engine::Place::kBeforeAll, row.bytes);
  }
  return view_.PlaceOf(number, file.ReadRecord(number));
}

engine::Row Table::LockRow(const engine::Row& row, Patience patience) {
  engine::RecordLock lock(view_.table, row.place.record, row.generation, patience);
  const Latch latch(*view_.table, view_.tag.empty() ? Need::Records : Need::Index);
  view_.table->RequireGeneration(row.generation);
  std::string bytes = view_.table->ReadRecord(row.place.record);
  engine::Place place = view_.PlaceOf(row.place.record, bytes);
  // Taken over only when the row has been read; if a step above throws, the new lock ends with
  // this call.
  lock_.emplace(std::move(lock));
  return {std::move(place), std::move(bytes), row.generation};
}

engine::Place Table::StoreRow(const engine::Row* before, const engine::Row& row) {
  // One latch for the save and the new place: once the row is stored, nothing here can fail.
  engine::Batch batch(*file_.session);
  engine::Place place;
  if (before == nullptr) {
    place = view_.PlaceOf(view_.table->Append(row.bytes), row.bytes);
  } else {
    const std::string stored =
        view_.table->Update(row.place.record, row.generation, [&](std::string& record) {
          if (row.bytes.front() != before->bytes.front()) record.front() = row.bytes.front();
          // Only fields that differ from the copy in before are written into the stored record. If
          // this edit changed one field and another user has saved a different one, both changes
          // stay.
          for (const engine::FieldDef& field : RowSchema()->Fields()) {
            const std::string_view value = BytesOf(row.bytes, field);
            if (value != BytesOf(before->bytes, field)) PutText(record, field.offset, value);
          }
        });
    // Placed by the merged bytes, since the tag's key may include a field that another user
    // changed.
    place = view_.PlaceOf(row.place.record, stored);
  }
  batch.Commit();
  return place;
}

void Table::PrepareNewRow() {
  if (!master_key_) return;
  const std::vector<std::string> names = KeyFieldNames();
  // Gives the new row the master's key in the leading fields of the tag, so that it falls within
  // the range. BeginInsert has set the Insert state by then, which Set requires.
  for (size_t i = 0; i < master_key_->size(); ++i) (*this)[names.at(i)].Set((*master_key_)[i]);
}

engine::View Table::ViewOn(std::string_view tag) const {
  RequireOpen();
  return {view_.table, std::string(tag)};
}

}  // namespace vantorel
