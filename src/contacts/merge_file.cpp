/*
 * Fills the names and the values in one pass over a table of columns, so that the nth value
 * belongs to the nth name, and then replaces the old file with both lines.
 */
#include "contacts/merge_file.h"

#include <span>

#include "base/replacement.h"
#include "dataset/text.h"

namespace vantorel {
namespace {

// Quote marks are dropped so that none can end a quoted value early; 5" pipe becomes 5 pipe. Only
// a value with a comma is put in quotes.
QString Quoted(QString value) {
  value.remove('"');
  return value.contains(',') ? '"' + value + '"' : value;
}

}  // namespace

void WriteMergeDataFile(const Path& doc_dir, const Party& party, bool with_title) {
  const std::pair<const char*, Datum> columns[] = {
      {"PERSON_TITLE", party.person["P_TITLE"]},
      {"PERSON_NAME", party.person["P_F_NAME"]},
      {"PERSON_SURNAME", party.person["P_L_NAME"]},
      {"PERSONAL_OFFICE_FAX", party.person["P_PRV_FAX1"]},
      {"COMPANY_NAME", party.company["C_NAME"]},
      {"COMPANY_ADDRESS", party.company["C_ADDRESS"]},
      {"COMPANY_ZIP", party.company["C_ZIP"]},
      {"COMPANY_CITY", party.company["C_CITY"]},
      {"COMPANY_COUNTRY", party.country},
      {"COMPANY_TEL_1", party.company["C_TEL1"]},
      {"COMPANY_FAX", party.company["C_FAX1"]}};
  QStringList names, values;
  // PERSON_TITLE has to stay the first column: without a title the span starts at index 1 and
  // covers 10 of the 11 columns.
  for (const auto& [name, value] : std::span(columns).subspan(with_title ? 0 : 1)) {
    names << name;
    values << Quoted(value.AsString());
  }
  ReplaceFile(doc_dir / "WORDPRO.TXT",
              ToStored(names.join(',') + "\r\n" + values.join(',') + "\r\n"));
}

}  // namespace vantorel
