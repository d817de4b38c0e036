/*
 * Turns the dialog's choices about an outside file into a FileFormat, and keeps them in a small
 * text file of numbers. Format() gives nothing until the kind of file and all three delimiters are
 * settled. SaveSettings and LoadSettings must agree on the order of the lines and of the numbers
 * in them, for nothing in the file names a value.
 */
#include "output/exchange/settings.h"

#include "output/text_lines.h"

namespace vantorel::exchange {
namespace {

// The characters of the items after the first, blank one.
constexpr std::string_view kTextItems = "'\"", kFieldItems = ",\t ", kRecordItems = ",\t\r\n\f";
// The code that a settings file has in place of a custom character when there is none, so that the
// line keeps its three numbers.
constexpr int kNoCustom = ' ';

// A delimiter that is off takes the given default. Items count from 1, because item 0 is the blank
// one: item 2 of the field list is the tab. With item 0 the user's own character is used, and
// nothing is returned while that is missing.
std::optional<char> CharacterOf(const DelimiterChoice& choice, std::string_view items,
                                char when_off) {
  if (!choice.on) return when_off;
  if (choice.item > 0) return items.at(choice.item - 1);
  return choice.custom != '\0' ? std::optional(choice.custom) : std::nullopt;
}

std::optional<Delimiters> GetDelimiters(const ExchangeSettings& settings) {
  const auto text = CharacterOf(settings.text, kTextItems, '\0');
  const auto field = CharacterOf(settings.field, kFieldItems, ',');
  const auto record = CharacterOf(settings.record, kRecordItems, '\r');
  if (!text || !field || !record) return {};
  return Delimiters{*text, *field, *record};
}

std::optional<FileKind> KindOf(const ExchangeSettings& settings) {
  if (settings.file_type == FileType::DBase) return FileKind::DBase;
  if (settings.file_type == FileType::Paradox) return FileKind::Paradox;
  if (settings.file_type == FileType::Csv) return FileKind::CommaSeparated;
  // Only the Ascii type gets this far, so the text option has no say over tables or CSV files.
  if (settings.text_option == TextOption::None) return {};
  return settings.text_option == TextOption::FixedLength ? FileKind::FixedLength
                                                         : FileKind::Delimited;
}

QString LineOf(const DelimiterChoice& choice, bool with_custom) {
  const QString line = QString("%1 %2").arg(int{choice.on}).arg(choice.item);
  // The cast keeps characters above 127 positive: 0xC1 is saved as 193 and not as -63, which
  // ReadNumbers would reject.
  const int code = choice.custom != '\0' ? static_cast<uint8_t>(choice.custom) : kNoCustom;
  return with_custom ? line + QString(" %1 ").arg(code) : line;
}

// A line of numbers, each from 0 to its limit.
std::vector<int> ReadNumbers(LineReader& lines, const std::vector<int>& limits) {
  std::vector<int> numbers = lines.Integers();
  const auto within = [](int number, int limit) { return number >= 0 && number <= limit; };
  // The comparison also fails when the line has more or fewer numbers than there are limits, so
  // callers may index the result freely.
  if (!std::ranges::equal(numbers, limits, within)) lines.Reject();
  return numbers;
}

DelimiterChoice ReadChoice(LineReader& lines, std::string_view items) {
  const std::vector<int> numbers = ReadNumbers(lines, {1, static_cast<int>(items.size()), 255});
  // A custom character takes the place of the item, which is reset to 0 because CharacterOf looks
  // at the item first. The numbers 1, 0 and 59 give a delimiter that is on and is a semicolon.
  if (numbers[2] == kNoCustom) return {numbers[0] == 1, numbers[1]};
  return {numbers[0] == 1, 0, static_cast<char>(numbers[2])};
}

}  // namespace

void ExchangeSettings::ChooseFileType(FileType type) {
  file_type = type;
  text = record = {};
  // All types but dBASE start with the first item, the comma.
  field = type == FileType::DBase ? DelimiterChoice{} : DelimiterChoice{true, 1};
  if (type == FileType::DBase) text_option = TextOption::None;
  // A change to CSV leaves the text option as it was.
  if (type == FileType::Ascii || type == FileType::Paradox) text_option = TextOption::Delimited;
}

std::optional<FileFormat> ExchangeSettings::Format() const {
  const std::optional<FileKind> kind = KindOf(*this);
  const std::optional<Delimiters> delimiters = GetDelimiters(*this);
  if (!kind || !delimiters) return {};
  return FileFormat{*kind, *delimiters, {}, dos, titles, date_order};
}

void SaveSettings(const Path& file, const ExchangeSettings& settings) {
  WriteLines(file,
             {QString::number(static_cast<int>(settings.file_type)),
              QString::number(static_cast<int>(settings.text_option)), LineOf(settings.text, true),
              LineOf(settings.field, true), LineOf(settings.record, false),
              QString("%1 %2 %3")
                  .arg(int{settings.dos})
                  .arg(int{settings.titles})
                  .arg(static_cast<int>(settings.date_order))});
}

ExchangeSettings LoadSettings(const Path& file) {
  LineReader lines(file);
  ExchangeSettings settings;
  // The limits here and below are the first and last values of the enums, so a cast cannot yield
  // one that does not exist.
  settings.file_type = static_cast<FileType>(lines.Integer(0, 3));
  settings.text_option = static_cast<TextOption>(lines.Integer(-1, 1));
  settings.text = ReadChoice(lines, kTextItems);
  settings.field = ReadChoice(lines, kFieldItems);
  // The record delimiter is saved without a custom character, so its line has two numbers and
  // ReadChoice would reject it.
  const std::vector<int> record = ReadNumbers(lines, {1, static_cast<int>(kRecordItems.size())});
  settings.record = {record[0] == 1, record[1]};
  const std::vector<int> rest = ReadNumbers(lines, {1, 1, 2});
  settings.dos = rest[0] == 1;
  settings.titles = rest[1] == 1;
  settings.date_order = static_cast<DateOrder>(rest[2]);
  return settings;
}

}  // namespace vantorel::exchange
