#pragma once

#include "core/app_context.h"

// The conventions that the records of every table follow.
namespace vantorel {

// Contacts and deliveries without a company point at this one; ids up to it are no real companies.
inline constexpr RecordId kNoCompany = 1;

// The ids of the tables that one counter table counts. No two users are given the same id.
class IdCounterTable {
 public:
  IdCounterTable(AppContext& context, TableRef counters);

  // Takes `count` ids in a row for `table` and returns the first. Refuses with Msg::NoCounterRow.
  RecordId GetNewID(const Table& table, int count = 1);
  // Gives back an id that was not used, unless somebody has taken a later one.
  void GiveBack(const Table& table, RecordId id);

 private:
  void Change(const Table& table, const std::function<int64_t(int64_t last)>& next);

  AppContext& context_;
  Table counters_;
};

// Notes in the record being saved who changed it and when; `prefix` is its table's, such as "C_".
void WriteChangeStamp(AppContext& context, Dataset& table, const std::string& prefix);

// The name that an id stands for in a lookup list such as "COUNTRY"; blank when the id is missing.
QString LookupName(const Table& list, const std::string& list_name, RecordId id);

// Adds a filter whose value is a text as the user has typed it; "T" alone means true. False when
// the table has no such field; a value that is no number or date is an Error. It takes effect with
// Table::ActivateFilters().
bool AddFieldFilter(const QString& value, std::string_view field, Comparison comparison,
                    Table& table);

// The other users who refuse the current user their contacts. One whose settings file cannot be
// read is among them, and so is one whose list of rights cannot be read, unless that is to be told:
// then it is an Error.
std::vector<RecordId> UsersRefusingContacts(AppContext& context,
                                            bool tell_unreadable_rights = false);

}  // namespace vantorel
