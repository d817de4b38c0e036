/*
 * Reads text, dBASE and Paradox files through one interface that hands out a record at a time as
 * engine values, and lists the fields of such a file. The format's kind picks the reader, and
 * whatever is not a table is read as text. AsFound belongs before both of the other calls, because
 * they go by its utf8 flag to convert text and field names. A text record is converted to the code
 * page first and split afterwards. Listing the fields opens the file on its own, so it uses up no
 * record of an input that is already open.
 */
#include "output/exchange/outside_input.h"

#include "base/error.h"
#include "dataset/formats.h"
#include "dataset/text.h"
#include "engine/paradox/reader.h"
#include "engine/record_stream.h"
#include "output/exchange/text_conversion.h"
#include "output/exchange/text_records.h"

namespace vantorel::exchange {
namespace {

namespace paradox = engine::paradox;

class TextInput : public OutsideInput {
 public:
  TextInput(const Path& file, const FileFormat& format) : format_(format), reader_(file, format) {
    // The titles are passed over here, so that the first Next() gives a record of data.
    if (format.titles) reader_.SkipTitles();
  }

  std::optional<OutsideRecord> Next() override {
    std::optional<std::string_view> record = reader_.Next();
    if (!record) return {};
    // Declared outside the block below because the record goes on viewing this text until it is
    // split.
    StoredText stored;
    if (format_.utf8) {
      stored = Utf8ToWin(*record);
      record = stored.text;
      // Counts a record once, however many of its characters were lost.
      lossy_ += stored.lost ? 1 : 0;
    }
    // Measured after the conversion, so a UTF-8 record is judged by its characters in the code
    // page and not by its longer UTF-8 bytes. A record of exactly the limit still passes.
    if (record->size() > kLongestRecord) {
      throw Error("The record is longer than " + std::to_string(kLongestRecord) + " characters.");
    }
    std::vector<std::string> texts = SplitRecord(*record, format_);
    return OutsideRecord(std::move_iterator(texts.begin()), std::move_iterator(texts.end()));
  }

  int LossyRecords() const override { return lossy_; }

 private:
  FileFormat format_;
  TextRecordReader reader_;
  int lossy_ = 0;
};

// Like other programs, it reads a table that has been cut short up to the cut, and only then
// reports the damage, as the Paradox reader does with the records that a table lacks.
class DBaseInput : public OutsideInput {
 public:
  explicit DBaseInput(const Path& file) : reader_(file, engine::CutTable::ReadToTheCut) {}

  std::optional<OutsideRecord> Next() override {
    const std::optional<std::string> record = reader_.Next();
    if (!record) return {};
    OutsideRecord values;
    // The values follow the order of the header's fields, which is also the order in which
    // ReadOutsideFields lists them.
    for (const engine::FieldDef& field : reader_.Header().Fields().Fields()) {
      values.push_back(ReadValue(*record, field));
    }
    return values;
  }

 private:
  engine::RecordReader reader_;
};

// The four numeric types, counters included, count as one kind. A type that is not listed becomes
// Other.
ValueKind KindOf(paradox::Type type) {
  switch (type) {
    case paradox::Type::Alpha:
      return ValueKind::Text;
    case paradox::Type::Short:
    case paradox::Type::Long:
    case paradox::Type::AutoIncrement:
    case paradox::Type::Number:
      return ValueKind::Number;
    case paradox::Type::Date:
      return ValueKind::Date;
    case paradox::Type::Logical:
      return ValueKind::Logical;
    case paradox::Type::Time:
      return ValueKind::Time;
    case paradox::Type::Timestamp:
      return ValueKind::DateTime;
    default:
      return ValueKind::Other;
  }
}

// Splits a count of milliseconds into whole days and the time of day. With a date, 90'061'000 is 1
// day and 3'661'000 ms, so the text has the day after day zero and the time 01:01:01. Without a
// date the whole days are dropped.
engine::Value MomentText(double milliseconds, bool with_date) {
  constexpr qint64 kDay = 86'400'000, kEndOfCalendar = 3'652'060 * kDay;
  // A negative count, or one at the bound or beyond it, gives an empty value instead of a text.
  // Below the bound, the remainder of a day fits the int that QTime takes.
  if (milliseconds < 0 || milliseconds >= kEndOfCalendar) return {};
  const auto whole = static_cast<qint64>(milliseconds);
  QString text = FormatLongTime(QTime::fromMSecsSinceStartOfDay(static_cast<int>(whole % kDay)));
  if (with_date) {
    text =
        FormatDate(QDate::fromJulianDay(paradox::kJulianDayOfDayZero + whole / kDay)) + ' ' + text;
  }
  // Trims the text and leaves single spaces inside it, whatever padding the formats add.
  return ToStored(text.simplified());
}

class ParadoxInput : public OutsideInput {
 public:
  explicit ParadoxInput(const Path& file) : reader_(file) {}

