// Opening, fields and moving. Editing is in dataset_editing.cpp.
#include "dataset/dataset.h"

#include "base/scoped_value.h"
#include "base/text.h"

namespace vantorel {
namespace {

// Moves the record number by one and keeps the rest of the place, so that a read from there starts
// past the given row and does not return it again.
engine::Place Beyond(engine::Place place, Direction direction) {
  place.record += direction == Direction::Forward ? 1 : -1;
  return place;
}

}  // namespace

Dataset::~Dataset() {
  // The dataset's own source is a member and is destroyed after this body. With its pointer
  // cleared, it no longer reaches into the dataset.
  for (DataSource* source : sources_) source->dataset_ = nullptr;
}

void Dataset::Open() {
  if (IsOpen()) return;
  std::optional<engine::Row> first;
  try {
    schema_ = OpenRows();
    // The first row is read before any state changes, so a failure here closes the rows again and
    // the dataset stays inactive.
    first = ReadOne({}, Direction::Forward);
  } catch (...) {
    CloseRows();
    throw;
  }
  // Fields, state and row change one after the other; the hold lets the controls see them only
  // when all three fit together.
  const ControlsHold hold(*this);
  BindFields();
  SetState(State::Browse);
  Arrive(std::move(first), true);
}

void Dataset::Close() {
  if (!IsOpen()) return;
  UnlockRow();
  CloseRows();
  state_ = State::Inactive;
  modified_ = false;
  // The state must be Inactive by now: a hold on a dataset being edited would first have the
  // controls write their text into the change that is being dropped.
  const ControlsHold hold(*this);
  LayoutChanged();
  Notify({DataEvent::StateChanged});
  Arrive({});
}

void Dataset::BindFields() {
  std::vector<Field*> bound;
  for (const engine::FieldDef& definition : schema_->Fields()) {
    // A field of the same name is used again, so pointers to it and its settings outlast a
    // reopening. Fields already bound are passed over, so two columns of one name get two fields.
    const auto known = std::ranges::find_if(owned_fields_, [&](const auto& field) {
      return !field->IsCalculated() && field->Name() == definition.name &&
             std::ranges::find(bound, field.get()) == bound.end();
    });
    Field* field =
        known != owned_fields_.end()
            ? known->get()
            : owned_fields_.emplace_back(std::make_unique<Field>(*this, definition, std::nullopt))
                  .get();
    field->definition_ = definition;
    bound.push_back(field);
  }
  // Fields without a column only leave the visible list; owned_fields_ keeps the objects alive for
  // whoever still points to them.
  std::erase_if(fields_, [&](Field* field) {
    return !field->IsCalculated() && std::ranges::find(bound, field) == bound.end();
  });
  for (Field* field : bound) {
    if (std::ranges::find(fields_, field) == fields_.end()) fields_.push_back(field);
  }
  LayoutChanged();
}

void Dataset::ForgetStoredFields() {
  std::erase_if(fields_, [](const Field* field) { return !field->IsCalculated(); });
  // The controls hear of the new layout while the old fields still exist; the objects are
  // destroyed only afterwards.
  LayoutChanged();
  std::erase_if(owned_fields_, [](const auto& field) { return !field->IsCalculated(); });
}

Field* Dataset::FindField(std::string_view name) const {
  const auto found =
      std::ranges::find_if(fields_, [&](Field* field) { return SameText(field->Name(), name); });
  return found == fields_.end() ? nullptr : *found;
}

Field& Dataset::operator[](std::string_view name) const {
  if (Field* field = FindField(name)) return *field;
  throw Error("Field '" + cp1253::ToUtf8(name) + "' not found");
}

Field& Dataset::AddCalculatedField(std::string name, FieldType type, int size) {
  engine::FieldDef definition{std::move(name), type, static_cast<size_t>(size)};
  // The count before the increment is the field's index into a record's calculated values.
  owned_fields_.push_back(
      std::make_unique<Field>(*this, std::move(definition), calculated_count_++));
  fields_.push_back(owned_fields_.back().get());
  current_.calculated_.reset();
  LayoutChanged();
  return *owned_fields_.back();
}

void Dataset::SetColumns(const std::vector<Column>& columns) {
  const ControlsHold hold(*this);
  for (Field* field : fields_) field->SetVisible(false);
  int index = 0;
  for (const Column& column : columns) {
    Field& field = (*this)[column.field];
    field.SetVisible(true);
    field.SetIndex(index++);
    field.SetDisplayLabel(column.label);
    if (column.width > 0) field.SetDisplayWidth(column.width);
    field.Tag = column.tag;
  }
}

void Dataset::First() {
  CheckBrowseMode();
  Arrive(ReadOne({}, Direction::Forward), true, false);
}

void Dataset::Last() {
  CheckBrowseMode();
  Arrive(ReadOne({}, Direction::Backward), false, true);
}

// From the third of five rows, MoveBy(5) ends on the last row, returns 2 and sets Eof. A move that
// gets nowhere arrives at the current row again, so that Bof or Eof is still set.
int Dataset::MoveBy(int distance) {
  CheckBrowseMode();
  if (distance == 0 || IsEmpty()) return 0;
  const Direction direction = distance > 0 ? Direction::Forward : Direction::Backward;
  std::optional<engine::Row> row;
  int moved = 0;
  for (; moved != distance; moved += distance > 0 ? 1 : -1) {
    std::optional<engine::Row> next = Step(row ? row->place : current_.row_.place, direction);
    if (!next) break;
    row = std::move(next);
  }
  const bool stopped = moved != distance;
  Arrive(row ? std::move(row) : current_.row_, stopped && distance < 0, stopped && distance > 0,
         moved);
  return moved;
}

std::optional<engine::Row> Dataset::Step(const engine::Place& from, Direction direction) {
  constexpr size_t kMostAhead = 256;
  // Rows read ahead serve only the same direction and the same version of the rows. They also
  // continue from the last row handed out, which is why Arrive() drops them after any jump.
  if (ahead_.direction != direction || ahead_.version != RowsVersion()) {
    ahead_.rows.clear();
    ahead_.next_size = 1;
  }
  if (ahead_.rows.empty()) {
    std::vector<engine::Row> rows = ReadRows(Beyond(from, direction), direction, ahead_.next_size);
    std::ranges::move(rows, std::back_inserter(ahead_.rows));
    ahead_.direction = direction;
    ahead_.version = RowsVersion();
    // Batches double while the moves go on: twenty steps read 1, 2, 4, 8 and 16 rows. A single
    // move thus reads one row, and a long scan needs few reads.
    ahead_.next_size = std::min(kMostAhead, ahead_.next_size * 2);
    if (ahead_.rows.empty()) return {};
  }
  engine::Row row = std::move(ahead_.rows.front());
  ahead_.rows.pop_front();
  return row;
}

bool Dataset::GotoRecord(const Record& record) {
  const engine::Row row = record.row_;  // it may be our own current row, which a save replaces
  CheckBrowseMode();
  if (row.place.record == 0) return false;
  const engine::Place place = PlaceNow(row);
  // The same number is not enough: the generation must also match the one that was read, or
  // another row is now at that number.
  return Settle(place, place) && current_.row_.generation == row.generation;
}

void Dataset::Refresh() {
  RequireOpen();
  if (IsEditing()) return;
  if (IsEmpty()) return First();
  const engine::Place place = PlaceNow(current_.row_);
  const bool renumbered = place.record != current_.Number();
  // If the row has left the rows under its old number, the cursor goes to what follows its former
  // position. After a renumbering the old place means nothing, so the new one serves for both.
  Settle(place, renumbered ? place : current_.row_.place);
}

std::vector<Record> Dataset::Neighbours(const Record& from, Direction direction, int most) const {
  RequireOpen();
  std::optional<engine::Place> start;
  // A record with number 0, such as an empty one, sets no start, and the read begins at the end
  // that the direction comes from.
  if (from.Number() != 0) start = Beyond(from.row_.place, direction);
  std::vector<Record> records;
  for (engine::Row& row : ReadRows(start, direction, std::max(most, 0))) {
    records.emplace_back(schema_, std::move(row));
  }
  return records;
}

void Dataset::Peek(const Record& record, const Handler& read) const {
  const ScopedValue peeking(peeked_, &record);
  read();
}

void Dataset::ForEachRow(const Handler& read) const {
  constexpr int kAtOnce = 256;
  // Each batch continues after the last record of the one before, until one comes back empty: 600
  // rows take batches of 256, 256 and 88, then an empty one.
  for (std::vector<Record> records = Neighbours({}, Direction::Forward, kAtOnce); !records.empty();
       records = Neighbours(records.back(), Direction::Forward, kAtOnce)) {
    for (const Record& record : records) Peek(record, read);
  }
}

std::optional<engine::Row> Dataset::ReadOne(const std::optional<engine::Place>& from,
                                            Direction direction) const {
  std::vector<engine::Row> rows = ReadRows(from, direction, 1);
  if (rows.empty()) return {};
  return std::move(rows.front());
}

void Dataset::Arrive(std::optional<engine::Row> row, bool at_start, bool at_end, int distance) {
  if (distance == 0) {
    ahead_.rows.clear();
    ahead_.next_size = 1;
  }
  current_ = row ? Record(schema_, std::move(*row)) : Record();
  // Without a row both ends are true, whatever the caller passed.
  bof_ = at_start || !current_;
  eof_ = at_end || !current_;
  Notify({DataEvent::DataChanged, nullptr, distance});
}

bool Dataset::Settle(const engine::Place& place, const engine::Place& fallback) {
  std::optional<engine::Row> row = ReadOne(place, Direction::Forward);
  // The read gives the first row at or after the place, so only an equal record number means that
  // the row itself was found.
  const bool found = row && row->place.record == place.record;
  if (!found && fallback != place) row = ReadOne(fallback, Direction::Forward);
  // Nothing follows the fallback, so the last row is taken; only when there are no rows does the
  // cursor end up empty.
  if (!row) row = ReadOne({}, Direction::Backward);
  Arrive(std::move(row));
  return found;
}

std::vector<Datum>& Dataset::CalculatedValues() const {
  const Record& record = Current();
  if (record.calculated_ && record.calculated_->size() == calculated_count_)
    return *record.calculated_;
  // The values are in place before the handler runs, so a calculated field that it reads finds
  // them instead of starting the calculation again. They stay with the record, also after a
  // failure, so the handler is not run again at each access.
  record.calculated_.emplace(calculated_count_);
  const ScopedValue calculating(calculating_, true);
  try {
    Fire(OnCalcFields);
  } catch (const Error&) {
    Fire(OnCalcFailure, record);
  }
  return *record.calculated_;
}

void Dataset::RequireOpen() const {
  if (!IsOpen()) throw Error("The table is not open.");
}

void Dataset::SetState(State state) {
  state_ = state;
  modified_ = false;
  Notify({DataEvent::StateChanged});
}

void Dataset::Notify(const DataEvent& event) {
  if (holds_ > 0) {
    // While held, each kind is kept once and a changed field counts as changed data. The kinds
    // after DataChanged in the enumeration are dropped, so its order matters here.
    DataEvent::Kind kind =
        event.kind == DataEvent::FieldChanged ? DataEvent::DataChanged : event.kind;
    if (kind <= DataEvent::DataChanged &&
        std::ranges::find(held_events_, kind) == held_events_.end()) {
      held_events_.push_back(kind);
    }
    return;
  }
  // An index is used because a listener may add or remove sources, which would invalidate an
  // iterator.
  for (size_t i = 0; i < sources_.size(); ++i) sources_[i]->Pass(event);
}

ControlsHold::ControlsHold(Dataset& dataset) : dataset_(dataset) {
  // This must come before the count goes up, since a held dataset drops the request to write what
  // the user has typed.
  if (dataset.IsEditing()) dataset.UpdateRecord();
  ++dataset.holds_;
}

ControlsHold::~ControlsHold() noexcept(false) {
  if (--dataset_.holds_ > 0) return;
  // Only the outermost hold gets here. The list is emptied first, so events held anew by a
  // listener are not mixed with these.
  const std::vector<DataEvent::Kind> held = std::exchange(dataset_.held_events_, {});
  try {
    // The order is fixed, whatever came first: controls learn the fields before the state, and the
    // state before the data.
    for (const auto kind :
         {DataEvent::LayoutChanged, DataEvent::StateChanged, DataEvent::DataChanged}) {
      if (std::ranges::find(held, kind) != held.end()) dataset_.Notify({kind});
    }
  } catch (...) {
    // The failure that is already on its way is the one to report.
    if (std::uncaught_exceptions() == exceptions_) throw;
  }
}

}  // namespace vantorel
