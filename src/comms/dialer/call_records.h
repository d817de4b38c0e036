#pragma once

#include "core/app_context.h"

// What is written down after a call.
namespace vantorel {

// Who was called. What is not known is empty, or 0.
struct Callee {
  QString PersonName() const { return (last_name + ' ' + first_name).trimmed(); }

  QString company_name;
  QString last_name;
  QString first_name;
  RecordId company_id = 0;
  RecordId person_id = 0;
};

// Adds the call to the dial log. False, and nothing is written, when the number is empty.
bool LogCall(AppContext& context, const QString& number, const Callee& callee = {});

struct CallContact {
  RecordId ContactCompanyId = 0;
  RecordId ContactPersonId = 0;
  RecordId ContactSubjectId = 0;
  RecordId ContactMediumId = 0;
  QString ContactNotes;
};
// Adds an outgoing contact of the current user's, pending and dated now.
void AddCallContact(AppContext& context, const CallContact& contact);

}  // namespace vantorel
