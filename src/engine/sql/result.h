#pragma once

#include "engine/sql/snapshot.h"

namespace vantorel::engine::sql {

// The rows of a query. They are held in memory and keep no table open, so they stay as they were
// when it ran. Deleted records are never among them.
class Result {
 public:
  // A table without a folder of its own is looked for in `folder`.
  Result(Session& session, const Path& folder, const Statement& statement);

  // A field is named after its column; a second of that name gets "_1", a third "_2".
  const Schema& Fields() const { return schema_; }
  size_t RowCount() const { return tuples_.size() / tables_.size(); }
  std::string RecordAt(size_t row) const;  // from 0

 private:
  std::vector<Snapshot> tables_;
  std::vector<Column> columns_;
  Schema schema_;
  std::vector<RowIndex> tuples_;
};

}  // namespace vantorel::engine::sql
