/*
 * Carries out single edits on the schedule's entries through one table object, entries_, that the
 * edits share with rules_. Every write acts on the row under that table's cursor, so an edit of an
 * existing entry first moves the cursor with GoTo, and most then run their assignments inside
 * Update by way of Change. Each post ends in AfterPost, which tells the notifier.
 */
#include "schedule/schedule_editor.h"

#include <cmath>

#include "base/scoped_value.h"
#include "dataset/formats.h"
#include "schedule/times.h"

namespace vantorel {

ScheduleEditor::ScheduleEditor(AppContext& context)
    : context_(context),
      entries_(ScheduleTable(context)),
      rules_(context, entries_, context.User.CurrentUserId) {
  entries_.AfterPost = [this] { context_.Notifier.PostScheduleChanged(); };
}

DayPlan ScheduleEditor::ReadDay(const ScheduleRights& rights, RecordId user, QDate date,
                                int interval_index) {
  DayPlan plan(context_.User, user, date, interval_index);
  for (const Record& entry : entries_.Select("REMIND", {user, date})) {
    const Datum start = entry["T_TIMETODO"];
    // A null start is already a task and is left alone. Only a start that is present but gives no
    // minutes is erased, and only where the rights allow a change.
    if (!start.IsNull() && !MinutesIn(start) && rights.MayChange(entry)) EraseStartTime(entry);
    plan.Enter(entry, rights);
  }
  return plan;
}

Record ScheduleEditor::EntryAt(const DaySlot& slot) const {
  // Of two that begin together, the grid shows the last.
  const std::vector<Record> entries =
      entries_.Select("REMIND", {slot.user, slot.date, ToHourMinuteText(slot.time)});
  return entries.empty() ? Record() : entries.back();
}

void ScheduleEditor::Add(const DaySlot& slot, const QString& text) {
  // The rules were constructed with the current user's id, but the slot may be in another user's
  // schedule. The id stays set after the call.
  rules_.ScheduleUserId = slot.user;
  entries_.Add([&] {
    slot.Place(entries_);
    entries_["T_DESCRIPT"].Set(text);
    entries_["T_REMINDFL"].Set(false);
    entries_["T_REM_TIME"].Set(0);
  });
}

void ScheduleEditor::Describe(const Record& entry, const QString& text) {
  Change(entry, [&] { entries_["T_DESCRIPT"].Set(text); });
}

void ScheduleEditor::Delete(const Record& entry) {
  GoTo(entry);
  entries_.Delete();
}

// Works in two passes, so that a refusal in the first comes before anything has been written. Ids
// that are no longer found are passed over.
void ScheduleEditor::Complete(const std::vector<RecordId>& ids) {
  std::vector<Record> tasks;
  for (const RecordId id : ids) {
    const Record task = entries_.Lookup("T_ID", {id});
    if (!task) continue;
    ScheduleRights::On(context_, task).RequireEdit(task);
    tasks.push_back(task);
  }
  for (const Record& task : tasks) {
    GoTo(task);
    MarkAsCompleted(entries_);
  }
}

void ScheduleEditor::Move(const Record& entry, const DaySlot& slot) {
  Change(entry, [&] {
    slot.Place(entries_);
    // Must follow Place, because the due time is computed from the row as it now stands.
    DropPastReminder();
  });
}

void ScheduleEditor::Replace(const Record& target, const Record& source) {
  const engine::RecordLock lock = entries_.Lock(source);
  GoTo(source);
  // Kept as a record of its own, because Change moves the cursor to the target. If that change
  // throws, Delete is not reached and the source remains.
  const Record taken = entries_.Current();
  ScheduleRights::On(context_, taken).RequireDelete(taken);
  Change(target, [&] {
    entries_["T_DESCRIPT"].Set(taken["T_DESCRIPT"]);
    entries_["T_REM_TIME"].Set(taken["T_REM_TIME"]);
    if (taken["T_DURATODO"].IsNull()) entries_["T_DURATODO"].Set(kDefaultDuration);
    // A private text stays private wherever it goes.
    if (taken["T_PRIVE_FL"].AsBoolean()) entries_["T_PRIVE_FL"].Set(true);
    DropPastReminder();
  });
  Delete(taken);
}

void ScheduleEditor::Unschedule(const Record& entry) {
  Change(entry, [&] {
    entries_["T_TIMETODO"].Clear();
    entries_["T_REMINDFL"].Set(false);
    // The whole days stay and the fraction goes with the start time: 2.25 becomes 2.
    entries_["T_REM_TIME"].Set(std::trunc(entries_["T_REM_TIME"].AsFloat()));
  });
}

void ScheduleEditor::ToggleEntryReminder(const Record& entry) {
  Change(entry, [&] {
    const bool on = !entries_["T_REMINDFL"].AsBoolean() &&
                    !IsPast(StartSerial(entries_.Current()), context_.Now());
    entries_["T_REMINDFL"].Set(on);
    if (!on) return;
    entries_["T_REM_TIME"].Set(0);
    entries_["T_RMPERIOD"].Set(0);
  });
}

void ScheduleEditor::ToggleTaskReminder(const Record& task, QDate earliest) {
  // Holds for this one change; the former floor comes back when the function is left, also by an
  // exception.
  const ScopedValue floor(rules_.ReminderFloor, earliest);
  Change(task, [&] { entries_["T_REMINDFL"].Set(!entries_["T_REMINDFL"].AsBoolean()); });
}

void ScheduleEditor::GoTo(const Record& entry) {
  if (!entries_.GotoRecord(entry)) context_.Refuse(Msg::EntryIsGone);
}

void ScheduleEditor::Change(const Record& entry, const Handler& change) {
  GoTo(entry);
  entries_.Update(change);
}

void ScheduleEditor::EraseStartTime(const Record& entry) {
  try {
    Change(entry, [&] {
      entries_["T_TIMETODO"].Clear();
      entries_["T_REM_TIME"].Set(0);
    });
  } catch (const Error& failure) {
    if (failure.Kind() != Fault::Locked) throw;  // else it is left for the next reading
  }
}

void ScheduleEditor::DropPastReminder() {
  if (IsPast(DueSerial(entries_.Current()), context_.Now())) entries_["T_REMINDFL"].Set(false);
  // Cleared even when the reminder stays on, so that it can be given again at the new time.
  entries_["T_NOTIFIED"].Set(false);
}

}  // namespace vantorel
