#pragma once

#include "core/app_context.h"
#include "output/exchange/outside_input.h"

namespace vantorel::exchange {

// Whether a field of a table may be paired with one of ours.
bool AreCompatible(ValueKind program_field, ValueKind outside_field);

// Turns the values of an outside file into those of our fields.
class ValueConverter {
 public:
  ValueConverter(AppContext& context, FileFormat format)
      : context_(context), format_(std::move(format)) {}

  // A text file's integer or date that cannot be read is an Error; a table's becomes null.
  Datum For(const Field& field, const engine::Value& value);

  bool AmbiguousWordSeen = false;

 private:
  Datum TextFor(const Field& field, std::string_view text);
  Datum AssignFieldFromString(const Field& field, const QString& text) const;
  QDate GetDateFormat(const QString& text) const;
  [[noreturn]] void Reject(Msg complaint, const QString& text) const;

  AppContext& context_;
  FileFormat format_;
};

}  // namespace vantorel::exchange
