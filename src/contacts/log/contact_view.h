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

// Replaces the table's filters, and counts those in effect in `active`. The contacts of the
// `hidden` users stay out of sight even when one of the dialog's values is refused.
void ExecuteQuery(AppContext& context, Table& contacts, const ContactFilter& filter,
                  const std::vector<RecordId>& hidden, int& active);

// The deleted contacts that the current user may see.
Table::RowFilter UndeletableContacts(AppContext& context);

}  // namespace vantorel
