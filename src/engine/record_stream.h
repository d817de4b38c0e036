#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/replacement.h"
#include "engine/table_header.h"

// A table file from its first record to its last, without locks or index: for files that are not
// shared, such as those that other programs hand us or get from us.
namespace vantorel::engine {

// What becomes of a table that ends before the last record that its header counts. Either way it is
// an Error that names the file: at once, or in place of the first record that is not whole.
enum class CutTable { Refused, ReadToTheCut };

// Changes nothing on the disk, and creates nothing beside the file.
class RecordReader {
 public:
  explicit RecordReader(const Path& table, CutTable cut = CutTable::Refused);

  const TableHeader& Header() const { return header_; }
  // The next record that is not deleted; nothing at the end.
  std::optional<std::string> Next();

 private:
  File file_;
  TableHeader header_;
  RecordNumber whole_;  // of the records that the header counts
  RecordNumber done_ = 0;
};

// Writes a whole table beside `table`, which it replaces on Commit().
class RecordWriter {
 public:
  RecordWriter(const Path& table, TableHeader header);

  Replacement& Output() { return replacement_; }

  void Add(std::string_view record);
  // Completes the file on the disk and returns its header.
  const TableHeader& Finish();
  void Commit();

 private:
  Replacement replacement_;
  TableHeader header_;
  std::string buffer_;
  RecordNumber count_ = 0;
  bool finished_ = false;
};

// Hands records to a visitor, one after the other, numbered from 1.
using RecordVisitor = std::function<void(std::string_view record)>;
using RecordSource = std::function<void(const RecordVisitor&)>;

}  // namespace vantorel::engine
