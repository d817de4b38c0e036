/*
 * Converts between the engine's stored values and what the user reads or types. AsFloat, AsBoolean
 * and AsDate fall back to 0, false or a null date on a text they cannot read; For, which prepares
 * a value for a field, parses a text as typed input and may throw.
 */
#include "dataset/datum.h"

#include <cmath>

#include "base/text.h"
#include "dataset/formats.h"
#include "dataset/text.h"

namespace vantorel {

Datum::Datum(const QString& text) {
  if (!text.isEmpty()) value_ = ToStored(text);
}

Datum::Datum(QDate date) {
  if (date.isValid())
    value_ = Date{static_cast<int32_t>(std::clamp<qint64>(date.toJulianDay(), 0, 1 << 24))};
}

Datum Datum::FromEngine(engine::Value value) {
  Datum datum;
  datum.value_ = std::move(value);
  return datum;
}

QString Datum::AsString() const {
  if (const auto* text = std::get_if<std::string>(&value_)) return FromStored(*text);
  if (const auto* number = std::get_if<double>(&value_)) return FormatNumber(*number);
  if (const auto* truth = std::get_if<bool>(&value_)) return *truth ? "True" : "False";
  return IsNull() ? QString() : FormatDate(AsDate());
}

int Datum::AsInteger() const {
  // Clamped while still a double, since casting a number outside int's range is undefined. 2.5
  // gives 3, and 1e12 gives 2147483647.
  return static_cast<int>(std::clamp<double>(std::round(AsFloat()), INT32_MIN, INT32_MAX));
}

double Datum::AsFloat() const {
  if (const auto* number = std::get_if<double>(&value_)) return *number;
  if (const auto* text = std::get_if<std::string>(&value_)) {
    return engine::ReadNumber(*text, {.width = text->size()}).value_or(0);
  }
  return AsBoolean() ? 1 : 0;
}

bool Datum::AsBoolean() const {
  const auto* truth = std::get_if<bool>(&value_);
  return truth != nullptr && *truth;
}

QDate Datum::AsDate() const {
  const auto* date = std::get_if<Date>(&value_);
  return date != nullptr ? QDate::fromJulianDay(date->julian_day) : QDate();
}

engine::Value Datum::For(FieldType type) const {
  const auto* text = std::get_if<std::string>(&value_);
  if (type == FieldType::Text) return text != nullptr ? value_ : Datum(AsString()).value_;
  if (text == nullptr) return value_;
  // Only a text is converted for the other types, and a blank one becomes null.
  if (Trim(*text).empty()) return {};
  if (type == FieldType::Number) return ParseNumber(AsString());
  if (type == FieldType::Date) return Datum(ParseDate(AsString())).value_;
  // The first letter decides: ' yes' and 'True' give true, another start gives false.
  const char letter = cp1253::Upper(Trim(*text).front());
  return letter == 'T' || letter == 'Y';
}

}  // namespace vantorel
