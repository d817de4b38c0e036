#pragma once

#include "dataset/dataset.h"
#include "engine/session.h"
#include "engine/sql/result.h"

namespace vantorel {

// The rows that a query gave when it was opened; engine/sql/statement.h has the language. They can
// only be read. Each opening makes new fields, one for each column and in their order.
class Query : public Dataset {
 public:
  // Closes the query first. A table without a folder of its own is looked for in `folder`.
  void Open(engine::Session& session, const Path& folder, const QString& text);

  int RecordCount() const override { return result_ ? static_cast<int>(result_->RowCount()) : 0; }

 private:
  std::shared_ptr<const engine::Schema> OpenRows() override;
  void CloseRows() override { result_.reset(); }
  std::vector<engine::Row> ReadRows(const std::optional<engine::Place>& from, Direction direction,
                                    size_t most) const override;

  std::optional<engine::sql::Result> result_;
};

}  // namespace vantorel
