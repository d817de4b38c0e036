#pragma once

#include <vector>

#include "dataset/dataset.h"

namespace vantorel {

// The rows that a grid has in view: a dataset's current row and as many of its neighbours as fit.
// They are read when they are next asked for, however often the cursor has moved meanwhile.
class GridRows {
 public:
  // `distance` is how far the cursor has stepped, or 0 when it has jumped or stayed.
  void CursorMoved(const Dataset* data, int distance);
  // The current row stays on its line, so that the move scrolls the rows.
  void KeepLineDuring(const Handler& move);
  void SetCapacity(int rows);

  void Read(const Dataset* data);
  const std::vector<Record>& Rows() const { return rows_; }
  int CurrentLine() const { return line_; }
  int Capacity() const { return capacity_; }

 private:
  std::vector<Record> rows_;
  int line_ = 0;
  int capacity_ = 1;
  bool stale_ = true;
  bool pinned_ = false;
};

}  // namespace vantorel
