/*
 * Turns one outside value into a value that fits a given field. Text fields go through TextFor(),
 * which cuts, converts and upper-cases. For the other types the source decides: text from a text
 * file must be readable or the record fails with a message, while unreadable text from a table
 * leaves the field blank.
 */
#include "output/exchange/import_values.h"

#include "base/text.h"
#include "dataset/formats.h"
#include "dataset/text.h"
#include "output/exchange/text_conversion.h"

namespace vantorel::exchange {
namespace {

// Nothing when the field holds integers and the text is none.
std::optional<double> NumberFor(const Field& field, const QString& text) {
  // A field without decimals takes whole numbers only, so "12" is read and "12.5" gives nothing.
  // With decimals, a failed strict reading is followed by a lenient one.
  if (field.Decimals() == 0) {
    bool read = false;
    const int number = text.toInt(&read);
    return read ? std::optional<double>(number) : std::nullopt;
  }
  try {
    return ParseNumber(text);
  } catch (const Error&) {
    return StrToFloatLenient(text, 0);
  }
}

// For a table's text that goes into a field of another type.
Datum AssignFields(const Field& field, const QString& text) {
  if (field.Type() == FieldType::Number) {
    const std::optional<double> number = NumberFor(field, text);
    return number ? Datum(*number) : Datum();
  }
  try {
    return Datum::FromEngine(Datum(text).For(field.Type()));
  } catch (const Error&) {
    return {};
  }
}

}  // namespace

// The order of the arguments matters. A text field accepts numbers and dates, but not logical
// values; a date field accepts text, but not numbers.
bool AreCompatible(ValueKind program_field, ValueKind outside_field) {
  if (program_field == outside_field) return true;
  if (program_field == ValueKind::Text) {
    return outside_field != ValueKind::Logical && outside_field != ValueKind::Other;
  }
  return outside_field == ValueKind::Text &&
         (program_field == ValueKind::Number || program_field == ValueKind::Date);
}

Datum ValueConverter::For(const Field& field, const engine::Value& value) {
  const auto* text = std::get_if<std::string>(&value);
  if (field.Type() == FieldType::Text) {
    if (text != nullptr) return TextFor(field, *text);
    // A logical value has no text form here and leaves the field blank.
    if (std::holds_alternative<bool>(value)) return {};
    // Numbers and dates are written out as text first and then get the same treatment as text.
    return TextFor(field, ToStored(Datum::FromEngine(value).AsString()));
  }
  const QString typed = text != nullptr ? FromStored(*text).trimmed() : QString();
  if (!format_.IsTable()) return AssignFieldFromString(field, typed);
  // A typed value from a table needs no parsing and is passed on as it is.
  return text != nullptr ? AssignFields(field, typed) : Datum::FromEngine(value);
}

Datum ValueConverter::TextFor(const Field& field, std::string_view text) {
  // Cut first, then trimmed, so that no blanks are left at the cut. With size 5, "AB   CD" becomes
  // "AB   " and then "AB". Text of blanks alone gives a null value.
  text = TrimRight(text.substr(0, field.Size()));
  if (text.empty()) return {};
  // The DOS text is converted before the upper-casing, which works on code page 1253.
  std::string stored = format_.dos ? cp1253::Upper(DosToWin(text)) : cp1253::Upper(text);
  if (context_.User.LanguageIndex == kGreekLanguage) {
    NormalisedText normalised = NormaliseGreekWords(stored);
    // Gathers over all fields of a record. RecordImporter lowers it before each one and reads it
    // when stamping the row.
    AmbiguousWordSeen = AmbiguousWordSeen || normalised.AmbiguousWordSeen;
    stored = std::move(normalised.text);
  }
  return Datum::FromEngine(std::move(stored));
}

Datum ValueConverter::AssignFieldFromString(const Field& field, const QString& text) const {
  if (field.Type() == FieldType::Number) {
    if (const std::optional<double> number = NumberFor(field, text)) return *number;
    // Throws, so the code below is reached only for fields that are not numbers.
    Reject(Msg::BadNumber, text);
  }
  if (field.Type() == FieldType::Date) {
    if (const QDate date = GetDateFormat(text); date.isValid()) return date;
    Reject(Msg::BadDate, text);
  }
  return text;
}

QDate ValueConverter::GetDateFormat(const QString& text) const {
  const QStringList parts = text.split(FromStored({&format_.date_separator, 1}));
  if (parts.size() != 3) return {};
  const DateOrder order = format_.date_order;
  // With MDY, "03/04/99" gives day 4, month 3 and year 1999. A day or month that is no number
  // becomes 0, which makes the date invalid.
  const int day = parts[order == DateOrder::DMY ? 0 : order == DateOrder::MDY ? 1 : 2].toInt();
  const int month = parts[order == DateOrder::MDY ? 0 : 1].toInt();
  const QString year_text = parts[order == DateOrder::YMD ? 0 : 2].trimmed();
  bool read = false;
  // Two digits or fewer get a century: "49" becomes 2049 and "50" becomes 1950. The length of the
  // text decides, so "0049" stays 49.
  int year = year_text.toInt(&read);
  if (!read || year < 0 || year > 9999) return {};
  // As when a date is typed: nobody means the first century.
  if (year_text.size() <= 2) year += year < 50 ? 2000 : 1900;
  // QDate is invalid for an impossible day such as 31 April, and the caller then rejects the text.
  return {year, month, day};
}

void ValueConverter::Reject(Msg complaint, const QString& text) const {
  throw Error(context_.GetLangMessage(complaint).arg(text).toStdString());
}

}  // namespace vantorel::exchange
