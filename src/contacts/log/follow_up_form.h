#pragma once

#include "schedule/entry_dialog.h"
#include "schedule/free_busy_form.h"

namespace vantorel {

// What a contact hands to the follow-up task that is planned for it.
struct FollowUp {
  RecordId TaskUserID = 0;
  QString TaskText;
  bool TaskPrivate = false;
};

// The follow-up task of a contact: an entry in its owner's schedule.
class TContactsPTMForm : public TEntryDialog {
 public:
  // A new task in a free slot.
  TContactsPTMForm(QWidget* parent, AppContext& context, const FollowUp& follow_up,
                   const PickedSlot& slot);
  // The task that a contact has.
  TContactsPTMForm(QWidget* parent, AppContext& context, RecordId task);

  // The task that was made or kept; 0 when there is none.
  RecordId ContactTaskId() const { return task_; }

 private:
  TContactsPTMForm(QWidget* parent, AppContext& context, RecordId schedule_user, RecordId task);

  void BuildControls();
  void FormShow() override;
  void FormClose() override { PTMTable.PostIfEditing(); }
  void Place(const PickedSlot& slot);
  void ChangeDateClick();

  RecordId task_;
  int TaskFreeTime;  // in minutes
};

// Lets the user pick a free slot and enter a task there. Returns its id, or 0.
RecordId PlanFollowUp(QWidget* parent, AppContext& context, const FollowUp& follow_up);

}  // namespace vantorel
