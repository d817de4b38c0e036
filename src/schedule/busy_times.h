#pragma once

#include <vector>

#include "schedule/tables.h"

namespace vantorel {

// Which slots of the working day some users have taken, over three weeks. Days and slots are
// counted from 0.
class BusyTimes {
 public:
  static constexpr int kDays = 21;
  enum State { Free, Mine, Colleague, Several };

  // Every slot is free until Check() has run.
  BusyTimes(const CurrentUser& viewer, QDate start, int interval_index);

  // Shows the entries that begin on a slot; those with an unreadable time are passed over.
  void Check(const Table& schedule, const std::vector<RecordId>& users);

  int SlotCount() const { return slot_count_; }
  int SlotLength() const { return length_; }  // in minutes
  QTime TimeOf(int slot) const;
  QDate DateOf(int day) const { return start_.addDays(day); }

  // A user is named once for each of his entries there.
  const std::vector<RecordId>& UsersAt(int day, int slot) const;
  State StateAt(int day, int slot) const;
  int FreeMinutesFrom(int day, int slot) const;

 private:
  void Mark(const Record& entry);

  RecordId viewer_;
  QDate start_;
  int first_minute_;
  int length_;
  int slot_count_;
  std::vector<std::vector<RecordId>> cells_;
};

}  // namespace vantorel
