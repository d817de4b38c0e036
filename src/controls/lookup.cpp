/*
 * Finds rows of a lookup table by key or by typed text, and builds the text shown for a row. Both
 * searches use the table's active index when it begins with the wanted fields, and otherwise walk
 * through the rows.
 */
#include "controls/lookup.h"

#include "base/text.h"
#include "dataset/text.h"

namespace vantorel {
namespace {

// How many of the table's leading key fields are these fields.
size_t LeadingKeyFields(const Table& table, const std::vector<std::string>& fields) {
  const std::vector<std::string> keys = table.KeyFieldNames();
  // Counts up to the first difference: an index on A, B against fields A, C gives 1.
  return std::ranges::mismatch(keys, fields, SameText).in1 - keys.begin();
}

// For the short lists that no tag serves, such as the people of one company.
bool GoToFirstWhere(Table& table, const std::function<bool(const Record&)>& matches) {
  Record found;
  table.ForEachRow([&] {
    // The walk goes on to the last row, but only the first match is kept.
    if (!found && matches(table.Current())) found = table.Current();
  });
  return found && table.GotoRecord(found);
}

}  // namespace

std::vector<std::string> Lookup::DisplayFields() const {
  if (LookupDisplay.empty()) return {LookupField};
  const size_t separator = LookupDisplay.find(';');
  if (separator == std::string::npos) return {LookupDisplay};
  return {LookupDisplay.substr(0, separator), LookupDisplay.substr(separator + 1)};
}

QString Lookup::TextOf(const Record& row) const {
  QStringList parts;
  for (const std::string& field : DisplayFields()) parts << row[field].AsString();
  // Two empty fields give no text, not a lone separator.
  return parts.join("").isEmpty() ? QString() : parts.join(Separator).trimmed();
}

bool Lookup::GoToKey(const Datum& key) const {
  Table& table = *LookupSource;
  // Converted to the key field's type, so that the comparison below is between like values.
  const Datum wanted = Datum::FromEngine(key.For(table[LookupField].Type()));
  bool found = false;
  if (LeadingKeyFields(table, {LookupField}) > 0) {
    found = table.FindKey({wanted});
  } else if (table.IndexName().empty() || table.HasRange() || wanted.IsNull()) {
    found = !wanted.IsNull() &&
            GoToFirstWhere(table, [&](const Record& row) { return row[LookupField] == wanted; });
  } else {
    // Refuses to walk a whole indexed table that has no range.
    throw Error(LookupField + " must be the lookup table's active index");
  }
  if (!found) table.First();
  return found;
}

void Lookup::GoToText(Table& table, const QString& typed) const {
  const std::vector<std::string> fields = DisplayFields();
  const size_t served = LeadingKeyFields(table, fields);
  if (served == 0) {
    const QString start = ToUpper(typed);
    GoToFirstWhere(table,
                   [&](const Record& row) { return ToUpper(TextOf(row)).startsWith(start); });
  } else if (fields.size() == 1) {
    table.FindNearest({typed});
  } else {
    // "SMITH,JO" gives the parts SMITH and JO; the second is dropped when the index serves only
    // the first field.
    Key key = {typed.section(',', 0, 0), typed.section(',', 1)};
    key.resize(served);
    table.FindNearest(key);
  }
}

}  // namespace vantorel
