/*
 * Applies one change to a list of jobs, row by row, through a table opened for that run.
 * ForEachJob finds the rows and reports a failure with the count, while the change itself, and the
 * raising of the count, come from the two public functions. Nothing is rolled back: rows saved
 * before a failure stay changed.
 */
#include "contacts/deliveries/dispatch.h"

#include "comms/mail/mail_store.h"
#include "contacts/party.h"
#include "core/failure_text.h"

namespace vantorel {
namespace {

void ForEachJob(AppContext& context, const DeliveryIdList& ids,
                const std::function<void(Table& job, int& done)>& work) {
  int done = 0;
  try {
    Table jobs(context.Deliveries(), "R_ID");
    for (const RecordId id : ids) {
      // A job that is gone is not counted, so `done` can end below the number of ids without a
      // failure.
      if (jobs.FindKey({id})) work(jobs, done);
    }
  } catch (const Error& failure) {
    // If the third of five jobs fails, the message is given 2 and 5.
    const QString count = context.GetLangMessage(Msg::JobsPartlyDone).arg(done).arg(ids.size());
    throw Refusal(Msg::JobsPartlyDone, count + "\n\n" + FailureText(context, failure));
  }
}

void NotifyUser(AppContext& context, const Record& job) {
  const auto find = [&](const TableRef& table, const char* tag, const char* field) {
    return Table(table).Lookup(tag, {job[field].AsInteger()});
  };
  const auto quoted = [](const QString& text) { return '"' + text + '"'; };
  const Party party{find(context.Companies(), "C_ID", "C_ID"),
                    find(context.People(), "P_ID", "R_P_ID_2")};
  const QString kind =
      find(context.Resource("RTASK.DBF"), "RTASK_ID", "RTASK_ID")["RTASK_NM"].AsString();
  MailStore(context).Deliver(
      {.app = AppCourrier,
       .subject = quoted(party.Caption(" / ", party.person["P_L_NAME"].AsString())),
       .body = quoted(kind) + "\r\n" + quoted(job["R_NOTES"].AsString()),
       .shown_recipients = RecipientList{{context.User.CurrentUserId}}},
      job["R_P_ID_1"].AsInteger());
}

}  // namespace

void AssignDates(AppContext& context, const DeliveryIdList& jobs, std::optional<QDate> day,
                 std::optional<RecordId> courier) {
  ForEachJob(context, jobs, [&](Table& job, int& done) {
    job.Update([&] {
      // An optional that holds a null date still counts as given, and blanks the field.
      if (day) job["R_DONETDAY"].Set(*day);
      if (courier) job["R_COU_ID"].Set(*courier);
    });
    ++done;
  });
}

void MarkDeliveriesCompleted(AppContext& context, const DeliveryIdList& jobs, QDate day,
                             bool replace_dates) {
  ForEachJob(context, jobs, [&](Table& job, int& done) {
    job.Update([&] {
      job["R_DONE"].Set(true);
      if (replace_dates || job["R_DONETDAY"].IsNull()) job["R_DONETDAY"].Set(day);
    });
    // The row is saved by now, so it counts as done even if the mail then fails.
    ++done;
    if (job["R_REGISTER"].AsBoolean()) NotifyUser(context, job.Current());
  });
}

}  // namespace vantorel
