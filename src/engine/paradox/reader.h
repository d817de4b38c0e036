#pragma once

#include "base/file.h"
#include "engine/paradox/format.h"

namespace vantorel::engine::paradox {

// Reads a table, keyed or not, from its first record to its last. It needs the .DB file alone and
// changes nothing. Damage is an Error that names the file, at the latest after the last record.
class Reader {
 public:
  explicit Reader(const Path& table);

  const std::vector<Field>& Fields() const { return fields_; }
  // One value for each field; nothing at the end.
  std::optional<std::vector<Value>> Next();

 private:
  void ReadFields(std::string_view header);
  void ReadNextBlock();
  void Require(bool sound, std::string_view otherwise) const;

  File file_;
  std::vector<Field> fields_;
  size_t header_size_ = 0;
  size_t block_size_ = 0;
  size_t record_size_ = 0;
  uint32_t records_left_ = 0;
  uint16_t next_block_ = 0;
  std::vector<bool> visited_ = std::vector<bool>(UINT16_MAX + 1);
  std::string records_;  // of one block
  size_t at_ = 0;
};

}  // namespace vantorel::engine::paradox
