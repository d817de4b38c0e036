/*
 * Keeps the header of a .DBF file as one byte string and reads or patches its numbers in place, so
 * bytes without a meaning here pass through unchanged. A new header is put together from a schema,
 * with one 32-byte descriptor per field behind the 32-byte head; an existing one is read from its
 * file and its descriptors are parsed back into a schema. Either way the schema's record size
 * equals the one in the bytes, on which the offsets of records rest. A save asks for the next
 * header and gets a changed copy, so the old one stays usable until the save has succeeded.
 */
#include "engine/table_header.h"

#include <algorithm>
#include <random>

#include "base/bytes.h"
#include "base/error.h"
#include "base/text.h"

namespace vantorel::engine {
namespace {

// The date takes three bytes from 1, the count four from 4, and the two sizes two bytes each from
// 8 and 10. All of these lie within the head, so writing Head() alone stores them.
constexpr size_t kDateAt = 1, kCountAt = 4, kHeaderSizeAt = 8, kRecordSizeAt = 10, kStampAt = 24,
                 kIndexFlagAt = 28, kLanguageAt = 29;
// These count from the start of a descriptor. A legal name fills at most 10 of its 11 bytes, so a
// zero follows it.
constexpr size_t kDescriptorSize = 32, kNameSize = 11, kTypeAt = 11, kWidthAt = 16,
                 kDecimalsAt = 17;
constexpr char kEndOfFields = 0x0D;
constexpr uint8_t kPlainTable = 0x03, kWindows1253 = 0xCB;

// Expects capitals: Describe raises the case before it asks, and a small letter would fail here.
bool IsLegalName(std::string_view name) {
  const auto letter = [](char c) { return c >= 'A' && c <= 'Z'; };
  const auto legal = [&](char c) { return letter(c) || (c >= '0' && c <= '9') || c == '_'; };
  return !name.empty() && name.size() < kNameSize && letter(name.front()) &&
         std::ranges::all_of(name, legal);
}

bool HasLegalWidth(const FieldDef& field) {
  switch (field.type) {
    case FieldType::Text:
      return field.width >= 1 && field.width <= 254;
    case FieldType::Number:
      // A number with decimals also needs a place for the point and one for a digit before it: 2
      // decimals need a width of at least 4, as in 9.99.
      return field.width <= 20 && field.decimals >= 0 &&
             static_cast<int>(field.width) > field.decimals + (field.decimals > 0 ? 1 : 0);
    case FieldType::Date:
      return field.width == 8;
    case FieldType::Logical:
      return field.width == 1;
    case FieldType::Unknown:
      break;
  }
  return false;
}

std::string Describe(const FieldDef& field) {
  const std::string name = cp1253::Upper(field.name);
  const std::string shown = "\"" + cp1253::ToUtf8(field.name) + "\"";
  if (!IsLegalName(name)) throw Error(shown + " is not a legal field name.");
  if (!HasLegalWidth(field)) throw Error("Field " + shown + " has no legal width.");
  std::string descriptor(kDescriptorSize, '\0');
  PutText(descriptor, 0, name);
  descriptor[kTypeAt] = static_cast<char>(field.type);
  Put8(descriptor, kWidthAt, field.width);
  Put8(descriptor, kDecimalsAt, field.decimals);
  return descriptor;
}

// A date that is not 8 wide or a logical that is not 1 wide stays Unknown and keeps its width; it
// is not refused here.
FieldDef ParseField(std::string_view descriptor) {
  FieldDef field{std::string(TrimRight(GetText(descriptor, 0, kNameSize))), FieldType::Unknown,
                 Get8(descriptor, kWidthAt)};
  const char letter = descriptor[kTypeAt];
  if (letter == 'C') field.type = FieldType::Text;
  if (letter == 'D' && field.width == 8) field.type = FieldType::Date;
  if (letter == 'L' && field.width == 1) field.type = FieldType::Logical;
  if (letter == 'N' || letter == 'F') {
    field.type = FieldType::Number;
    field.decimals = Get8(descriptor, kDecimalsAt);
  }
  return field;
}

}  // namespace

TableHeader::TableHeader(const Schema& schema) : bytes_(kHeadSize, '\0'), schema_(schema) {
  if (schema.Fields().empty() || schema.Fields().size() > 255 || schema.RecordSize() > 4000) {
    throw Error("A table has 1 to 255 fields and at most 4000 characters in a record.");
  }
  for (const FieldDef& field : schema.Fields()) {
    // Compares addresses: a name must lead back to the very field it came from, which fails for
    // one of two namesakes.
    if (schema.Find(field.name) != &field) {
      throw Error("Two fields are named \"" + cp1253::ToUtf8(field.name) + "\".");
    }
    bytes_ += Describe(field);
  }
  bytes_ += kEndOfFields;
  Put8(bytes_, 0, kPlainTable);
  // Taken only now that the end byte is in place: three fields give 32 + 3 * 32 + 1 = 129.
  Put16(bytes_, kHeaderSizeAt, bytes_.size());
  Put16(bytes_, kRecordSizeAt, schema.RecordSize());
  Put8(bytes_, kLanguageAt, kWindows1253);
  *this = Next(0);
}

TableHeader::TableHeader(const File& file) : bytes_(file.Read(0, kHeadSize)) {
  const size_t size = Get16(bytes_, kHeaderSizeAt);
  // Only the low three bits of the first byte count, so 0x83 passes as well. A size up to 64 has
  // no room for one descriptor and the end byte.
  if ((Get8(bytes_, 0) & 0x07) != kPlainTable || size <= kHeadSize + kDescriptorSize) {
    ThrowDamaged(file.Location(), "it is not a dBASE III or IV table");
  }
  bytes_ = file.Read(0, size);
  std::vector<FieldDef> fields;
  for (size_t at = kHeadSize; at + kDescriptorSize < size && bytes_[at] != kEndOfFields;
       at += kDescriptorSize) {
    fields.push_back(ParseField(std::string_view(bytes_).substr(at, kDescriptorSize)));
  }
  // Whatever program wrote it, a number field has room for more than its decimals.
  if (std::ranges::any_of(fields, [](const FieldDef& field) {
        return field.type == FieldType::Number && field.decimals >= static_cast<int>(field.width);
      })) {
    ThrowDamaged(file.Location(), "a number field has no room for its decimals");
  }
  schema_ = Schema(std::move(fields));
  // Offsets of records come from the stored size, positions of fields from the schema; if the two
  // disagreed, fields would be read from the wrong bytes.
  if (schema_.Fields().empty() || schema_.RecordSize() != RecordSize()) {
    ThrowDamaged(file.Location(), "its fields do not add up to its records");
  }
}

void TableHeader::SetLanguageDriver(uint8_t driver) { Put8(bytes_, kLanguageAt, driver); }
RecordNumber TableHeader::RecordCount() const { return Get32(bytes_, kCountAt); }
size_t TableHeader::RecordSize() const { return Get16(bytes_, kRecordSizeAt); }

// Records count from 1. With a header of 129 bytes and records of 20, record 3 starts at 129 + 2 *
// 20 = 169. The number after the last record gives the place of the end byte.
uint64_t TableHeader::OffsetOf(RecordNumber record) const {
  return bytes_.size() + static_cast<uint64_t>(record - 1) * RecordSize();
}

// The division drops the end byte and any torn record: 190 bytes behind such a header leave 61 /
// 20 = 3.
uint64_t TableHeader::RecordsIn(uint64_t file_size) const {
  return file_size < bytes_.size() ? 0 : (file_size - bytes_.size()) / RecordSize();
}

bool TableHeader::HasIndex() const { return (Get8(bytes_, kIndexFlagAt) & 1) != 0; }
void TableHeader::SetHasIndex(bool has_index) { Put8(bytes_, kIndexFlagAt, has_index ? 1 : 0); }
uint32_t TableHeader::Stamp() const { return Get32(bytes_, kStampAt); }
void TableHeader::SetRecordCount(RecordNumber count) { Put32(bytes_, kCountAt, count); }

TableHeader TableHeader::Next(RecordNumber count) const {
  TableHeader next = *this;
  const Date today = Date::Today();
  Put8(next.bytes_, kDateAt, today.Year() - 1900);
  Put8(next.bytes_, kDateAt + 1, today.Month());
  Put8(next.bytes_, kDateAt + 2, today.Day());
  next.SetRecordCount(count);
  // A random step, because a restored copy must not reach a stamp of the original by counting.
  static std::mt19937 random{std::random_device{}()};
  // The step lies between 1 and 0x7FFFFFFF, so even when the sum wraps round in 32 bits the new
  // stamp differs from this one.
  Put32(next.bytes_, kStampAt, Stamp() + 1 + random() % 0x7FFFFFFF);
  return next;
}

}  // namespace vantorel::engine
