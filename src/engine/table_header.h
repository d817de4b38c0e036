#pragma once

#include <string>

#include "base/file.h"
#include "engine/schema.h"

namespace vantorel::engine {

// The header of a .DBF file. Bytes that mean nothing to us are kept as they were found.
class TableHeader {
 public:
  // Everything that a save changes lies in the first bytes, which fit one disk sector.
  static constexpr size_t kHeadSize = 32;

  // For a new, empty table. Throws when the format cannot hold the fields.
  explicit TableHeader(const Schema& schema);
  // Throws when the file is no dBASE III or IV table. The record count is not checked.
  explicit TableHeader(const File& file);

  const std::string& Bytes() const { return bytes_; }
  std::string_view Head() const { return std::string_view(bytes_).substr(0, kHeadSize); }
  const Schema& Fields() const { return schema_; }
  void SetLanguageDriver(uint8_t driver);

  RecordNumber RecordCount() const;
  size_t RecordSize() const;
  uint64_t OffsetOf(RecordNumber record) const;
  // The number of whole records that a file of this size has room for.
  uint64_t RecordsIn(uint64_t file_size) const;

  bool HasIndex() const;
  void SetHasIndex(bool has_index);

  // Differs after every change to the table; an index is current while it carries the same one.
  uint32_t Stamp() const;
  // The header that follows this one: today's date, the count, and a new stamp.
  TableHeader Next(RecordNumber count) const;
  void SetRecordCount(RecordNumber count);

 private:
  std::string bytes_;
  Schema schema_;
};

inline constexpr std::string_view kEndOfTable = "\x1A";

}  // namespace vantorel::engine
