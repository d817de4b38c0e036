#pragma once

#include "schedule/day_plan.h"
#include "schedule/entry_rules.h"

namespace vantorel {

// What the schedule window does to entries in one stroke. Each function reads the entry again,
// follows the EntryRules and tells the notifier.
class ScheduleEditor {
 public:
  explicit ScheduleEditor(AppContext& context);

  // A start time that cannot be read is erased on the way, which makes its entry a task.
  DayPlan ReadDay(const ScheduleRights& rights, RecordId user, QDate date, int interval_index);
  // The entry that begins in the slot by now; false when there is none.
  Record EntryAt(const DaySlot& slot) const;

  void Add(const DaySlot& slot, const QString& text);
  void Describe(const Record& entry, const QString& text);
  void Delete(const Record& entry);
  // Refuses all of them when one may not be changed.
  void Complete(const std::vector<RecordId>& ids);

  void Move(const Record& entry, const DaySlot& slot);
  // The target takes over what the source says, and only then is the source deleted.
  void Replace(const Record& target, const Record& source);
  void Unschedule(const Record& entry);

  // An entry's reminder is for its very start, and stays off when that has passed.
  void ToggleEntryReminder(const Record& entry);
  void ToggleTaskReminder(const Record& task, QDate earliest);

 private:
  void GoTo(const Record& entry);
  void Change(const Record& entry, const Handler& change);
  void EraseStartTime(const Record& entry);
  void DropPastReminder();

  AppContext& context_;
  Table entries_;
  EntryRules rules_;
};

}  // namespace vantorel
