/*
 * Serves the rows of a query result as a dataset without changes. Open builds the result first,
 * since OpenRows takes the fields from it; ReadRows then hands out its rows, numbered from 1 in
 * result order.
 */
#include "dataset/query.h"

namespace vantorel {

void Query::Open(engine::Session& session, const Path& folder, const QString& text) {
  Close();
  result_.emplace(session, folder, engine::sql::Statement::Parse(text.toStdString()));
  ForgetStoredFields();
  Dataset::Open();
}

std::shared_ptr<const engine::Schema> Query::OpenRows() {
  if (!result_) throw Error("The query has no text.");
  return std::make_shared<const engine::Schema>(result_->Fields());
}

std::vector<engine::Row> Query::ReadRows(const std::optional<engine::Place>& from,
                                         Direction direction, size_t most) const {
  const size_t count = result_->RowCount();
  const bool forward = direction == Direction::Forward;
  size_t number = forward ? 1 : count;
  if (from)
    number = forward ? std::max<size_t>(from->record, 1) : std::min<size_t>(from->record, count);

  std::vector<engine::Row> rows;
  rows.reserve(std::min(most, count));
  // Going backward, number falls to 0 and so ends the loop. From row 2 of 3 this gives rows 2 and
  // 1.
  for (; number >= 1 && number <= count && rows.size() < most; forward ? ++number : --number) {
    rows.push_back(
        {{{}, static_cast<engine::RecordNumber>(number)}, result_->RecordAt(number - 1)});
  }
  return rows;
}

}  // namespace vantorel
