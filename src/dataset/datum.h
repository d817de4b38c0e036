#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <vector>

#include "engine/schema.h"

namespace vantorel {

using RecordId = int32_t;
using engine::FieldType;

// The value of a field, or one meant for a field. An empty text and a null date are null.
class Datum {
 public:
  Datum() = default;
  Datum(int number) : value_(static_cast<double>(number)) {}
  Datum(double number) : value_(number) {}
  Datum(bool truth) : value_(truth) {}
  Datum(const char* text) : Datum(QString(text)) {}
  Datum(const QString& text);  // throws on a character that the code page lacks
  Datum(QDate date);

  static Datum FromEngine(engine::Value value);
  const engine::Value& ToEngine() const { return value_; }

  // Null reads as the empty text, 0, false and a null date. A text of digits reads as their number.
  bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
  QString AsString() const;  // as the user reads it
  int AsInteger() const;
  double AsFloat() const;
  bool AsBoolean() const;
  QDate AsDate() const;

  // As a field of this type holds it. A text is read as the user would type it, and may be refused.
  engine::Value For(FieldType type) const;

  bool operator==(const Datum&) const = default;

 private:
  engine::Value value_;
};

// Values for the leading key fields of a tag, each of its field's type.
using Key = std::vector<Datum>;

}  // namespace vantorel
