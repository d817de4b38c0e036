/*
 * Puts one set of rules on the inserts, edits, saves and deletes of a schedule table, through
 * handlers that EntryRules hangs on the table's events. Starting an insert or an edit fills
 * TaskBuffer. PrepareSave later compares the row with it, to see whether the reminder must be set
 * anew and whether a series needs its next instance. A writer adds its own part through OnNewEntry
 * and OnCheck; CheckTimedEntry is such a check.
 */
#include "schedule/entry_rules.h"

#include "dataset/formats.h"
#include "schedule/times.h"

namespace vantorel {
namespace {

// About three minutes, which a shortened lead time leaves the user to confirm it.
constexpr double kTimeToConfirm = 0.00208;

// An empty duration gives no value, and an optional without a value is neither greater than a
// number nor equal to 0, so it passes both tests. With 90 free minutes, 120 is cut to 90 and
// refused.
void CheckDuration(AppContext& context, Field& duration, int free_minutes) {
  const std::optional<int> minutes = MinutesIn(duration.Value());
  if (minutes > free_minutes) {
    duration.Set(ToHourMinuteText(TimeAfter(free_minutes)));
    context.Refuse(Msg::DurationExceedsFreeTime, FormatMinutes(free_minutes));
  }
  if (minutes == 0) context.Refuse(Msg::ZeroDuration);
}

void CheckReminder(AppContext& context, Dataset& entry) {
  const QDateTime now = context.Now();
  const double start = StartSerial(entry.Current());
  if (IsPast(start, now)) context.Refuse(Msg::ReminderForPastEntry);
  if (!IsPast(DueSerial(entry.Current()), now)) return;
  // The lead time is in days. For a start 60 minutes ahead it is 60/1440 - 0.00208 = 0.0396, shown
  // as 57 minutes; for a start 2 minutes ahead the difference is negative and becomes 0.
  const double lead =
      std::max(0.0, start - DaySerial(now.date(), MinutesOf(now.time())) - kTimeToConfirm);
  entry["T_REM_TIME"].Set(lead);
  context.Refuse(Msg::LeadTimeShortened, FormatMinutes(qRound(lead * kMinutesPerDay)));
}

}  // namespace

EntryRules::EntryRules(AppContext& context, Table& entries, RecordId schedule_user)
    : ScheduleUserId(schedule_user),
      context_(context),
      entries_(entries),
      series_(context),
      groups_(TaskGroupTable(context)),
      ids_(context, context.CommonCounters()) {
  // ScheduleUserId is read at each insert, so a writer may change it later without new handlers.
  // The handlers capture this, so the table must not fire them once the object is gone.
  entries.BeforeInsert = [this] { ScheduleRights(context_, ScheduleUserId).RequireInsert(); };
  entries.AfterInsert = [this] { SetDefaults(); };
  entries.BeforeEdit = [this] { CopyTaskToBuffer(); };
  entries.BeforePost = [this] { PrepareSave(); };
  entries.BeforeDelete = [this] { PrepareDelete(); };
}

void EntryRules::SetDefaults() {
  TaskBuffer = {};
  entries_["S_USER_ID"].Set(ScheduleUserId);
  for (const char* flag : {"T_PRIVE_FL", "T_TEMPL_FL", "T_RECUR_FL", "T_INSTANCE", "T_L_INSTAN",
                           "T_NOTIFIED", "T_DONE_P"}) {
    entries_[flag].Set(false);
  }
  entries_["T_TASKGRID"].Set(0);
  entries_["M_ID"].Set(0);
  Fire(OnNewEntry);
}

void EntryRules::CopyTaskToBuffer() {
  ScheduleRights::On(context_, entries_.Current()).RequireEdit(entries_.Current());
  TaskBuffer = entries_.Current();
}

// OnCheck comes first because a writer may still change fields there, such as the lead time, that
// the steps below read.
void EntryRules::PrepareSave() {
  Fire(OnCheck);
  if (entries_["T_ID"].IsNull()) entries_["T_ID"].Set(ids_.GetNewID(entries_));
  // A master keeps the start of its series in this field.
  if (!entries_["T_RECUR_FL"].AsBoolean()) {
    entries_["T_DATEFR_P"].Set(StartOfWork(entries_.Current()));
  }
  if (entries_["T_RMPERIOD"].IsNull()) entries_["T_RMPERIOD"].Set(entries_["T_REM_TIME"].Value());
  FollowWithReminder();
  if (entries_["T_TASKGRID"].IsNull()) entries_["T_TASKGRID"].Set(0);
  const Key group{entries_["S_USER_ID"].Value(), entries_["T_TASKGRID"].Value()};
  entries_["T_TASKGRNM"].Set(groups_.Lookup("USER_ID", group)["PG_NAME"]);
  StampEntry(context_, entries_);
  ContinueSeries();  // last, when nothing can refuse the save any more
}

void EntryRules::FollowWithReminder() {
  const bool wanted = entries_["T_REMINDFL"].AsBoolean();
  const bool switched_on = wanted && !TaskBuffer["T_REMINDFL"].AsBoolean();
  // Switching the reminder off, with no date or time changed, leaves T_NOTIFIED and T_TDATEREM as
  // they are.
  if (!switched_on && !Changed("T_DATETODO") && !Changed("T_TIMETODO") && !Changed("T_REM_TIME")) {
    return;
  }
  entries_["T_NOTIFIED"].Set(false);
  double due = DueSerial(entries_.Current());
  if (wanted && entries_["T_TIMETODO"].IsNull()) {
    due = std::max(due, DaySerial(ReminderFloor.isValid() ? ReminderFloor : context_.Today()));
  }
  entries_["T_TDATEREM"].Set(due > 0 ? Datum(due) : Datum());
}

void EntryRules::ContinueSeries() {
  // The buffer is asked, not the row, which may have lost the mark during this edit. A new entry
  // has an empty buffer and starts no successor.
  if (!TaskBuffer["T_L_INSTAN"].AsBoolean()) return;
  series_.CreateNextInstance(TaskBuffer);
  // One that was completed has given up the mark itself, and stays an instance.
  if (entries_["T_L_INSTAN"].AsBoolean()) entries_["T_INSTANCE"].Set(false);
  entries_["T_L_INSTAN"].Set(false);
}

void EntryRules::PrepareDelete() {
  const Record entry = entries_.Current();
  ScheduleRights::On(context_, entry).RequireDelete(entry);
  if (entry["T_RECUR_FL"].AsBoolean()) series_.DeleteInstance(series_.RequireLatestInstance(entry));
  UnlinkContacts(entry);
  if (entry["T_L_INSTAN"].AsBoolean() && series_.CreateNextInstance(entry)) series_.Retire(entry);
}

void EntryRules::UnlinkContacts(const Record& entry) {
  // Without this, an entry whose id reads as 0 would select the contacts that hold the same value.
  if (entry["T_ID"].AsInteger() == 0) return;
  Table contacts(context_.Contacts());
  for (const Record& contact : contacts.Select("T_ID", {entry["T_ID"]})) {
    if (contacts.GotoRecord(contact)) contacts.Update([&] { contacts["T_ID"].Set(NoTaskLink); });
  }
}

void CheckTimedEntry(AppContext& context, Dataset& entry, int free_minutes) {
  if (entry["T_DESCRIPT"].IsNull()) context.Refuse(Msg::EmptyRecord);
  CheckDuration(context, entry["T_DURATODO"], free_minutes);
  if (entry["T_REM_TIME"].AsFloat() < 0) entry["T_REM_TIME"].Set(0);
  if (entry["T_REMINDFL"].AsBoolean()) CheckReminder(context, entry);
  entry["T_NOTIFIED"].Set(false);
  entry["T_TDATEREM"].Set(DueSerial(entry.Current()));
  entry["T_RMPERIOD"].Set(entry["T_REM_TIME"].Value());
}

// The edit puts the old T_L_INSTAN into TaskBuffer before it is cleared here, so ContinueSeries
// still creates the successor.
void MarkAsCompleted(Table& entries) {
  entries.Update([&] {
    entries["T_DONE_P"].Set(true);
    entries["T_REMINDFL"].Set(false);
    entries["T_L_INSTAN"].Set(false);
  });
}

}  // namespace vantorel
