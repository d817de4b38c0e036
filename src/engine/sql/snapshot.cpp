/*
 * Copies the fields that a query uses out of its tables. Binding a column reserves its bytes in
 * the row layout, once for each field, and loading fills rows of that layout. The layout must be
 * complete by then, since rows are found by multiplying with size_.
 */
#include "engine/sql/snapshot.h"

#include <algorithm>

#include "base/error.h"
#include "engine/table_file.h"

namespace vantorel::engine::sql {

Snapshot::Snapshot(std::string alias, std::shared_ptr<TableFile> table)
    : alias_(std::move(alias)), table_(std::move(table)) {}

FieldDef Snapshot::Use(std::string_view field) {
  FieldDef placed = table_->Fields().At(field);
  auto used = std::ranges::find(used_, placed, &UsedField::stored);
  if (used == used_.end()) {
    used = used_.insert(used, {placed, size_});
    size_ += placed.width;
  }
  placed.offset = used->offset;
  return placed;
}

void Snapshot::Load() {
  // The latch is declared later and so is released before this last hold on the table.
  const std::shared_ptr<TableFile> table = std::move(table_);
  const TableFile::Latch latch(*table, TableFile::Need::Records);
  // Deleted records leave unused rows behind end_.
  rows_.assign((table->RecordCount() + size_t{1}) * size_, ' ');
  table->ReadAll([&](std::string_view record) {
    if (IsDeleted(record)) return;
    char* const row = rows_.data() + end_++ * size_;
    for (const UsedField& field : used_) {
      record.copy(row + field.offset, field.stored.width, field.stored.offset);
    }
  });
}

Column Column::Bind(const ColumnName& name, std::vector<Snapshot>& tables) {
  const auto table = std::ranges::find(tables, name.alias, &Snapshot::Alias);
  if (table == tables.end()) throw Error("The query has no table " + name.alias + ".");
  return {static_cast<size_t>(table - tables.begin()), table->Use(name.field)};
}

}  // namespace vantorel::engine::sql
