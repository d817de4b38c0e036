#pragma once

#include "core/records.h"

namespace vantorel {

// A new person is in the user's country, and has no company, position, profession or mailing list.
void StartPerson(const AppContext& context, Table& person);
// Position and office numbers mean nothing without a company.
void ForgetOfficeWithoutCompany(Table& person);
// The last steps of every save: a new person's id, and the change stamp.
void FinishPerson(AppContext& context, Table& person, IdCounterTable& ids);

}  // namespace vantorel
