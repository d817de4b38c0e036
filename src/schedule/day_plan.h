#pragma once

#include <vector>

#include "dataset/dataset.h"
#include "schedule/rights.h"

namespace vantorel {

// One time slot of one user's day.
struct DaySlot {
  enum State { Free, Start, Continuation };

  // Puts the row that is being edited here; one without a duration gets the default.
  void Place(Dataset& row) const;
  bool SlotAlarm() const { return entry["T_REMINDFL"].AsBoolean(); }

  RecordId user = 0;
  QDate date;
  QTime time;

  Record entry;  // the one that begins here
  QString text;  // of that entry, if the viewer may see it
  State SlotState = Free;
  RecordId SlotTaskId = 0;  // the entry that covers the slot
};

// A day of a schedule, cut into the slots of the viewer's working hours, which are counted from 0.
class DayPlan {
 public:
  DayPlan() = default;
  DayPlan(const CurrentUser& viewer, RecordId schedule_user, QDate date, int interval_index);

  // In the order of their times. One that does not begin exactly on a slot is left out, and so is
  // one that the rights do not show as busy time.
  void Enter(const Record& entry, const ScheduleRights& rights);

  int Count() const { return static_cast<int>(slots_.size()); }
  const DaySlot& operator[](int row) const { return slots_.at(row); }
  std::optional<int> RowAt(const Datum& hour_minute_text) const;
  int TotalTime() const { return total_minutes_; }

  // Where the entry that covers a row begins.
  int FirstRowOf(int row) const;
  // In minutes, from this row to the next other entry or the day's end.
  int FreeTimeFrom(int row) const;
  // Whether an entry fits in from this row on, or would replace one whose text is shown there.
  bool Accepts(const Record& dragged, int row) const;

 private:
  int SlotsFor(int minutes) const {
    return std::max(1, (minutes + SlotInterval - 1) / SlotInterval);
  }
  bool IsOpenTo(RecordId entry, int row) const;

  int first_minute_ = 0;
  int SlotInterval = 1;  // in minutes
  int total_minutes_ = 0;
  std::vector<DaySlot> slots_;
};

}  // namespace vantorel
