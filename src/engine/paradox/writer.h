#pragma once

#include "base/replacement.h"
#include "engine/paradox/format.h"

namespace vantorel::engine::paradox {

// Writes an unindexed table of version 7 beside `table`, which it replaces on Commit().
class Writer {
 public:
  // Throws when the format cannot hold the fields. Only those of type Alpha need a size.
  Writer(const Path& table, std::vector<Field> fields, uint16_t code_page);

  void Add(const std::vector<Value>& values);
  void Commit();

 private:
  std::string Header() const;
  void AppendBlock(bool last);

  std::vector<Field> fields_;
  uint16_t code_page_;
  Replacement replacement_;
  size_t record_size_ = 0;
  uint32_t record_count_ = 0;
  uint16_t block_count_ = 0;
  std::string records_;  // of the block that is being filled
};

}  // namespace vantorel::engine::paradox
