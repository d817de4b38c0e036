#pragma once

#include "core/records.h"

// Which contacts the Contacts window shows.
namespace vantorel {

inline constexpr RecordId kAllUsers = 0, kAllCompanies = 0;

// Newest first. Private contacts show only in their owner's own view.
void ApplyUserRange(const AppContext& context, Table& contacts, RecordId user, RecordId company);

// The values of the filter dialog; what is 0 or empty narrows nothing.
struct ContactFilter {
  RecordId medium = 0;
  RecordId subject = 0;
  QString pending;  // "T" or "F"
  QString type;     // "0" or "1"
  QString from;
  QString to;
};

// Replaces the table's filters, and counts those in effect in `active`. A filter that the table
// cannot take is `refused` with its message, and the others are still added; a date that cannot be
// read throws. The contacts of the `hidden` users stay out of sight even then.
void ExecuteQuery(Table& contacts, const ContactFilter& filter, const std::vector<RecordId>& hidden,
                  int& active, const std::function<void(Msg)>& refused);

// The deleted contacts that the current user may see.
Table::RowFilter UndeletableContacts(AppContext& context);

}  // namespace vantorel
