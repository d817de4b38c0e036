#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/messages.h"
#include "dataset/table.h"

namespace vantorel {

// What a row of the translation table is for (its LA_CODE).
enum class TextKind { Caption = 1, Title = 2, Items = 3, Hint = 4, Lines = 5, Tabs = 6 };

struct Translation {
  QString object;
  TextKind kind;
  QString text;
};

// "00" for the built-in texts, then "GR", "US" and "D".
QString LanguageCode(int language_index);
// One language's text in a line such as "00,May|GR,Μάιος|US,May|".
std::optional<QString> LanguageCodedText(const QString& line, const QString& code);
// The line with another text for that language; unchanged when it has none.
QString WithLanguageCodedText(QString line, const QString& code, const QString& text);
// The items of a list text, each ended by "|"; the last need not be.
QStringList SplitList(const QString& text);

// LANGS.DBF, which is opened when it is first needed.
class TranslationTable {
 public:
  explicit TranslationTable(TableRef file) : file_(std::move(file)) {}

  std::vector<Translation> OfForm(const QString& code, const QString& form);
  QString Message(const QString& code, Msg number);  // empty when there is no such row
  void Close() { SharedLangsTable.Close(); }

 private:
  Table& Opened();

  TableRef file_;
  Table SharedLangsTable;
};

}  // namespace vantorel
