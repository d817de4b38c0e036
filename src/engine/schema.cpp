/*
 * Finds the fields of a fixed-width record and turns their bytes into values and back. A Schema
 * gives each field its offset, and the Read functions work on the bytes found there. ReadValue()
 * and WriteValue() choose the conversion by the field's type. WriteValue() checks and formats a
 * value before Store() touches the record, which is how a refused value leaves it unchanged.
 */
#include "engine/schema.h"

#include <array>
#include <charconv>
#include <cmath>

#include "base/error.h"
#include "base/text.h"

namespace vantorel::engine {
namespace {

template <typename T>
Value ValueOf(const std::optional<T>& value) {
  return value ? Value(*value) : Value();
}

// Blanks the whole field first, so that nothing of a longer old value stays. Indent and text
// together must fit in the width; only numbers have an indent, and with it they fill the field
// exactly.
void Store(std::string& record, const FieldDef& field, size_t indent, std::string_view text) {
  const auto slot = record.begin() + static_cast<ptrdiff_t>(field.offset);
  std::fill_n(slot, field.width, ' ');
  std::ranges::copy(text.substr(0, field.width), slot + static_cast<ptrdiff_t>(indent));
}

template <typename T>
const T& Expect(const Value& value, const FieldDef& field) {
  if (const T* held = std::get_if<T>(&value)) return *held;
  throw Error("Field " + cp1253::ToUtf8(field.name) + " cannot hold a value of this kind.");
}

}  // namespace

// Offsets start at 1, after the deletion mark: widths of 10 and 8 give offsets 1 and 11 and a
// record of 19 bytes.
Schema::Schema(std::vector<FieldDef> fields) : fields_(std::move(fields)) {
  for (FieldDef& field : fields_) {
    field.offset = record_size_;
    record_size_ += field.width;
  }
}

// The first match wins. The pointer leads into this schema and lasts no longer than its fields.
const FieldDef* Schema::Find(std::string_view name) const {
  for (const FieldDef& field : fields_) {
    if (SameText(field.name, name)) return &field;
  }
  return nullptr;
}

const FieldDef& Schema::At(std::string_view name) const {
  if (const FieldDef* field = Find(name)) return *field;
  throw Error("Field '" + cp1253::ToUtf8(name) + "' not found");
}

std::string Schema::BlankRecord() const {
  // The first byte is a space as well, so the record counts as not deleted.
  std::string record(record_size_, ' ');
  return record;
}

bool IsBlank(std::string_view record, const FieldDef& field) {
  if (field.type == FieldType::Logical) return !ReadLogical(record, field);
  return ReadText(record, field).empty();
}

std::string_view ReadText(std::string_view record, const FieldDef& field) {
  return field.type == FieldType::Unknown ? std::string_view() : TrimRight(BytesOf(record, field));
}

std::optional<double> ReadNumber(std::string_view record, const FieldDef& field) {
  std::string_view text = Trim(BytesOf(record, field));
  if (text.starts_with('+')) text.remove_prefix(1);
  const char* const end = text.data() + text.size();
  // The short way for whole numbers: 18 characters cannot overflow an int64_t. Empty text gets
  // here too, since from_chars stops at once at its end. "12.50" stops at the point and is read
  // below as a double.
  if (int64_t whole = 0; text.size() < 19 && std::from_chars(text.data(), end, whole).ptr == end) {
    return text.empty() ? std::optional<double>() : static_cast<double>(whole);
  }
  double number = 0;
  const auto [stop, failure] = std::from_chars(text.data(), end, number);
  // from_chars also accepts "inf" and "nan", which must read as empty.
  if (failure != std::errc() || stop != end || !std::isfinite(number)) return {};
  return number;
}

std::optional<Date> ReadDate(std::string_view record, const FieldDef& field) {
  return Date::FromDigits(BytesOf(record, field));
}

std::optional<bool> ReadLogical(std::string_view record, const FieldDef& field) {
  // Looks at the first byte alone, whatever the field's width, so the record must reach that far.
  const char letter = cp1253::Upper(record[field.offset]);
  if (letter == 'T' || letter == 'Y') return true;
  if (letter == 'F' || letter == 'N') return false;
  return {};
}

Value ReadValue(std::string_view record, const FieldDef& field) {
  switch (field.type) {
    case FieldType::Text:
      return IsBlank(record, field) ? Value() : Value(std::string(ReadText(record, field)));
    case FieldType::Number:
      return ValueOf(ReadNumber(record, field));
    case FieldType::Date:
      return ValueOf(ReadDate(record, field));
    case FieldType::Logical:
      return ValueOf(ReadLogical(record, field));
    case FieldType::Unknown:
      break;
  }
  return {};
}

void WriteValue(std::string& record, const FieldDef& field, const Value& value) {
  if (std::holds_alternative<std::monostate>(value)) return Store(record, field, 0, "");
  switch (field.type) {
    case FieldType::Text:
      return Store(record, field, 0, Expect<std::string>(value, field));
    case FieldType::Number: {
      const std::string digits = FormatFixed(Expect<double>(value, field), field.decimals);
      if (digits.empty() || digits.size() > field.width) {
        throw Error("The number is too large for field " + cp1253::ToUtf8(field.name) + ".");
      }
      // Numbers stand at the right: "12.50" in a width of 8 gets an indent of 3.
      return Store(record, field, field.width - digits.size(), digits);
    }
    case FieldType::Date: {
      const std::string digits = Expect<Date>(value, field).Digits();
      // Reads the digits back, so that no date is stored that ReadDate() would not return.
      if (!Date::FromDigits(digits)) throw Error("A date must lie in the years 1 to 9999.");
      return Store(record, field, 0, digits);
    }
    case FieldType::Logical:
      return Store(record, field, 0, Expect<bool>(value, field) ? "T" : "F");
    case FieldType::Unknown:
      // The empty value was stored above, so this always throws.
      Expect<std::monostate>(value, field);
  }
}

std::string FormatFixed(double number, int decimals) {
  if (!std::isfinite(number)) return {};
  // llround takes halves away from zero, so 2.5 becomes "3", and -0.2 becomes "0" without a sign.
  // Below 1e15 its result cannot overflow.
  if (decimals == 0 && std::abs(number) < 1e15) return std::to_string(std::llround(number));
  std::array<char, 64> buffer{};
  const auto [end, failure] =
      std::to_chars(buffer.begin(), buffer.end(), number, std::chars_format::fixed, decimals);
  // A number such as 1e100 needs more than 64 characters. It ends as an empty string, which
  // WriteValue() reports as too large.
  return failure == std::errc() ? std::string(buffer.begin(), end) : std::string();
}

}  // namespace vantorel::engine
