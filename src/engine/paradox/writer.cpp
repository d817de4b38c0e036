/*
 * Builds a Paradox table in a replacement file: a header, then blocks of 16 KiB that hold whole
 * records. The constructor checks the fields and appends a header with zero counts, which only
 * keeps the place. Add() gathers encoded records in records_, and AppendBlock() writes them out
 * when the next one no longer fits. Commit() writes the last block, puts the final header over the
 * first and only then replaces the table.
 */
#include "engine/paradox/writer.h"

#include <set>

#include "base/bytes.h"
#include "base/error.h"
#include "base/text.h"

namespace vantorel::engine::paradox {
namespace {

constexpr size_t kHeaderUnit = 2048, kBlockSize = 16 * 1024, kLongestName = 25;
// Offsets in the header. What is stored at kFieldNumbersAt and kSortOrderAt is itself an offset,
// counted from kExtensionAt.
constexpr size_t kBlocksInUseAt = 0x0A, kBlocksAt = 0x0C, kLastBlockAt = 0x10,
                 kBlocksAgainAt = 0x3A, kUsedBytesAt = 0x51, kExtensionAt = 0x58,
                 kNextFieldNumberAt = 0x64, kFieldNumbersAt = 0x66, kCodePageAt = 0x6A,
                 kSortOrderAt = 0x6E;
// Bytes that every table of this version has.
constexpr std::pair<size_t, uint16_t> kConstantWords[] = {
    {0x25, 0xFF00}, {0x27, 0xFF00}, {0x3E, 0x0F1F}, {0x56, 0x0020},
    {0x58, 0x010C}, {0x5A, 0x010C}, {0x6C, 0x0101}};

bool IsLegalName(std::string_view name) {
  // The cast keeps letters from 0x80 up legal where char is signed: they would be negative there,
  // and so less than a space.
  return !name.empty() && name.size() <= kLongestName && name.front() != ' ' &&
         std::ranges::none_of(name, [](char c) { return static_cast<uint8_t>(c) < ' '; });
}

std::vector<Field> Checked(std::vector<Field> fields) {
  std::set<std::string> names;
  size_t total = 0;
  for (Field& field : fields) {
    const std::string shown = "\"" + cp1253::ToUtf8(field.name) + "\"";
    if (!IsLegalName(field.name)) throw Error(shown + " is not a legal field name.");
    if (!names.insert(cp1253::Upper(field.name)).second) {
      throw Error("Two fields are named " + shown + ".");
    }
    // A type with a size of its own overrides what the caller gave.
    field.size = SizeOf(field.type).value_or(field.size);
    if (field.size < 1 || field.size > 255) throw Error("Field " + shown + " has no legal width.");
    total += field.size;
  }
  // A record is never split, so one must fit in a block. Header() writes a field's number and
  // width as single bytes, hence the limits of 255.
  if (fields.empty() || fields.size() > 255 || kBlockHeadSize + total > kBlockSize) {
    throw Error("A Paradox table cannot hold these fields.");
  }
  return fields;
}

}  // namespace

// fields_ is initialized before replacement_, so illegal fields throw before a replacement is
// begun.
Writer::Writer(const Path& table, std::vector<Field> fields, uint16_t code_page)
    : fields_(Checked(std::move(fields))), code_page_(code_page), replacement_(table) {
  for (const Field& field : fields_) record_size_ += field.size;
  replacement_.Append(Header());
}

void Writer::Add(const std::vector<Value>& values) {
  std::string record;
  // Encoding comes first: if a value is missing or refused, the writer is still as it was.
  for (size_t i = 0; i < fields_.size(); ++i) record += Encode(fields_[i], values.at(i));
  if (kBlockHeadSize + records_.size() + record_size_ > kBlockSize) {
    // Stops at 65534 blocks. The one that Commit() adds is then number 65535, the highest that 16
    // bits hold.
    if (block_count_ + 1 == UINT16_MAX) throw Error("The Paradox table is full.");
    AppendBlock(false);
  }
  records_ += record;
  ++record_count_;
}

void Writer::Commit() {
  if (!records_.empty()) AppendBlock(true);
  // The header's length depends on the fields and the file name alone, so this one covers the
  // first exactly.
  replacement_.Write(0, Header());
  replacement_.Commit();
}

void Writer::AppendBlock(bool last) {
  std::string block(kBlockSize, '\0');
  // Blocks are numbered from 1, so this one is block_count_ + 1. The first of several names 2 as
  // its next block and 0 as the one before.
  Put16(block, 0, last ? 0 : block_count_ + 2);
  Put16(block, 2, block_count_);
  // Where the last record starts, counted from the first: 200 for three records of 100 bytes.
  Put16(block, 4, records_.size() - record_size_);
  PutText(block, kBlockHeadSize, records_);
  replacement_.Append(block);
  ++block_count_;
  records_.clear();
}

std::string Writer::Header() const {
  std::string header(kFieldListAt, '\0');
  for (const Field& field : fields_) {
    header += {static_cast<char>(field.type), static_cast<char>(field.size)};
  }
  header.append(4 + 4 * fields_.size(), '\0');
  std::string table_name = replacement_.Target().filename().string();
  table_name.resize(kTableNameSize);
  header += table_name;
  for (const Field& field : fields_) header += field.name + '\0';
  Put16(header, kFieldNumbersAt, header.size() - kExtensionAt);
  for (size_t number = 1; number <= fields_.size(); ++number) {
    header += {static_cast<char>(number), '\0'};
  }
  Put16(header, kSortOrderAt, header.size() - kExtensionAt);
  header += std::string("ascii") + '\0';
  // Taken before the padding, so it counts only the bytes in use. The next line rounds up to whole
  // units: 2100 bytes become 4096.
  Put16(header, kUsedBytesAt, header.size());
  header.resize((header.size() + kHeaderUnit - 1) / kHeaderUnit * kHeaderUnit);

  for (const auto& [at, word] : kConstantWords) Put16(header, at, word);
  Put16(header, kRecordSizeAt, record_size_);
  Put16(header, kHeaderSizeAt, header.size());
  Put8(header, kFileTypeAt, kUnindexed);
  Put8(header, kBlockKiBAt, kBlockSize / 1024);
  Put32(header, kRecordCountAt, record_count_);
  // Blocks are appended in order and none is free, so the count is also the last block's number.
  for (const size_t at : {kBlocksInUseAt, kBlocksAt, kLastBlockAt, kBlocksAgainAt}) {
    Put16(header, at, block_count_);
  }
  Put16(header, kFirstBlockAt, block_count_ > 0 ? 1 : 0);
  Put16(header, kFieldCountAt, fields_.size());
  Put8(header, kVersionAt, kVersion7);
  Put16(header, kNextFieldNumberAt, fields_.size() + 1);
  Put16(header, kCodePageAt, code_page_);
  return header;
}

}  // namespace vantorel::engine::paradox
