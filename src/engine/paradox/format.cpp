#include "engine/paradox/format.h"

#include <bit>
#include <cmath>

#include "base/bytes.h"
#include "base/error.h"
#include "base/text.h"

namespace vantorel::engine::paradox {
namespace {

constexpr int64_t kLastDay = 3'652'059;  // 31 December 9999

// Numbers are big-endian with the top bit flipped, so that they sort as bytes.
constexpr uint64_t TopBit(size_t size) { return uint64_t{1} << (8 * size - 1); }

uint64_t FromBigEndian(std::string_view bytes) {
  uint64_t bits = 0;
  for (const char byte : bytes) bits = bits << 8 | static_cast<uint8_t>(byte);
  return bits;
}

std::string ToBigEndian(uint64_t bits, size_t size) {
  std::string bytes(size, '\0');
  for (size_t at = size; at-- > 0; bits >>= 8) Put8(bytes, at, bits);
  return bytes;
}

int64_t DecodeInteger(std::string_view bytes) {
  return static_cast<int64_t>(FromBigEndian(bytes) - TopBit(bytes.size()));
}

std::string EncodeLong(int64_t number) {
  return ToBigEndian(static_cast<uint64_t>(number) + TopBit(4), 4);
}

Value DecodeNumber(std::string_view bytes) {
  const uint64_t bits = FromBigEndian(bytes);
  const auto number = std::bit_cast<double>((bits & TopBit(8)) != 0 ? bits ^ TopBit(8) : ~bits);
  return std::isfinite(number) ? Value(number) : Value();
}

std::string EncodeNumber(double number) {
  const auto bits = std::bit_cast<uint64_t>(number);
  return ToBigEndian(number < 0 ? ~bits : bits | TopBit(8), 8);
}

}  // namespace

std::optional<size_t> SizeOf(Type type) {
  switch (type) {
    case Type::Logical:
      return 1;
    case Type::Short:
      return 2;
    case Type::Date:
    case Type::Long:
    case Type::Time:
    case Type::AutoIncrement:
      return 4;
    case Type::Currency:
    case Type::Number:
    case Type::Timestamp:
      return 8;
    case Type::Bcd:
      return 17;
    default:
      return {};
  }
}

Value Decode(Type type, std::string_view bytes) {
  if (bytes.find_first_not_of('\0') == std::string_view::npos) return {};
  switch (type) {
    case Type::Alpha:
      return GetText(bytes, 0, bytes.size());
    case Type::Date: {
      const int64_t day = DecodeInteger(bytes);
      if (day < 1 || day > kLastDay) return {};
      return Date{static_cast<int32_t>(day + kJulianDayOfDayZero)};
    }
    case Type::Short:
    case Type::Long:
    case Type::Time:
    case Type::AutoIncrement:
      return static_cast<double>(DecodeInteger(bytes));
    case Type::Currency:
    case Type::Number:
    case Type::Timestamp:
      return DecodeNumber(bytes);
    case Type::Logical:
      return DecodeInteger(bytes) != 0;
    default:
      return {};
  }
}

std::string Encode(const Field& field, const Value& value) {
  std::string bytes(field.size, '\0');
  if (std::holds_alternative<std::monostate>(value)) return bytes;
  const auto* text = std::get_if<std::string>(&value);
  const auto* number = std::get_if<double>(&value);
  const auto* date = std::get_if<Date>(&value);
  const auto* truth = std::get_if<bool>(&value);
  if (field.type == Type::Alpha && text != nullptr && text->size() <= field.size) {
    PutText(bytes, 0, *text);
    return bytes;
  }
  if (field.type == Type::Long && number != nullptr && std::abs(*number) <= INT32_MAX) {
    return EncodeLong(std::llround(*number));
  }
  if (field.type == Type::Number && number != nullptr) return EncodeNumber(*number);
  if (field.type == Type::Date && date != nullptr) {
    return EncodeLong(date->julian_day - kJulianDayOfDayZero);
  }
  if (field.type == Type::Logical && truth != nullptr) return *truth ? "\x81" : "\x80";
  throw Error("Field " + cp1253::ToUtf8(field.name) + " cannot hold this value.");
}

}  // namespace vantorel::engine::paradox
