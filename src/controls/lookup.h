#pragma once

#include <string>
#include <vector>

#include "dataset/table.h"

namespace vantorel {

// Where a lookup combo or list finds its choices.
struct Lookup {
  Table* LookupSource = nullptr;  // open on a tag that begins with LookupField, or on a small range
  std::string LookupField;        // the key that is stored
  std::string LookupDisplay;      // the field that is shown, or two separated by ";"
  std::string DisplayIndex;       // the order of the list; empty: the table's own order and range
  QChar Separator = ',';          // between two display fields

  // One of the lookup lists, such as "COUNTRY", open on its id tag.
  static Lookup OfList(Table& table, const std::string& list) {
    return {&table, list + "_ID", list + "_NM", "NAMEID"};
  }

  bool IsOpen() const { return LookupSource != nullptr && LookupSource->IsOpen(); }
  std::vector<std::string> DisplayFields() const;
  // What is shown for a row: its display fields, joined by the separator.
  QString TextOf(const Record& row) const;

  // Moves the lookup table to the row with this key. False, and on the first row, when there is
  // none.
  bool GoToKey(const Datum& key) const;
  // Moves `table` to the first row at or after the typed text, which a comma divides between two
  // display fields.
  void GoToText(Table& table, const QString& typed) const;
};

}  // namespace vantorel
