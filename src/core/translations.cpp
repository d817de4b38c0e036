/*
 * Picks one language's text out of lines that hold several, and looks up form texts and messages
 * in a table. Reading and replacing a coded text share one search, so both agree on which group
 * belongs to a code. The table is opened by the first lookup, and by the next one after a Close.
 */
#include "core/translations.h"

namespace vantorel {
namespace {

struct Span {
  qsizetype start;
  qsizetype size;
};

std::optional<Span> FindCodedText(const QString& line, const QString& code) {
  // A code starts a group: the "D," at the end of an English word is none.
  for (qsizetype at = line.indexOf(code + ','); at >= 0; at = line.indexOf(code + ',', at + 1)) {
    if (at > 0 && line[at - 1] != '|' && line[at - 1] != '!') continue;
    // For "US" in "00,May|GR,Μάιος|US,May|" the code is found at 16, so the text starts at 19,
    // ends before 22 and has size 3. A group without its closing "|" does not count.
    const qsizetype start = at + code.size() + 1;
    const qsizetype end = line.indexOf('|', start);
    if (end >= 0) return Span{start, end - start};
  }
  return {};
}

}  // namespace

QString LanguageCode(int language_index) {
  static const QStringList kCodes = {"00", "GR", "US", "D"};
  // An index outside the list, negative ones included, falls back to "00".
  return kCodes.value(language_index, kCodes.first());
}

std::optional<QString> LanguageCodedText(const QString& line, const QString& code) {
  const std::optional<Span> span = FindCodedText(line, code);
  return span ? std::optional(line.mid(span->start, span->size)) : std::nullopt;
}

QString WithLanguageCodedText(QString line, const QString& code, const QString& text) {
  if (const std::optional<Span> span = FindCodedText(line, code))
    line.replace(span->start, span->size, text);
  return line;
}

QStringList SplitList(const QString& text) {
  QStringList items = text.split('|');
  // Only one empty item goes: "a|b|" gives two items, "a||" gives "a" and an empty one, and an
  // empty text gives none.
  if (items.last().isEmpty()) items.removeLast();
  return items;
}

std::vector<Translation> TranslationTable::OfForm(const QString& code, const QString& form) {
  std::vector<Translation> rows;
  for (const Record& row : Opened().Select("LOOKUP", {code, form})) {
    rows.push_back({row["LA_OBJECT"].AsString(), static_cast<TextKind>(row["LA_CODE"].AsInteger()),
                    row["LA_TEXT"].AsString()});
  }
  return rows;
}

QString TranslationTable::Message(const QString& code, Msg number) {
  const Key key = {code, "Messages", QString::number(static_cast<int>(number)),
                   static_cast<int>(TextKind::Hint)};
  return Opened().Lookup("ALL", key)["LA_TEXT"].AsString().section('|', 0, 0);
}

Table& TranslationTable::Opened() {
  if (!SharedLangsTable.IsOpen()) SharedLangsTable.Open(file_);
  return SharedLangsTable;
}

}  // namespace vantorel
