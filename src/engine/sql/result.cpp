/*
 * Runs a parsed query from start to end. The tables are opened in join order, and the columns, the
 * join and the sorter are set up before any table is loaded, because a snapshot keeps only the
 * fields asked for by then. The joined rows stay a flat list of row numbers, from which a record
 * is put together on demand.
 */
#include "engine/sql/result.h"

#include <algorithm>

#include "engine/sql/join.h"
#include "engine/sql/sorter.h"

namespace vantorel::engine::sql {
namespace {

Schema SchemaOf(const std::vector<Column>& columns) {
  std::vector<FieldDef> fields;
  for (const Column& column : columns) {
    FieldDef field = column.field;
    // Three columns called NAME become NAME, NAME_1 and NAME_2.
    for (int twin = 1; std::ranges::count(fields, field.name, &FieldDef::name) > 0; ++twin) {
      field.name = column.field.name + '_' + std::to_string(twin);
    }
    fields.push_back(std::move(field));
  }
  return Schema(std::move(fields));
}

}  // namespace

Result::Result(Session& session, const Path& folder, const Statement& statement) {
  const std::vector<FromTable> from = InJoinOrder(statement.tables);
  for (const FromTable& table : from) {
    tables_.emplace_back(table.alias, session.Open(Resolve(folder / table.table)));
  }
  for (const ColumnName& name : statement.columns) columns_.push_back(Column::Bind(name, tables_));
  schema_ = SchemaOf(columns_);
  Join join(from, statement.where, tables_);
  const Sorter sorter(statement.order, tables_);

  for (Snapshot& table : tables_) table.Load();
  tuples_ = join.Run();
  sorter.Sort(tuples_);
}

std::string Result::RecordAt(size_t row) const {
  // With three tables, joined row 2 is the numbers 6 to 8 of the flat list.
  const Tuple tuple = Tuple(tuples_).subspan(row * tables_.size(), tables_.size());
  std::string record = schema_.BlankRecord();
  for (size_t i = 0; const Column& column : columns_) {
    const FieldDef& field = schema_.Fields()[i++];
    column.RecordIn(tables_, tuple).copy(&record[field.offset], field.width, column.field.offset);
  }
  return record;
}

}  // namespace vantorel::engine::sql
