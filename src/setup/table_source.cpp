/*
 * Parses the declarations of install/tables into TableSource values. ParseTables gives each file
 * its own Parser, to which ForEachStatement feeds the lines; Take passes each on by its keyword.
 * What precedes the first `table` line builds a model, and each `table` line starts from a copy of
 * it. The chosen columns, the latest tags and the latest row carry over from line to line, so the
 * order of lines matters.
 */
#include "setup/table_source.h"

#include <QByteArray>
#include <map>

#include "base/error.h"
#include "base/text.h"

namespace vantorel::setup {
namespace {

using engine::FieldDef;
using engine::FieldType;
using engine::TagDef;

const std::map<std::string, Place> kPlaces = {
    {"database", Place::Database}, {"lists", Place::Lists},     {"common", Place::Common},
    {"private", Place::Private},   {"program", Place::Program},
};

// The text completes a sentence that begins with "Expected"; file and line are put in front on the
// way out through ForEachStatement.
void Expect(bool holds, const std::string& what) {
  if (!holds) throw Error("Expected " + what + ".");
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words = Split(text, " ");
  // Several spaces in a row give empty pieces. Dropping them lets a file align its words in
  // columns.
  std::erase(words, "");
  return words;
}

std::pair<std::string_view, std::string_view> FirstWordAndRest(std::string_view text) {
  // A line of one word has no space; the minimum turns that into its length, so the rest is empty
  // and substr stays in range.
  const size_t end = std::min(text.find(' '), text.size());
  return {text.substr(0, end), Trim(text.substr(end))};
}

FieldDef ParseField(const std::vector<std::string>& words) {
  const auto is = [&](const char* type, size_t numbers) {
    // The count must match exactly, so that words[2] and words[3] are read just when they exist:
    // "PRICE N 8 2" has two numbers, while "DAY D" has none and a fixed width of 8.
    return words.size() == 2 + numbers && words[1] == type;
  };
  const auto width = [&] { return static_cast<size_t>(PositiveNumber(words[2])); };
  if (is("C", 1)) return {words[0], FieldType::Text, width()};
  if (is("N", 1)) return {words[0], FieldType::Number, width()};
  if (is("N", 2)) return {words[0], FieldType::Number, width(), PositiveNumber(words[3])};
  if (is("D", 0)) return {words[0], FieldType::Date, 8};
  if (is("L", 0)) return {words[0], FieldType::Logical, 1};
  throw Error("Expected a name, then C width, N width [decimals], D or L.");
}

engine::Value ParseValue(const FieldDef& field, std::string_view text) {
  if (field.type == FieldType::Logical) {
    Expect(text == "T" || text == "F", "T or F for " + field.name);
    return text == "T";
  }
  if (field.type == FieldType::Number) {
    bool is_number = false;
    const double number = QByteArray(text.data(), std::ssize(text)).toDouble(&is_number);
    // An empty text is no number either, so a numeric column cannot be passed over by leaving its
    // value empty.
    Expect(is_number, "a number for " + field.name);
    return number;
  }
  // Texts and dates both arrive here. The line is already in the code page, so the size counts one
  // byte per character, as the field's width does.
  Expect(text.size() <= field.width,
         "at most " + std::to_string(field.width) + " characters for " + field.name);
  return std::string(text);
}

void PutName(std::string& text, const std::string& table_name) {
  // With the table name DOC, "@_ID" becomes "DOC_ID". The search goes on behind the place just
  // filled and so finds further marks.
  for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + 1)) {
    text.replace(at, 1, table_name);
  }
}

// Reads one file. What comes before its first `table` line is the model of all its tables.
class Parser {
 public:
  void Take(std::string_view line) {
    // This cuts off a comment behind the statement: "tag NAME # by name" becomes "tag NAME". A
    // value therefore cannot contain a space followed by '#'.
    const auto [keyword, rest] = FirstWordAndRest(line.substr(0, line.find(" #")));
    if (keyword == "field") return AddField(Words(rest));
    if (keyword == "tag") return AddTags(Words(rest));
    if (keyword == "key") return SetInTags(&TagDef::key, std::string(rest));
    if (keyword == "for") return SetInTags(&TagDef::condition, std::string(rest));
    if (keyword == "descending") return SetInTags(&TagDef::descending, true);
    if (keyword == "table") return AddTable(Words(rest));
    if (keyword == "columns") return ChooseColumns(Words(rest));
    // A `row` goes into templates and live tables, a `start` row into live tables only; TableSet
    // makes that difference.
    if (keyword == "row") return AddRecord(Current().reserved_records, Split(rest, "::"));
    if (keyword == "start") return AddRecord(Current().starting_records, Split(rest, "::"));
    if (keyword == "set") return SetInRecord(rest);
    if (keyword == "counter") return AddCounter(Words(rest));
    throw Error("Unknown keyword \"" + cp1253::ToUtf8(keyword) + "\".");
  }

  const std::vector<TableSource>& Tables() const { return tables_; }

 private:
  // Before the first `table` line rows and counters go to the model, and thereby into each table
  // that follows.
  TableSource& Current() { return tables_.empty() ? model_ : tables_.back(); }

