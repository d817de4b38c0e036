/*
 * Makes repeatable sample records and works out, from the records alone, which of them a tag holds
 * and in what order, so that tests can hold the engine's indexes against it. Order collects the
 * numbers a tag's condition accepts, reads their key values and sorts them with Compare, which
 * first turns empty values into what the key stores. The remaining helpers create a table,
 * overwrite a record through the engine, change bytes behind its back, or read everything back in
 * a fresh session.
 */
#include "engine/sample_table.h"

#include <numeric>

#include "base/code_page.h"

namespace vantorel::test {
namespace {

// What a key makes of a value: empty numbers count as 0, and empty dates come last.
Value AsKey(const Value& value, const std::string& field) {
  // A variant orders by the type it holds before it looks at the value, so an empty value must
  // become one of the field's own type. With the largest date in its place, an empty DUE comes
  // last, or first in a descending tag.
  const bool empty = std::holds_alternative<std::monostate>(value);
  if (field == "NAME") return empty ? "" : cp1253::Upper(std::get<std::string>(value));
  if (field == "DUE") return empty ? Date{INT32_MAX} : value;
  return empty ? 0.0 : value;
}

}  // namespace

const Schema& SampleFields() {
  static const Schema kFields({{"ID", FieldType::Number, 10},
                               {"NAME", FieldType::Text, 90},
                               {"KIND", FieldType::Number, 3},
                               {"AMOUNT", FieldType::Number, 12, 2},
                               {"DUE", FieldType::Date, 8},
                               {"PAID", FieldType::Logical, 1},
                               {"NOTE", FieldType::Text, 254},
                               {"MORE", FieldType::Text, 254}});
  return kFields;
}

std::string SampleRecord(int id) {
  static const std::string kNames[] = {"", "Acme", "ACME", "Borg", cp1253::FromUtf8("Ωμέγα")};
  // The id is the seed, so the same id gives the same record wherever it is made. An extra draw in
  // between would change the fields that follow.
  std::mt19937 random(id);
  const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
  std::string record = SampleFields().BlankRecord();
  const auto set = [&](std::string_view field, const Value& value) {
    WriteValue(record, SampleFields().At(field), value);
  };
  set("ID", static_cast<double>(id));
  // Acme and ACME become one key under UPPER, and half of the names get a number from 0 to 499.
  std::string name = kNames[below(5)];
  if (below(2) == 0) name += std::to_string(below(500));
  set("NAME", name);
  set("KIND", static_cast<double>(below(4)));
  // The scale runs from 0.01 to 1000, so amounts lie between -100000 and 100000. One time in eight
  // the field stays blank.
  const double scale = std::pow(10, below(6) - 2);
  if (below(8) != 0) set("AMOUNT", (below(201) - 100) * scale + 0.0);
  if (below(8) != 0) set("DUE", Date{2450000 + below(40) * 300});
  set("PAID", below(2) == 0);
  for (const char* field : {"NOTE", "MORE"}) set(field, std::string(254, 'a' + id % 26));
  return record;
}

Records SampleRecords(int count) {
  Records records;
  for (int id = 1; id <= count; ++id) records.push_back(SampleRecord(id));
  return records;
}

std::string Deleted(std::string record) {
  MarkDeleted(record, true);
  return record;
}

KeyValues SampleTag::ValuesOf(std::string_view record) const {
  KeyValues values;
  for (const auto& field : key_fields)
    values.push_back(ReadValue(record, SampleFields().At(field)));
  return values;
}

int SampleTag::Compare(const KeyValues& a, const KeyValues& b, size_t count) const {
  for (size_t i = 0; i < count; ++i) {
    const Value x = AsKey(a[i], key_fields[i]), y = AsKey(b[i], key_fields[i]);
    // A descending tag turns the whole key round, not just its first field. For 3 and 5 the result
    // is -1 in an ascending tag and 1 in a descending one.
    if (x != y) return (x < y) != definition.descending ? -1 : 1;
  }
  return 0;
}

Numbers SampleTag::Order(const Records& records) const {
  Numbers numbers;
  // The unused first entry makes keys[n] belong to record n. The size before the push is therefore
  // the number of the record at hand: 1 for the first.
  std::vector<KeyValues> keys(1);
  for (const std::string& record : records) {
    if (holds(record)) numbers.push_back(keys.size());
    keys.push_back(ValuesOf(record));
  }
  // Records with equal keys must stay in the order of their numbers, hence the stable sort.
  std::ranges::stable_sort(numbers, [&](RecordNumber a, RecordNumber b) {
    return Compare(keys[a], keys[b], key_fields.size()) < 0;
  });
  return numbers;
}

const std::vector<SampleTag>& SampleTags() {
  // Repeats in C++ the condition that the OPEN tag states as text; the two must be changed
  // together.
  const auto is_open = [](std::string_view record) {
    return ReadNumber(record, SampleFields().At("KIND")) > 0 && !IsDeleted(record);
  };
  static const std::vector<SampleTag> kTags{
      {{"ID", "ID"}, {"ID"}},
      {{"NAME", "UPPER(NAME)"}, {"NAME"}},
      {{"KIND_DOWN", "STR(KIND,3)+UPPER(NAME)", "", true}, {"KIND", "NAME"}},
      {{"AMOUNT", "AMOUNT"}, {"AMOUNT"}},
      {{"LARGEST", "AMOUNT", "", true}, {"AMOUNT"}},
      {{"DUE", "DUE"}, {"DUE"}},
      {{"LATEST", "DUE", "", true}, {"DUE"}},
      {{"OPEN", "UPPER(NAME)+STR(ID)", "KIND>0.AND..NOT.DELETED()"}, {"NAME", "ID"}, is_open},
      {{"DELETED", "UPPER(NAME)", "DELETED()"}, {"NAME"}, IsDeleted}};
  return kTags;
}

std::vector<TagDef> SampleTagDefinitions() {
  std::vector<TagDef> definitions;
  for (const SampleTag& tag : SampleTags()) definitions.push_back(tag.definition);
  return definitions;
}

void Overwrite(TableFile& table, RecordNumber number, const std::string& record) {
  // The lock lasts until the update is done. It needs a table owned by a shared pointer, as those
  // from Session::Open are.
  const RecordLock lock(table.shared_from_this(), number, table.Generation(), Patience(0));
  table.Update(number, table.Generation(), [&](std::string& stored) { stored = record; });
}

Numbers NumbersOf(const std::vector<Row>& rows) {
  Numbers numbers;
  for (const Row& row : rows) numbers.push_back(row.place.record);
  return numbers;
}

void Patch(const Path& file, uint64_t offset, std::string_view bytes) {
  // Bypasses the engine, so neither the tags nor the header hear of the change.
  File(file, File::Mode::Update).Write(offset, bytes);
}

void SampleTableTest::Create(const Records& records) const {
  Session session;
  CreateTable(session, path, SampleFields(), SampleTagDefinitions(), records);
}

Records SampleTableTest::Stored(const Path& table) {
  // A session of its own sees what is in the files, not what anna or boris may still have in hand.
  // Without a tag the records come in the order of their numbers.
  Session session;
  const View view{.table = session.Open(table), .show_deleted = true};
  Records records;
  for (Row& row : view.Read({}, Direction::Forward, SIZE_MAX)) records.push_back(row.bytes);
  CheckIntegrity(session, table);
  return records;
}

}  // namespace vantorel::test
