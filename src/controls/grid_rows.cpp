#include "controls/grid_rows.h"

#include "base/scoped_value.h"

namespace vantorel {

void GridRows::CursorMoved(const Dataset* data, int distance) {
  stale_ = true;
  if (data == nullptr || pinned_) return;
  if (distance != 0) {
    line_ = std::clamp(line_ + distance, 0, capacity_ - 1);
  } else if (const auto shown = std::ranges::find(rows_, data->Current().Number(), &Record::Number);
             shown != rows_.end()) {
    line_ = static_cast<int>(shown - rows_.begin());
  }
}

void GridRows::KeepLineDuring(const Handler& move) {
  const ScopedValue pinned(pinned_, true);
  move();
}

void GridRows::SetCapacity(int rows) {
  capacity_ = std::max(rows, 1);
  stale_ = true;
}

void GridRows::Read(const Dataset* data) {
  if (!std::exchange(stale_, false)) return;
  rows_.clear();
  if (data == nullptr || data->IsEmpty()) return;

  const Record& anchor = data->IsInserting() ? data->InsertionPoint() : data->Current();
  std::vector<Record> above, below;
  if (anchor) {
    above = data->Neighbours(anchor, Direction::Backward, capacity_ - 1);
    below = data->Neighbours(anchor, Direction::Forward, capacity_ - 1);
  }
  if (anchor && data->IsInserting()) {
    std::vector<Record>& side = data->IsAppending() ? above : below;
    side.insert(side.begin(), anchor);
  }
  // The current row keeps its line, unless that would leave lines empty at either end.
  const int free_below = capacity_ - 1 - static_cast<int>(below.size());
  line_ = std::min({std::max(line_, free_below), static_cast<int>(above.size()), capacity_ - 1});
  rows_.assign(above.rend() - line_, above.rend());
  rows_.push_back(data->Current());
  below.resize(std::min<size_t>(below.size(), capacity_ - rows_.size()));
  rows_.insert(rows_.end(), below.begin(), below.end());
}

}  // namespace vantorel
