#include "schedule/busy_times.h"

#include "schedule/times.h"

namespace vantorel {
namespace {

// The slots begin before the day's end; the half-hour grid shows the end itself as well.
int CountSlots(int working_minutes, int length) {
  return std::max(1, (working_minutes + length - 1) / length) + (length == 30 ? 1 : 0);
}

}  // namespace

BusyTimes::BusyTimes(const CurrentUser& viewer, QDate start, int interval_index)
    : viewer_(viewer.CurrentUserId),
      start_(start),
      first_minute_(MinutesOf(viewer.DayStart)),
      length_(SlotMinutes(interval_index)),
      slot_count_(CountSlots(MinutesOf(viewer.DayEnd) - first_minute_, length_)),
      cells_(static_cast<size_t>(kDays) * slot_count_) {}

void BusyTimes::Check(const Table& schedule, const std::vector<RecordId>& users) {
  for (std::vector<RecordId>& cell : cells_) cell.clear();
  for (const RecordId user : users) {
    for (int day = 0; day < kDays; ++day) {
      for (const Record& entry : schedule.Select("FREEBUSY", {user, DateOf(day)})) Mark(entry);
    }
  }
}

void BusyTimes::Mark(const Record& entry) {
  const std::optional<int> start = MinutesIn(entry["T_TIMETODO"]);
  if (!start || (*start - first_minute_) % length_ != 0) return;
  const auto day = static_cast<int>(start_.daysTo(entry["T_DATETODO"].AsDate()));
  const int first = (*start - first_minute_) / length_;
  const int count = std::max(1, MinutesIn(entry["T_DURATODO"]).value_or(0) / length_);
  for (int slot = std::max(first, 0); slot < std::min(first + count, slot_count_); ++slot) {
    cells_[day * slot_count_ + slot].push_back(entry["S_USER_ID"].AsInteger());
  }
}

QTime BusyTimes::TimeOf(int slot) const { return TimeAfter(first_minute_ + slot * length_); }

const std::vector<RecordId>& BusyTimes::UsersAt(int day, int slot) const {
  return cells_.at(day * slot_count_ + slot);
}

BusyTimes::State BusyTimes::StateAt(int day, int slot) const {
  const std::vector<RecordId>& users = UsersAt(day, slot);
  if (users.empty()) return Free;
  if (std::ranges::count(users, viewer_) == std::ssize(users)) return Mine;
  return users.size() == 1 ? Colleague : Several;
}

int BusyTimes::FreeMinutesFrom(int day, int slot) const {
  int end = slot;
  while (end < slot_count_ && StateAt(day, end) == Free) ++end;
  return (end - slot) * length_;
}

}  // namespace vantorel
