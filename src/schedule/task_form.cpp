/*
 * Sets up the entry dialog for a single task by hanging its check and defaults on the shared
 * rules, and closes once the table has posted.
 */
#include "schedule/task_form.h"

#include "controls/date_picker.h"

namespace vantorel {

TPTMTaskForm::TPTMTaskForm(QWidget* parent, AppContext& context, RecordId schedule_user,
                           QDate schedule_date, RecordId task)
    : TEntryDialog(parent, context, "PTMTaskForm", "Task Entry", schedule_user, task) {
  rules_.ReminderFloor = schedule_date;
  rules_.OnNewEntry = [this] { PTMTable["T_REM_TIME"].Set(0); };
  rules_.OnCheck = [this] { CheckTask(); };
  // Accepting here, and not on a button, keeps the dialog open when a save is refused.
  PTMTable.AfterPost = [this] {
    Context().Notifier.PostScheduleChanged();
    accept();
  };
  BuildControls();
}

void TPTMTaskForm::BuildControls() {
  SetContent(
      Column{Fields{{Label("TaskLabel", "Task"), DescriptionEdit()},
                    {Label("ExecutionLabel", "Execution"), DateEdit(PTMTable, "T_DATETODO")},
                    {Label("StartWorkLabel", "Start work"), StartWorkEdit()},
                    {Label("DurationLabel", "Duration"), PlannedDuration()},
                    {Label("GroupLabel", "Task Group"), GroupCombo()}},
             PriorityGroup(),
             Row{CheckBox("PrivateCheckBox", "Private", PTMTable, "T_PRIVE_FL"),
                 CheckBox("CompletedCheckBox", "Completed", PTMTable, "T_DONE_P"), Stretch()},
             Stretch(), Row{NotifyButton(), Stretch(), RecordButtons()}});
}

void TPTMTaskForm::CheckTask() {
  if (PTMTable["T_DESCRIPT"].IsNull()) Context().Refuse(Msg::TaskNeedsDescription);
  const Datum execution = PTMTable["T_DATETODO"].Value();
  // The planned end follows the execution date: with execution on the 5th, it becomes the 5th too.
  // Without an execution date the end stays as entered.
  if (!execution.IsNull()) PTMTable["T_DATETO_P"].Set(execution);
}

}  // namespace vantorel
