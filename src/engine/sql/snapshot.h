#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/session.h"
#include "engine/sql/statement.h"

namespace vantorel::engine::sql {

// A joined row: for each table of the query, the number of a row of its snapshot.
using RowIndex = uint32_t;
using Tuple = std::span<const RowIndex>;

// The live records of a table at one moment, cut down to the fields that a query uses.
class Snapshot {
 public:
  // Row 0 is blank. It stands in where an outer join finds nothing.
  static constexpr RowIndex kBlankRow = 0;

  Snapshot(std::string alias, std::shared_ptr<TableFile> table);

  const std::string& Alias() const { return alias_; }
  // Before Load(). Returns the field's place in the snapshot's rows.
  FieldDef Use(std::string_view field);
  // Reads the table in one pass and lets go of it.
  void Load();

  RowIndex End() const { return end_; }
  std::string_view operator[](RowIndex row) const { return {rows_.data() + row * size_, size_}; }

 private:
  struct UsedField {
    FieldDef stored;
    size_t offset;
  };

  std::string alias_;
  std::shared_ptr<TableFile> table_;
  std::vector<UsedField> used_;
  size_t size_ = 0;
  std::string rows_;
  RowIndex end_ = 1;
};

// A field of one of a query's tables.
struct Column {
  // Throws unless one of the tables has this alias and this field.
  static Column Bind(const ColumnName& name, std::vector<Snapshot>& tables);

  std::string_view RecordIn(const std::vector<Snapshot>& tables, Tuple row) const {
    return tables[table][row[table]];
  }

  size_t table = 0;
  FieldDef field;
};

}  // namespace vantorel::engine::sql
