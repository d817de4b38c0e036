/*
 * Writes records of our values to a text, dBASE or Paradox file, whichever the format names. Each
 * output turns the field names and texts into the DOS character set when the format asks for it,
 * and leaves numbers and dates of a table as engine values. Records go in through Add, and the
 * target changes only with Commit, so an output that is dropped before that leaves the target as
 * it was.
 */
#include "output/exchange/outside_output.h"

#include "dataset/text.h"
#include "engine/paradox/writer.h"
#include "engine/record_stream.h"
#include "output/exchange/text_conversion.h"
#include "output/exchange/text_records.h"

namespace vantorel::exchange {
namespace {

namespace paradox = engine::paradox;
using FieldDefs = std::vector<engine::FieldDef>;

std::string InCharacterSet(const std::string& text, bool dos) {
  return dos ? WinToDos(text) : text;
}

// Only a text depends on the character set; a value of another type passes unchanged.
engine::Value InCharacterSet(const Datum& value, bool dos) {
  const auto* text = std::get_if<std::string>(&value.ToEngine());
  return text != nullptr ? InCharacterSet(*text, dos) : value.ToEngine();
}

class TextOutput : public OutsideOutput {
 public:
  TextOutput(const Path& file, const FileFormat& format, const FieldDefs& fields)
      : format_(format), replacement_(file) {
    if (!format.titles) return;
    std::vector<std::string> titles;
    for (const engine::FieldDef& field : fields)
      titles.push_back(InCharacterSet(field.name, format.dos));
    // The titles wait in the buffer ahead of the records, so even an export without records writes
    // them on Commit.
    buffer_ = JoinTitles(titles, format);
  }

  void Add(const std::vector<Datum>& values) override {
    constexpr size_t kBufferSize = 1 << 16;
    std::vector<std::string> texts;
    texts.reserve(values.size());
    for (const Datum& value : values) {
      texts.push_back(InCharacterSet(ToStored(value.AsString()), format_.dos));
    }
    buffer_ += JoinRecord(texts, format_);
    // The size is tested after a record is added, so the buffer may pass 65'536 bytes by part of a
    // record, and a record is never split between two appends.
    if (buffer_.size() < kBufferSize) return;
    replacement_.Append(buffer_);
    buffer_.clear();
  }

  void Commit() override {
    // What is left in the buffer has to go out first, or the last records would be missing from
    // the file.
    replacement_.Append(buffer_);
    replacement_.Commit();
  }

 private:
  FileFormat format_;
  Replacement replacement_;
  std::string buffer_;
};

class DBaseOutput : public OutsideOutput {
 public:
  DBaseOutput(const Path& file, bool dos, const FieldDefs& fields)
      : dos_(dos), schema_(fields), writer_(file, Header()) {}

  void Add(const std::vector<Datum>& values) override {
    // Values pair with the schema's fields by position. Starting from a blank record leaves the
    // fields beyond the last value blank.
    std::string record = schema_.BlankRecord();
    for (size_t i = 0; i < values.size(); ++i) {
      WriteValue(record, schema_.Fields().at(i), InCharacterSet(values[i], dos_));
    }
    writer_.Add(record);
  }

  void Commit() override { writer_.Commit(); }

 private:
  engine::TableHeader Header() const {
    constexpr uint8_t kDosGreekDriver = 0x6A;
    engine::TableHeader header(schema_);
    // Marks the table as DOS text, in step with the conversion of the values in Add. Otherwise the
    // header keeps the driver it was made with.
    if (dos_) header.SetLanguageDriver(kDosGreekDriver);
    return header;
  }

  // Both this and the schema must stay declared before the writer: members are initialized in this
  // order, and Header() reads the two while the writer is being built.
  bool dos_;
  engine::Schema schema_;
  engine::RecordWriter writer_;
};

// A number without decimals and at most 10 wide becomes a Long. One of width 11, or with decimals,
// becomes a Number. Types other than number, date and logical are written as Alpha.
paradox::Type ParadoxTypeOf(const engine::FieldDef& field) {
  constexpr size_t kIdWidth = 10;
  if (field.type == FieldType::Date) return paradox::Type::Date;
  if (field.type == FieldType::Logical) return paradox::Type::Logical;
  if (field.type != FieldType::Number) return paradox::Type::Alpha;
  return field.decimals == 0 && field.width <= kIdWidth ? paradox::Type::Long
                                                        : paradox::Type::Number;
}

class ParadoxOutput : public OutsideOutput {
 public:
  // The code page given to the writer, 737 for DOS Greek or 1253 for Windows Greek, must agree
  // with what InCharacterSet does to the texts. Translate reads dos_, so that member has to be
  // initialized before the writer.
  ParadoxOutput(const Path& file, bool dos, const FieldDefs& fields)
      : dos_(dos), writer_(file, Translate(fields), dos ? 737 : 1253) {}

  void Add(const std::vector<Datum>& values) override {
    std::vector<engine::Value> record;
    record.reserve(values.size());
    for (const Datum& value : values) record.push_back(InCharacterSet(value, dos_));
    writer_.Add(record);
  }

  void Commit() override { writer_.Commit(); }

 private:
  std::vector<paradox::Field> Translate(const FieldDefs& fields) const {
    std::vector<paradox::Field> translated;
    for (const engine::FieldDef& field : fields) {
      translated.push_back({InCharacterSet(field.name, dos_), ParadoxTypeOf(field), field.width});
    }
    return translated;
  }

  bool dos_;
  paradox::Writer writer_;
};

}  // namespace

std::unique_ptr<OutsideOutput> CreateOutput(const Path& file, const FileFormat& format,
                                            const FieldDefs& fields) {
  if (format.kind == FileKind::DBase)
    return std::make_unique<DBaseOutput>(file, format.dos, fields);
  if (format.kind == FileKind::Paradox) {
    return std::make_unique<ParadoxOutput>(file, format.dos, fields);
  }
  // Both delimited and fixed-length text end up here, since only the tables have outputs of their
  // own.
  return std::make_unique<TextOutput>(file, format, fields);
}

}  // namespace vantorel::exchange
