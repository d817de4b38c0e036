/*
 * Keeps each recurring series supplied with instances, all rows of the same table as their master.
 * A successor is made when the latest instance is changed or deleted, when a master is saved, or
 * when dates have passed without one. The mark T_L_INSTAN says where a chain goes on; each path
 * that adds a row tests or moves it. Dates come from the rule text in T_REC_TIME, and the Assign
 * functions fill whichever row is being added or edited at the time.
 */
#include "schedule/series.h"

#include "schedule/recurrence.h"
#include "schedule/times.h"

namespace vantorel {
namespace {

// Long enough for another login of the same user to finish with a series.
constexpr Patience kCatchUpPatience{3000};

QDate SeriesEnd(const Record& row) {
  // With a far date in place of null, a series without an end needs no case of its own in the
  // comparisons.
  return row["T_DATETO_P"].IsNull() ? NoEndDate : row["T_DATETO_P"].AsDate();
}

// Null when the series ends before it.
QDate NextDate(const Record& row, QDate after) {
  const QDate next = OccurrenceAfter(row["T_REC_TIME"].AsString(), after);
  // An invalid date compares below every valid one, so a rule that yields no date passes the test
  // and is returned still invalid.
  return next <= SeriesEnd(row) ? next : QDate();
}

// With a daily rule, the latest on the 10th and today the 13th, this gives the 11th, 12th and
// 13th; a series end on the 12th cuts off the last. The dates ascend, and CatchUp relies on that
// when it marks the last one.
std::vector<QDate> MissedDates(const Record& latest, QDate today) {
  std::vector<QDate> dates;
  QDate date = latest["T_DATETODO"].AsDate();
  while ((date = NextDate(latest, date)).isValid() && date <= today) dates.push_back(date);
  return dates;
}

// An instance names its master in T_RECUR_ID, so this key equals the one SeriesOfMaster makes from
// the master's own T_ID.
Key SeriesOfInstance(const Record& row) {
  return {row["S_USER_ID"], row["T_RECUR_ID"].AsInteger()};
}
Key SeriesOfMaster(const Record& row) { return {row["S_USER_ID"], row["T_ID"]}; }

}  // namespace

Series::Series(AppContext& context)
    : context_(context),
      PTMITable(ScheduleTable(context)),
      SystemTable(context, context.CommonCounters()) {}

// The mark on `latest` is left as it is, so both rows bear it until the caller retires or deletes
// the older one.
bool Series::CreateNextInstance(const Record& latest) {
  const QDate next = NextDate(latest, latest["T_DATETODO"].AsDate());
  if (!next.isValid() || !GoesOnFrom(latest)) return false;
  InsertTaskInstance(latest, next);
  return true;
}

void Series::Retire(const Record& instance) {
  if (GoTo(instance)) PTMITable.Update([&] { PTMITable["T_L_INSTAN"].Set(false); });
}

void Series::Readmit(const Record& entry) {
  if (entry["T_L_INSTAN"].AsBoolean() && HasOtherLatest(entry)) Retire(entry);
}

void Series::UpdateLastInstance(const Record& master, bool start_changed) {
  const QDate first = master["T_DATETODO"].AsDate();
  if (!GoTo(PTMITable.Lookup("L_INSTANCE", SeriesOfMaster(master)))) {
    const QDate date = start_changed ? first : ResumptionDate(master);
    if (!date.isValid() || date > SeriesEnd(master)) return;
    return PTMITable.Add([&] {
      AssignRecord(master, date);
      PTMITable["T_ID"].Set(SystemTable.GetNewID(PTMITable));
    });
  }
  PTMITable.Update([&] {
    // The lookup ran before the row was opened for editing, and in between another login may have
    // moved the mark to a successor.
    if (!PTMITable["T_L_INSTAN"].AsBoolean()) {
      throw Error("The series has just been changed by another user.", Fault::Locked);
    }
    const QString rule = master["T_REC_TIME"].AsString();
    const QDate date = PTMITable["T_DATETODO"].AsDate();
    // Until a rule has been confirmed, the instance stands on the start date, whatever day that is.
    const bool keeps = !start_changed && PTMITable["T_REC_TIME"].AsString() == rule &&
                       date.isValid() && CalculateNextOccurrence(rule, date) == date;
    AssignRecord(master, keeps ? date : first);
  });
}

Record Series::RequireLatestInstance(const Record& master) const {
  Record latest = PTMITable.Lookup("L_INSTANCE", SeriesOfMaster(master));
  if (!latest) context_.Refuse(Msg::SeriesHasNoLatestInstance);
  return latest;
}

void Series::DeleteInstance(const Record& instance) {
  if (GoTo(instance)) PTMITable.Delete();
}

void Series::UpdateRecurringTasks() {
  std::exception_ptr left_out;
  for (const Record& latest : PTMITable.Select("L_INSTANCE", {context_.User.CurrentUserId})) {
    try {
      // A cheap test without a lock, which spares most logins the edit; CatchUp repeats it on the
      // locked row.
      if (!MissedDates(latest, context_.Today()).empty()) CatchUp(latest);
    } catch (const Error& failure) {
      // Takes the table out of editing before the next series is tried. Only a lock lets the loop
      // go on; other errors end it at once.
      PTMITable.Cancel();
      if (failure.Kind() != Fault::Locked) throw;
      left_out = std::current_exception();
    }
  }
  if (left_out) std::rethrow_exception(left_out);
}

// The lock on the latest instance makes a second login wait, and then find that it is the latest no
// longer. The batch stores all of the missed instances or none.
void Series::CatchUp(const Record& latest) {
  if (!GoTo(latest)) return;
  PTMITable.Edit(kCatchUpPatience);
  // Read again under the lock, since the record passed in may be out of date by now.
  const Record last = PTMITable.Current();
  const std::vector<QDate> dates = MissedDates(last, context_.Today());
  if (!last["T_L_INSTAN"].AsBoolean() || dates.empty() || !GoesOnFrom(last)) {
    return PTMITable.Cancel();
  }
  // Reserves one run of ids for the whole batch: for three dates and a first id of 100, the rows
  // get 100, 101 and 102.
  RecordId id = SystemTable.GetNewID(PTMITable, static_cast<int>(dates.size()));
  engine::Batch batch(context_.Session);
  PTMITable.Update([&] { PTMITable["T_L_INSTAN"].Set(false); });
  for (const QDate date : dates) {
    PTMITable.Add([&] {
      AssignNewInstance(last, date);
      // AssignInstance has set the mark on each row, so it is taken back here from all but the
      // last date.
      PTMITable["T_L_INSTAN"].Set(date == dates.back());
      PTMITable["T_ID"].Set(id++);
    });
  }
  batch.Commit();
}

bool Series::GoesOnFrom(const Record& latest) const {
  if (!PTMITable.Lookup("RECCURING", SeriesOfInstance(latest))) return false;
  // Two are marked when a save has failed after the successor was made: the later one goes on.
  const auto order = [](const Record& row) {
    return std::pair(row["T_DATETODO"].AsDate(), row.Number());
  };
  // The record number decides between equal dates. The comparison is strict, so the latest does
  // not count against itself when the selection includes it.
  return std::ranges::none_of(PTMITable.Select("L_INSTANCE", SeriesOfInstance(latest)),
                              [&](const Record& other) { return order(other) > order(latest); });
}

bool Series::HasOtherLatest(const Record& instance) const {
  return std::ranges::any_of(
      PTMITable.Select("L_INSTANCE", SeriesOfInstance(instance)),
      [&](const Record& other) { return other["T_ID"] != instance["T_ID"]; });
}

bool Series::GoTo(const Record& entry) { return entry && PTMITable.GotoRecord(entry); }

// The first occurrence from today on that has had no instance yet.
QDate Series::ResumptionDate(const Record& master) const {
  // If today is the 10th and the last instance stands on the 12th, the search begins at the 13th.
  // A row without a date does not move it, because an invalid date loses in std::max.
  QDate earliest = context_.Today();
  for (const Record& row : PTMITable.Select("REMIND", {master["S_USER_ID"]})) {
    if (row["T_INSTANCE"].AsBoolean() && row["T_RECUR_ID"] == master["T_ID"]) {
      earliest = std::max(earliest, row["T_DATETODO"].AsDate().addDays(1));
    }
  }
  // Steps from the start by the rule, not from `earliest`, and becomes null once the series end is
  // passed.
  QDate date = master["T_DATETODO"].AsDate();
  while (date.isValid() && date < earliest) date = NextDate(master, date);
  return date;
}

void Series::Copy(const Record& from, std::initializer_list<const char*> fields) {
  for (const char* field : fields) PTMITable[field].Set(from[field]);
}

void Series::AssignInstance(const Record& from, RecordId master, QDate date) {
  Copy(from, {"S_USER_ID", "T_DESCRIPT", "T_TASKGRID", "T_TASKGRNM", "T_MREMINFL", "T_REM_TIME",
              "T_RMPERIOD", "T_PRIVE_FL", "T_TEMPL_FL", "T_DATETO_P", "T_DURAT_P", "T_PRIORITY",
              "T_REC_TIME"});
  PTMITable["T_RECUR_ID"].Set(master);
  PTMITable["T_DATETODO"].Set(date);
  // Computed from the row being filled, so the copied fields and the date must be in it already.
  PTMITable["T_DATEFR_P"].Set(StartOfWork(PTMITable.Current()));
  // The series has its own reminder flag. Switching off the reminder of one instance therefore
  // does not carry over to the next.
  PTMITable["T_REMINDFL"].Set(from["T_MREMINFL"].AsBoolean());
  PTMITable["T_TDATEREM"].Set(DueSerial(PTMITable.Current()));
  PTMITable["T_NOTIFIED"].Set(false);
  PTMITable["T_RECUR_FL"].Set(false);
  PTMITable["T_INSTANCE"].Set(true);
  PTMITable["T_L_INSTAN"].Set(true);
}

void Series::AssignRecord(const Record& master, QDate date) {
  // Taken before the row is overwritten, to tell below whether anything about the reminder has
  // changed. If not, its state is put back, and a new description alone does not bring up a
  // reminder that has been given.
  const Record before = PTMITable.Current();
  AssignInstance(master, master["T_ID"].AsInteger(), date);
  Copy(master,
       {"T_TIMETODO", "T_DURATODO", "M_ID", "T_DONE_P", "T_OWNER_ID", "T_L_CHANGE", "T_D_CHANGE"});
  const auto same = [&](const char* field) { return before[field] == PTMITable[field].Value(); };
  if (same("T_DATETODO") && same("T_REM_TIME") && same("T_REMINDFL")) {
    Copy(before, {"T_TDATEREM", "T_NOTIFIED"});
  } else {
    // A changed reminder that would have been due on an earlier day is due today instead.
    PTMITable["T_TDATEREM"].Set(
        std::max(DueSerial(PTMITable.Current()), DaySerial(context_.Today())));
  }
}

// Nobody has written a missed instance, so it bears the stamp of the one before.
void Series::AssignNewInstance(const Record& latest, QDate date) {
  AssignInstance(latest, latest["T_RECUR_ID"].AsInteger(), date);
  Copy(latest, {"T_TIMETODO", "T_DURATODO", "M_ID", "T_OWNER_ID", "T_L_CHANGE", "T_D_CHANGE"});
  PTMITable["T_DONE_P"].Set(false);
}

void Series::InsertTaskInstance(const Record& latest, QDate date) {
  PTMITable.Add([&] {
    AssignInstance(latest, latest["T_RECUR_ID"].AsInteger(), date);
    // This successor is stamped with the current user, whereas AssignNewInstance copies the stamp
    // of the instance before.
    StampEntry(context_, PTMITable);
    PTMITable["T_ID"].Set(SystemTable.GetNewID(PTMITable));
  });
}

}  // namespace vantorel
