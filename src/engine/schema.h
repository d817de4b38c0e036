#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/date.h"

// The layout of a record, and the values in it. Texts are in the code page.
namespace vantorel::engine {

using RecordNumber = uint32_t;  // from 1

enum class FieldType : char {
  Text = 'C',
  Number = 'N',
  Date = 'D',
  Logical = 'L',
  Unknown = '?',  // a memo, or another program's own type; it reads as empty
};

struct FieldDef {
  std::string name;
  FieldType type = FieldType::Text;
  size_t width = 0;
  int decimals = 0;
  size_t offset = 0;  // in the record; set by the schema

  bool operator==(const FieldDef&) const = default;
};

// std::monostate is the empty value; the format has no other null.
using Value = std::variant<std::monostate, std::string, double, Date, bool>;

class Schema {
 public:
  Schema() = default;
  explicit Schema(std::vector<FieldDef> fields);

  const std::vector<FieldDef>& Fields() const { return fields_; }
  const FieldDef* Find(std::string_view name) const;
  const FieldDef& At(std::string_view name) const;  // throws when there is no such field
  size_t RecordSize() const { return record_size_; }
  std::string BlankRecord() const;

  bool operator==(const Schema&) const = default;

 private:
  std::vector<FieldDef> fields_;
  size_t record_size_ = 1;
};

// A record's first byte is its deletion mark.
inline bool IsDeleted(std::string_view record) { return record.front() == '*'; }
inline void MarkDeleted(std::string& record, bool deleted) { record.front() = deleted ? '*' : ' '; }

inline std::string_view BytesOf(std::string_view record, const FieldDef& field) {
  return record.substr(field.offset, field.width);
}

// Bytes that make no number, date or truth value read as empty.
bool IsBlank(std::string_view record, const FieldDef& field);
std::string_view ReadText(std::string_view record, const FieldDef& field);
std::optional<double> ReadNumber(std::string_view record, const FieldDef& field);
std::optional<Date> ReadDate(std::string_view record, const FieldDef& field);
std::optional<bool> ReadLogical(std::string_view record, const FieldDef& field);
Value ReadValue(std::string_view record, const FieldDef& field);

// A text is cut to the field's width. A number that does not fit, or a value of another type than
// the field's, is an Error and leaves the record as it was.
void WriteValue(std::string& record, const FieldDef& field, const Value& value);

// Rounded to `decimals` places, without padding; empty for what is not a finite number.
std::string FormatFixed(double number, int decimals);

}  // namespace vantorel::engine