  std::optional<OutsideRecord> Next() override {
    std::optional<OutsideRecord> values = reader_.Next();
    // Testing the record in the condition lets the end of the file pass straight through to the
    // caller.
    for (size_t i = 0; values && i < values->size(); ++i) {
      const ValueKind kind = KindOf(reader_.Fields()[i].type);
      // Only a value that holds a number is turned into text, so an empty time or date-time stays
      // as the reader gave it.
      const auto* number = std::get_if<double>(&(*values)[i]);
      if (number != nullptr && (kind == ValueKind::Time || kind == ValueKind::DateTime)) {
        (*values)[i] = MomentText(*number, kind == ValueKind::DateTime);
      }
    }
    return values;
  }

 private:
  paradox::Reader reader_;
};

}  // namespace

ValueKind KindOf(engine::FieldType type) {
  switch (type) {
    case engine::FieldType::Text:
      return ValueKind::Text;
    case engine::FieldType::Number:
      return ValueKind::Number;
    case engine::FieldType::Date:
      return ValueKind::Date;
    case engine::FieldType::Logical:
      return ValueKind::Logical;
    default:
      return ValueKind::Other;
  }
}

FileFormat AsFound(const Path& file, FileFormat format) {
  // A table is never UTF-8 here, and the order of the test spares it the look into its contents.
  format.utf8 = !format.IsTable() && IsUtf8Text(file);
  // UTF-8 wins over the user's choice of DOS text, or the names would be converted twice.
  format.dos = format.dos && !format.utf8;
  return format;
}

std::unique_ptr<OutsideInput> OpenInput(const Path& file, const FileFormat& format) {
  if (format.kind == FileKind::DBase) return std::make_unique<DBaseInput>(file);
  if (format.kind == FileKind::Paradox) return std::make_unique<ParadoxInput>(file);
  return std::make_unique<TextInput>(file, format);
}

std::vector<OutsideField> ReadOutsideFields(const Path& file, const FileFormat& format) {
  std::vector<OutsideField> fields;
  const auto add = [&](const std::string& name, ValueKind kind, size_t size) {
    fields.push_back({FromStored(format.dos ? DosToWin(name) : name), kind,
                      kind == ValueKind::Text ? static_cast<int>(size) : 0});
  };
  if (format.kind == FileKind::DBase) {
    const engine::RecordReader table(file, engine::CutTable::ReadToTheCut);
    for (const engine::FieldDef& field : table.Header().Fields().Fields()) {
      add(field.name, KindOf(field.type), field.width);
    }
  } else if (format.kind == FileKind::Paradox) {
    const paradox::Reader table(file);
    for (const paradox::Field& field : table.Fields())
      add(field.name, KindOf(field.type), field.size);
  } else if (format.kind != FileKind::FixedLength) {
    TextRecordReader reader(file, format);
    // An empty file gives an empty line here, and in the end no fields.
    std::string line(reader.Next().value_or(""));
    if (format.utf8) line = Utf8ToWin(line).text;
    // A first line that is too long is cut, where TextInput would throw, so the fields can still
    // be listed.
    line.resize(std::min(line.size(), kLongestRecord));
    std::vector<std::string> names = SplitRecord(line, format);
    // Without titles the line is a record, whose last value may just be empty.
    if (names.back().empty() && (format.titles || line.empty())) names.pop_back();
    for (const std::string& name : names) {
      // The number comes from the fields added so far: the first is FIELD #1, the next FIELD #2.
      // Text columns have no size of their own.
      add(format.titles ? name : "FIELD #" + std::to_string(fields.size() + 1), ValueKind::Text, 0);
    }
  }
  return fields;
}

}  // namespace vantorel::exchange
