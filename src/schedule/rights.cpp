/*
 * Reduces what the current user may do with a schedule to one level, fixed at construction: Full
 * for the owner, otherwise what the owner's settings grant. Two facts about an entry modify it: a
 * guest may also change what he wrote himself, and a private entry is closed to guests.
 */
#include "schedule/rights.h"

namespace vantorel {

using enum ScheduleRight;

ScheduleRights::ScheduleRights(AppContext& context, RecordId schedule_user)
    : context_(&context),
      own_(schedule_user == context.User.CurrentUserId),
      level_(own_ ? Full
                  : context.SettingsOf(schedule_user).ScheduleRightOf(context.User.CurrentUserId)) {
}

bool ScheduleRights::SeeAll() const {
  return level_ == Full || level_ == ReadOnly || level_ == ReadAppend;
}

bool ScheduleRights::CanInsert() const {
  return level_ == Full || level_ == AppendOnly || level_ == ReadAppend;
}

bool ScheduleRights::MayChange(const Record& entry) const {
  // The private flag is tested first, so it shuts out even a guest with Full, or the one who wrote
  // the entry.
  return !IsClosed(entry) && (level_ == Full || Wrote(entry));
}

void ScheduleRights::RequireInsert() const {
  if (!CanInsert()) context_->Refuse(Msg::MayNotInsertEntry);
}

void ScheduleRights::RequireEdit(const Record& entry) const {
  if (!MayChange(entry)) context_->Refuse(Msg::MayNotEditEntry);
}

void ScheduleRights::RequireDelete(const Record& entry) const {
  if (!MayChange(entry)) context_->Refuse(Msg::MayNotDeleteEntry);
}

bool ScheduleRights::Wrote(const Record& entry) const {
  return entry["T_OWNER_ID"].AsInteger() == context_->User.CurrentUserId;
}

bool ShowsBusyTimes(AppContext& context, RecordId user) {
  try {
    return ScheduleRights(context, user).RightsLevel() != None;
  } catch (const Error&) {
    return true;
  }
}

}  // namespace vantorel
