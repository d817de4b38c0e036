#pragma once

#include "schedule/rights.h"
#include "schedule/series.h"

namespace vantorel {

// The rules that every writer of the schedule follows: rights, defaults, the id and the stamp, the
// reminder, the successor of a latest instance, and the contact that points at a deleted entry.
//
// They take the table's BeforeInsert, AfterInsert, BeforeEdit, BeforePost and BeforeDelete. Telling
// the notifier is left to the writer's AfterPost.
class EntryRules {
 public:
  EntryRules(AppContext& context, Table& entries, RecordId schedule_user);
  EntryRules(const EntryRules&) = delete;
  EntryRules& operator=(const EntryRules&) = delete;

  RecordId ScheduleUserId;  // whose schedule new entries go to
  QDate ReminderFloor;      // a task's reminder falls no earlier than this; today when it is null
  Datum NoTaskLink;         // what a contact's T_ID becomes when its entry is deleted

  Handler OnNewEntry;  // the writer's own defaults
  Handler OnCheck;     // the writer's own checks and fields, before anything else is saved

  // Since the edit began.
  bool Changed(const char* field) const { return TaskBuffer[field] != entries_[field].Value(); }
  Series& Instances() { return series_; }

 private:
  void SetDefaults();
  void CopyTaskToBuffer();
  void PrepareSave();
  void FollowWithReminder();
  void ContinueSeries();
  void PrepareDelete();
  void UnlinkContacts(const Record& entry);

  AppContext& context_;
  Table& entries_;
  Record TaskBuffer;  // the row as it was when the edit began; false for a new one
  Series series_;
  Table groups_;
  IdCounterTable ids_;
};

// The checks of an entry that takes up time, for EntryRules::OnCheck: it has a text, lasts no
// longer than `free_minutes`, and its reminder lies ahead. A duration or a lead time that is too
// long is shortened before the save is refused, so that the next attempt succeeds.
void CheckTimedEntry(AppContext& context, Dataset& entry, int free_minutes);

// Completes the current row of a table that follows the EntryRules.
void MarkAsCompleted(Table& entries);

}  // namespace vantorel
