#pragma once

#include "engine/schema.h"

// The fields of a Paradox table (.DB) and the values in them. docs/file-formats.md has the layout.
namespace vantorel::engine::paradox {

// A file may hold other types, such as blobs. Those, and Bcd, read as empty.
enum class Type : uint8_t {
  Alpha = 0x01,
  Date = 0x02,
  Short = 0x03,
  Long = 0x04,
  Currency = 0x05,
  Number = 0x06,
  Logical = 0x09,
  Time = 0x14,       // reads as the milliseconds since midnight
  Timestamp = 0x15,  // reads as the milliseconds since the start of day 0
  AutoIncrement = 0x16,
  Bcd = 0x17,
};

struct Field {
  std::string name;
  Type type = Type::Alpha;
  size_t size = 0;  // in the record
};

inline constexpr int32_t kJulianDayOfDayZero = 1'721'425;  // day 1 is 1 January 0001

// Places in the file's header.
inline constexpr size_t kRecordSizeAt = 0x00, kHeaderSizeAt = 0x02, kFileTypeAt = 0x04,
                        kBlockKiBAt = 0x05, kRecordCountAt = 0x06, kFirstBlockAt = 0x0E,
                        kFieldCountAt = 0x21, kVersionAt = 0x39, kFieldListAt = 0x78;
inline constexpr uint8_t kKeyed = 0, kUnindexed = 2, kVersion7 = 12;
inline constexpr size_t kTableNameSize = 261;  // in version 7

// A block starts with the next block, the previous one and the offset of its last record.
inline constexpr size_t kBlockHeadSize = 6;

// Nothing for a type whose fields may have any size.
std::optional<size_t> SizeOf(Type type);

// `bytes` have the field's size. Those that make no date or number read as empty.
Value Decode(Type type, std::string_view bytes);
// For texts, dates, longs, numbers and logicals. A value that the field cannot hold is an Error.
std::string Encode(const Field& field, const Value& value);

}  // namespace vantorel::engine::paradox
