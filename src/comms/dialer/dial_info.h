#pragma once

#include "core/app_context.h"

namespace vantorel {

// Whom a call is for: a company, one of its people, or both. A missing record reads blank.
struct DialInfo {
  RecordId DialCompanyID() const { return company["C_ID"].AsInteger(); }
  RecordId DialPersonID() const { return person["P_ID"].AsInteger(); }
  // The field of this name, from the record that has it.
  Datum operator[](std::string_view field) const {
    return field.starts_with("C_") ? company[field] : person[field];
  }

  Record company;
  Record person;
};

// Whether the dialer starts with the company's numbers, or keeps to the person.
enum class DialMode { Company, Person };

// Adds a row to the user's batch dial list for each party, unless it has neither company nor
// person. The row keeps the ids, so that a call to it can be turned into a contact.
void AddToDialList(AppContext& context, const std::vector<DialInfo>& parties);

}  // namespace vantorel