  void AddField(const std::vector<std::string>& words) {
    // A row is laid out by the schema at the time it is added, so a field added later would leave
    // it too short.
    Expect(tables_.empty() && !record_, "the fields before the tables and rows");
    std::vector<FieldDef> fields = model_.schema.Fields();
    fields.push_back(ParseField(words));
    model_.schema = engine::Schema(std::move(fields));
    // Unless a `columns` line says otherwise, the values of a row fill the fields in the order of
    // their declaration.
    columns_ = model_.schema.Fields();
  }

  void AddTags(const std::vector<std::string>& names) {
    Expect(tables_.empty(), "the tags before the tables");
    // The lines `key`, `for` and `descending` apply to each tag of the latest `tag` line: after
    // three older tags, "tag A B" sets this to 3, and they change numbers 3 and 4.
    first_latest_tag_ = model_.tags.size();
    // Without a `key` line a tag is keyed by its own name, which then has to be a valid expression
    // for the table.
    for (const std::string& name : names) model_.tags.push_back({.name = name, .key = name});
  }

  template <typename T>
  void SetInTags(T TagDef::*member, const T& value) {
    Expect(tables_.empty() && !model_.tags.empty(), "a tag before this line");
    for (size_t i = first_latest_tag_; i < model_.tags.size(); ++i) model_.tags[i].*member = value;
  }

  void AddTable(const std::vector<std::string>& words) {
    Expect(words.size() == 2 && kPlaces.contains(words[0]), "a place and a name");
    // The copied rows are new strings, so the old pointer would let a `set` line change the model
    // or the previous table. Now such a line needs a row of this table first.
    record_ = nullptr;
    TableSource& table = tables_.emplace_back(model_);
    table.place = kPlaces.at(words[0]);
    table.name = words[1];
    std::vector<FieldDef> fields = model_.schema.Fields();
    // Only the names change here, not widths or order, so rows laid out by the model's schema also
    // fit the table.
    for (FieldDef& field : fields) PutName(field.name, table.name);
    table.schema = engine::Schema(std::move(fields));
    for (TagDef& tag : table.tags) {
      for (std::string* text : {&tag.name, &tag.key, &tag.condition}) PutName(*text, table.name);
      // Here a mistake in an expression is still reported with its file.
      [[maybe_unused]] const engine::Tag checked(tag, table.schema);
    }
  }

  void ChooseColumns(const std::vector<std::string>& names) {
    // The choice stays in force over later `table` lines until the next `columns` line. Its names
    // are those of the model, with any '@' still in them.
    columns_.clear();
    for (const std::string& name : names) columns_.push_back(model_.schema.At(name));
  }

  void AddRecord(std::vector<std::string>& records, const std::vector<std::string>& values) {
    // Fewer values are fine: the fields left over stay blank.
    Expect(values.size() <= columns_.size(), "no more values than columns");
    // The pointer lasts until the same list grows again, and the line that makes it grow sets the
    // pointer anew.
    record_ = &records.emplace_back(model_.schema.BlankRecord());
    for (size_t i = 0; i < values.size(); ++i) {
      engine::WriteValue(*record_, columns_[i], ParseValue(columns_[i], values[i]));
    }
  }

  void SetInRecord(std::string_view name_and_value) {
    Expect(record_ != nullptr, "a row before this line");
    const auto [name, value] = FirstWordAndRest(name_and_value);
    const FieldDef& field = model_.schema.At(name);
    // The value is all that follows the name, so it may contain the "::" that would split a `row`
    // line.
    engine::WriteValue(*record_, field, ParseValue(field, value));
  }

  void AddCounter(const std::vector<std::string>& words) {
    Expect(words.size() == 2, "a table and its id field");
    // Neither name is checked here. TableSet looks up the counted table when it writes, in the
    // same place as the table with the counter.
    Current().counters.push_back({words[0], words[1]});
  }

  TableSource model_;
  std::vector<TableSource> tables_;
  size_t first_latest_tag_ = 0;  // of those that the latest `tag` line names
  std::vector<FieldDef> columns_;
  std::string* record_ = nullptr;  // the latest row
};

}  // namespace

std::vector<TableSource> ParseTables(const std::vector<Source>& sources) {
  std::vector<TableSource> tables;
  for (const Source& source : sources) {
    // A fresh parser keeps the model of one file out of the next.
    Parser parser;
    ForEachStatement(source, [&](std::string_view line) { parser.Take(line); });
    // A file without a `table` line adds nothing, since its model is not among the tables.
    tables.insert(tables.end(), parser.Tables().begin(), parser.Tables().end());
  }
  return tables;
}

TableSource& FindTable(std::vector<TableSource>& tables, Place place, std::string_view name) {
  for (TableSource& table : tables) {
    // The name alone is not enough: SETUP is declared both as a common table and as one of the
    // program folder.
    if (table.place == place && table.name == name) return table;
  }
  throw Error("install/tables declares no table " + std::string(name) + " in that place.");
}

}  // namespace vantorel::setup
