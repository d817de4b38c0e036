/*
 * Writes what remains of a call: a line in the dial log, or a contact record with its own new ID.
 * Both take the user and the time from the context and fill the row inside Add().
 */
#include "comms/dialer/call_records.h"

#include "core/records.h"
#include "dataset/formats.h"

namespace vantorel {

bool LogCall(AppContext& context, const QString& number, const Callee& callee) {
  if (number.isEmpty()) return false;
  const RecordId user = context.User.CurrentUserId;
  const Datum user_name = Table(context.Users()).Lookup("S_USER_ID", {user})["S_USERNAME"];
  // The clock is read once, so that date and time cannot fall on either side of midnight.
  const QDateTime now = context.Now();
  Table log(context.Common("PHONELOG.DBF"));
  log.Add([&] {
    log["S_USER_ID"].Set(user);
    log["S_USERNAME"].Set(user_name);
    log["PL_DATE"].Set(now.date());
    log["PL_TIME"].Set(FormatTime(now.time()));
    log["P_L_NAME"].Set(callee.last_name);
    log["P_F_NAME"].Set(callee.first_name);
    log["C_NAME"].Set(callee.company_name);
    log["PL_TELNO"].Set(number);
  });
  return true;
}

void AddCallContact(AppContext& context, const CallContact& contact) {
  const QDateTime now = context.Now();
  IdCounterTable counters(context, context.DatabaseCounters());
  Table contacts(context.Contacts());
  contacts.Add([&] {
    contacts["N_OLDDATE"].Set(now.date());
    contacts["N_OLDTIME"].Set(ToHourMinuteText(now.time()));
    contacts["N_USER"].Set(context.User.CurrentLogin);
    contacts["N_OWNER_ID"].Set(context.User.CurrentUserId);
    contacts["N_TYPE"].Set("1");
    contacts["N_STATUS"].Set(true);
    contacts["N_PRIVATE"].Set(false);
    // A company ID below kNoCompany is stored as kNoCompany.
    contacts["C_ID"].Set(std::max(contact.ContactCompanyId, kNoCompany));
    contacts["N_P_ID_2"].Set(contact.ContactPersonId);
    contacts["NSUBJ_ID"].Set(contact.ContactSubjectId);
    contacts["NMED_ID"].Set(contact.ContactMediumId);
    contacts["N_NOTES"].Set(contact.ContactNotes);
    contacts["M_ID"].Set(0);
    contacts["T_ID"].Set(0);
    WriteChangeStamp(context, contacts, "N_");
    // The ID is drawn last, when the other fields are set, so a failure in setting them uses up no
    // number.
    contacts["N_ID"].Set(counters.GetNewID(contacts));
  });
}

}  // namespace vantorel
