#pragma once

#include "engine/sql/snapshot.h"

namespace vantorel::engine::sql {

// Puts joined rows in order. Texts sort as in the indexes, without regard to case; an empty value
// is the least, and equal rows keep their order.
class Sorter {
 public:
  // The snapshots are not loaded yet.
  Sorter(const std::vector<SortKey>& order, std::vector<Snapshot>& tables);

  void Sort(std::vector<RowIndex>& tuples) const;

 private:
  // Keys order as their bytes do.
  void WriteKey(Tuple row, unsigned char* key) const;

  struct Key {
    Column column;
    bool descending;
    size_t size;
  };

  const std::vector<Snapshot>& tables_;
  std::vector<Key> keys_;
  size_t key_size_ = 0;
};

}  // namespace vantorel::engine::sql
