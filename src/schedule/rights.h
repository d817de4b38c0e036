#pragma once

#include "core/app_context.h"

namespace vantorel {

// What the current user may do with one user's schedule, as that user grants it at this moment.
class ScheduleRights {
 public:
  // Throws when the user's settings file cannot be read.
  ScheduleRights(AppContext& context, RecordId schedule_user);
  static ScheduleRights On(AppContext& context, const Record& entry) {
    return {context, entry["S_USER_ID"].AsInteger()};
  }

  ScheduleRight RightsLevel() const { return level_; }
  bool IsOwnSchedule() const { return own_; }
  bool SeeAll() const;
  bool CanInsert() const;

  // Whether the task grid lists the entry, and whether its text may be shown or searched.
  bool MayList(const Record& entry) const { return SeeAll() || Wrote(entry); }
  bool ShowDescription(const Record& entry) const { return MayList(entry) && !IsClosed(entry); }
  // Whether the entry shows as busy time. One who grants nothing shows the guest only what the
  // guest wrote himself, as the free/busy grid shows nothing of his at all.
  bool ShowsBusyTime(const Record& entry) const {
    return level_ != ScheduleRight::None || Wrote(entry);
  }
  bool MayChange(const Record& entry) const;

  // Each refuses with its own message.
  void RequireInsert() const;
  void RequireEdit(const Record& entry) const;
  void RequireDelete(const Record& entry) const;

 private:
  bool Wrote(const Record& entry) const;
  bool IsClosed(const Record& entry) const { return !own_ && entry["T_PRIVE_FL"].AsBoolean(); }

  AppContext* context_;
  bool own_;
  ScheduleRight level_;
};

// Whether the user lets the current one see when he is busy. A settings file that cannot be read
// counts as one that says nothing.
bool ShowsBusyTimes(AppContext& context, RecordId user);

}  // namespace vantorel
