/*
 * Reads and writes a whole table file in record order. The reader settles at the start how many
 * whole records the file has, and reads none beyond them. The writer gathers the header and the
 * records in one buffer and appends it in pieces; Finish() adds the end mark and puts a header
 * with the true count over the first.
 */
#include "engine/record_stream.h"

namespace vantorel::engine {

RecordReader::RecordReader(const Path& table, CutTable cut)
    : file_(Resolve(table), File::Mode::Read),
      header_(file_),
      whole_(static_cast<RecordNumber>(
          std::min<uint64_t>(header_.RecordCount(), header_.RecordsIn(file_.Size())))) {
  if (cut == CutTable::Refused && whole_ < header_.RecordCount()) {
    ThrowDamaged(file_.Location(), "it ends before its last record");
  }
}

std::optional<std::string> RecordReader::Next() {
  while (done_ < whole_) {
    std::string record = file_.Read(header_.OffsetOf(++done_), header_.RecordSize());
    if (!IsDeleted(record)) return record;
  }
  if (whole_ < header_.RecordCount())
    ThrowDamaged(file_.Location(), "it ends before its last record");
  return {};
}

RecordWriter::RecordWriter(const Path& table, TableHeader header)
    : replacement_(table), header_(std::move(header)), buffer_(header_.Bytes()) {}

void RecordWriter::Add(std::string_view record) {
  constexpr size_t kBufferSize = 1 << 18;
  buffer_ += record;
  ++count_;
  if (buffer_.size() < kBufferSize) return;
  replacement_.Append(buffer_);
  buffer_.clear();
}

const TableHeader& RecordWriter::Finish() {
  // Commit() comes through here too, and must not append the end mark twice. No record may be
  // added after it.
  if (finished_) return header_;
  header_ = header_.Next(count_);
  replacement_.Append(buffer_ += kEndOfTable);
  replacement_.Write(0, header_.Head());
  replacement_.Flush();
  finished_ = true;
  return header_;
}

void RecordWriter::Commit() {
  Finish();
  replacement_.Commit();
}

}  // namespace vantorel::engine
