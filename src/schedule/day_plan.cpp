#include "schedule/day_plan.h"

#include "dataset/formats.h"
#include "schedule/times.h"

namespace vantorel {

void DaySlot::Place(Dataset& row) const {
  row["T_DATETODO"].Set(date);
  row["T_TIMETODO"].Set(ToHourMinuteText(time));
  if (row["T_DURATODO"].IsNull()) row["T_DURATODO"].Set(kDefaultDuration);
}

DayPlan::DayPlan(const CurrentUser& viewer, RecordId schedule_user, QDate date, int interval_index)
    : first_minute_(MinutesOf(viewer.DayStart)), SlotInterval(SlotMinutes(interval_index)) {
  const int last_minute = std::max(first_minute_, MinutesOf(viewer.DayEnd));
  for (int minute = first_minute_; minute <= last_minute; minute += SlotInterval) {
    slots_.push_back({schedule_user, date, TimeAfter(minute)});
  }
}

void DayPlan::Enter(const Record& entry, const ScheduleRights& rights) {
  const std::optional<int> first = RowAt(entry["T_TIMETODO"]);
  if (!first || !rights.ShowsBusyTime(entry)) return;
  slots_[*first].entry = entry;
  slots_[*first].text = rights.ShowDescription(entry) ? entry["T_DESCRIPT"].AsString() : QString();
  const std::optional<int> minutes = MinutesIn(entry["T_DURATODO"]);
  if (!minutes) return;
  total_minutes_ += *minutes;
  for (int row = *first; row < std::min(*first + SlotsFor(*minutes), Count()); ++row) {
    slots_[row].SlotState = row == *first ? DaySlot::Start : DaySlot::Continuation;
    slots_[row].SlotTaskId = entry["T_ID"].AsInteger();
  }
}

std::optional<int> DayPlan::RowAt(const Datum& hour_minute_text) const {
  const int offset = MinutesIn(hour_minute_text).value_or(-1) - first_minute_;
  if (offset < 0 || offset % SlotInterval != 0 || offset / SlotInterval >= Count())
    return std::nullopt;
  return offset / SlotInterval;
}

int DayPlan::FirstRowOf(int row) const {
  const DaySlot& covered = slots_.at(row);
  if (covered.SlotState != DaySlot::Continuation) return row;
  while (row > 0 && slots_[row].entry["T_ID"].AsInteger() != covered.SlotTaskId) --row;
  return row;
}

int DayPlan::FreeTimeFrom(int row) const {
  int end = row;
  while (IsOpenTo(slots_.at(row).SlotTaskId, end)) ++end;
  return (end - row) * SlotInterval;
}

bool DayPlan::Accepts(const Record& dragged, int row) const {
  if (row < 0 || row >= Count()) return false;
  if (!slots_[row].text.isEmpty()) return slots_[row].entry["T_ID"] != dragged["T_ID"];
  const int end = row + SlotsFor(MinutesIn(dragged["T_DURATODO"]).value_or(0));
  while (row < end && IsOpenTo(dragged["T_ID"].AsInteger(), row)) ++row;
  return row == end;
}

bool DayPlan::IsOpenTo(RecordId entry, int row) const {
  return row < Count() && (slots_[row].SlotTaskId == 0 || slots_[row].SlotTaskId == entry);
}

}  // namespace vantorel
