#pragma once

#include "core/app_context.h"
#include "core/table_copies.h"

// The tables that an import adds to, and the fields that it offers.
namespace vantorel::exchange {

enum class ProgramFile { Companies, People, Contacts, Deliveries, Schedule, DialList };

TableRef TableOf(AppContext& context, ProgramFile file);
std::string KeyFieldName(ProgramFile file);
// Gives a new row the values that it has unless the outside file says otherwise.
void UpdateIDs(const AppContext& context, ProgramFile file, Table& table);
// Fills what is still empty of the change stamp. A company or a person with a word of doubtful
// alphabet gets "?" for a login, by which the office can find it.
void StampImportedRecord(const AppContext& context, ProgramFile file, Table& table, bool doubtful);

struct ExchangeFieldEntry {
  QString Title;
  std::string FieldName;
  // For a field that is reached through an id: that id in the program table and in the other.
  std::string JoinField;
  std::string JoinKeyField;
  TableRef LookupTableName;  // the table that has FieldName; no path when it is unknown
  std::string DisplayField;  // also the tag by which a value is found; may be empty
};

inline constexpr int kMostExchangeEntries = 26;
std::vector<ExchangeFieldEntry> ReadExchangeFields(AppContext& context, ProgramFile file);
// The field that receives the entry's values.
engine::FieldDef ReceivingField(const ExchangeFieldEntry& entry);

// The copies that are offered before an import. The dial list has none.
bool BackupExists(const AppContext& context, ProgramFile file);
TableCopies BackupFiles(const AppContext& context, ProgramFile file);

}  // namespace vantorel::exchange
