/*
 * Plans and edits the schedule task that follows on a contact. For a new task PlanFollowUp shows
 * the free/busy grid first, and the picked slot opens the dialog with date and time filled in; an
 * existing task opens the dialog directly. The outcome travels in task_, which takes the saved
 * task's id after a post and becomes 0 after a delete or when the task is missing.
 */
#include "contacts/log/follow_up_form.h"

#include "controls/time_edit.h"
#include "dataset/formats.h"
#include "schedule/duration_entry.h"
#include "schedule/times.h"

namespace vantorel {

TContactsPTMForm::TContactsPTMForm(QWidget* parent, AppContext& context, RecordId schedule_user,
                                   RecordId task)
    : TEntryDialog(parent, context, "ContactsPTMForm", "New Contact", schedule_user, task),
      task_(task),
      TaskFreeTime(kMinutesPerDay - 1) {
  rules_.NoTaskLink = 0;
  rules_.OnCheck = [this] { CheckTimedEntry(Context(), PTMTable, TaskFreeTime); };
  PTMTable.AfterPost = [this] {
    // Read from the saved record, so a new task that is dismissed without a post leaves task_ at
    // 0.
    task_ = PTMTable["T_ID"].AsInteger();
    Context().Notifier.PostScheduleChanged();
    accept();
  };
  PTMTable.AfterDelete = [this] {
    task_ = 0;
    // Deleting closes the dialog as rejected although something has changed, so callers have to
    // compare task ids and not rely on the dialog's result.
    reject();
  };
  BuildControls();
}

TContactsPTMForm::TContactsPTMForm(QWidget* parent, AppContext& context, const FollowUp& follow_up,
                                   const PickedSlot& slot)
    : TContactsPTMForm(parent, context, follow_up.TaskUserID, 0) {
  // Runs when the new entry is begun, after this constructor's arguments may be gone, and
  // therefore keeps its own copies of them.
  rules_.OnNewEntry = [this, follow_up, slot] {
    Place(slot);
    PTMTable["T_DESCRIPT"].Set(follow_up.TaskText);
    PTMTable["T_PRIVE_FL"].Set(follow_up.TaskPrivate);
    PTMTable["T_DURATODO"].Set(kDefaultDuration);
    PTMTable["T_REM_TIME"].Set(kDefaultLeadTime);
  };
}

TContactsPTMForm::TContactsPTMForm(QWidget* parent, AppContext& context, RecordId task)
    : TContactsPTMForm(parent, context, context.User.CurrentUserId, task) {}

void TContactsPTMForm::BuildControls() {
  // A new task has just been given its slot, so its duration is open and its date fixed. For an
  // existing one it is the reverse: the date can be changed and the duration is locked.
  const bool EditExistingTask = task_ != 0;
  QWidget* duration = Narrow(DurationEdit(PTMTable, "T_DURATODO", "00:15"), 8);
  duration->setEnabled(!EditExistingTask);
  TKVDBTimeEdit* time = Narrow(TimeEdit(PTMTable, "T_TIMETODO"), 10);
  // Date and time change through Place alone, which also renews TaskFreeTime; typing a time here
  // would leave the check with the limit of another slot.
  time->SetReadOnly(true);
  time->setFocusPolicy(Qt::NoFocus);
  QPushButton* change_date = Button("ChangeDateBtn", "Change Date", [this] { ChangeDateClick(); });
  change_date->setEnabled(EditExistingTask);
  auto* lead = new DurationEntry(Context(), PTMTable, DurationEntry::Use::LeadTime,
                                 {"", "min(s)", "hour(s)", "day(s)", "month(s)", "year(s)"});
  SetContent(Column{
      Fields{{Label("TaskLabel", "Task"), DescriptionEdit()},
             {Label("DateLabel", "Date"),
              Row{Narrow(ReadOnlyEdit(PTMTable, "T_DATETODO"), 11), time, change_date, Stretch()}},
             {Label("DurationLabel", "Duration"),
              Row{duration, CheckBox("PRIVATEFLG", "Private", PTMTable, "T_PRIVE_FL"), Stretch()}},
             {CheckBox("REMINDFLG", "Reminder for", PTMTable, "T_REMINDFL"),
              Row{lead, Label("BeforehandLabel", "beforehand"), Stretch()}}},
      Stretch(), Row{Stretch(), RecordButtons()}});
}

void TContactsPTMForm::FormShow() {
  // The linked task may have been deleted from the schedule in the meantime. Setting task_ to 0
  // lets the contact drop the dead link.
  if (task_ == 0 || PTMTable.Lookup("T_ID", {task_})) return TEntryDialog::FormShow();
  task_ = 0;
  ShowError(Msg::FollowUpTaskMissing);
  reject();
}

void TContactsPTMForm::Place(const PickedSlot& slot) {
  PTMTable["T_DATETODO"].Set(slot.FreeBusyDate);
  PTMTable["T_TIMETODO"].Set(ToHourMinuteText(slot.time));
  // A slot with 90 free minutes gives a limit of 90, while a wholly free day of 1440 is cut to
  // 1439.
  TaskFreeTime = std::min(slot.free_minutes, kMinutesPerDay - 1);
}

void TContactsPTMForm::ChangeDateClick() {
  // Shows the schedule of the user the task belongs to, who need not be the current one.
  TFreeBusyForm grid(this, Context(), TFreeBusyForm::Picks::FreeSlotOrDay, Context().Today(),
                     PTMTable["S_USER_ID"].AsInteger());
  if (!grid.ShowModal()) return;
  PTMTable.Edit();
  Place(grid.Picked());
}

RecordId PlanFollowUp(QWidget* parent, AppContext& context, const FollowUp& follow_up) {
  RecordId task = 0;
  TFreeBusyForm grid(parent, context, TFreeBusyForm::Picks::FreeSlotOrDay, context.Today(),
                     follow_up.TaskUserID);
  // The dialog opens on top of the grid. Each pick overwrites `task`, so the last dialog decides:
  // 0 if it saved nothing, and also 0 if no slot was ever picked.
  grid.OnPicked = [&](const PickedSlot& slot) {
    TContactsPTMForm dialog(&grid, context, follow_up, slot);
    dialog.ShowModal();
    task = dialog.ContactTaskId();
  };
  grid.ShowModal();
  return task;
}

}  // namespace vantorel
