/*
 * Edits the master record of a series, with most of the work done in hooks around saving.
 * CheckMaster validates the dates, supplies a rule and due date where they are lacking, and notes
 * in StartChanged that the start has moved. After the post, MasterSaved hands that note to the
 * latest instance and clears it. EditRule saves the master, lets TRTaskForm change the rule in the
 * same record, and saves again.
 */
#include "schedule/recurring_task_form.h"

#include "controls/date_picker.h"
#include "schedule/rule_form.h"

namespace vantorel {

TPTMRTaskForm::TPTMRTaskForm(QWidget* parent, AppContext& context, RecordId schedule_user,
                             RecordId master)
    : TEntryDialog(parent, context, "PTMRTaskForm", "Recurring Task Entry", schedule_user, master) {
  rules_.OnNewEntry = [this] {
    PTMTable["T_DATEFR_P"].Set(Context().Today());
    PTMTable["T_REM_TIME"].Set(0);
  };
  rules_.OnCheck = [this] { CheckMaster(); };
  PTMTable.AfterPost = [this] { MasterSaved(); };
  BuildControls();
}

void TPTMRTaskForm::BuildControls() {
  SetContent(Column{
      Fields{{Label("TaskLabel", "Task"), DescriptionEdit()},
             {Label("StartDateLabel", "Start Date"),
              Row{DateEdit(PTMTable, "T_DATEFR_P"), Stretch(), Label("EndDateLabel", "End Date"),
                  DateEdit(PTMTable, "T_DATETO_P")}},
             {Label("StartWorkLabel", "Start work"), StartWorkEdit()},
             {Label("DurationLabel", "Duration"), PlannedDuration()},
             {Label("GroupLabel", "Task Group"), GroupCombo()}},
      PriorityGroup(), CheckBox("PrivateCheckBox", "Private", PTMTable, "T_PRIVE_FL"), Stretch(),
      Row{Button("RecurrenceBtn", "Recurrence", [this] { EditRule(); }), Stretch(), RecordButtons(),
          Button("CloseBtn", "Close", [this] { accept(); })}});
}

void TPTMRTaskForm::RequireStart() {
  if (PTMTable["T_DATEFR_P"].IsNull()) Context().Refuse(Msg::SeriesNeedsStart);
}

void TPTMRTaskForm::CheckMaster() {
  if (PTMTable["T_DESCRIPT"].IsNull()) Context().Refuse(Msg::TaskNeedsDescription);
  RequireStart();
  const QDate start = PTMTable["T_DATEFR_P"].AsDate();
  const QDate end = PTMTable["T_DATETO_P"].AsDate();
  if (end.isValid() && end < start) Context().Refuse(Msg::SeriesEndsBeforeStart);

  if (PTMTable.IsInserting() || PTMTable["T_DATETODO"].IsNull()) {
    PTMTable["T_RECUR_FL"].Set(true);
    PTMTable["T_REC_TIME"].Set(kDefaultRule);
    PTMTable["T_DATETODO"].Set(start);
  } else if (rules_.Changed("T_DATEFR_P")) {
    // A new start in the past does not bring back old dates: with a start of 1 March and today 10
    // March, the search begins on the 10th.
    PTMTable["T_DATETODO"].Set(CalculateNextOccurrence(PTMTable["T_REC_TIME"].AsString(),
                                                       std::max(Context().Today(), start)));
  }
  // Kept with || so that a moved start is remembered until MasterSaved has passed it on, even if a
  // post fails in between.
  StartChanged = StartChanged || rules_.Changed("T_DATEFR_P");
  PTMTable["T_MREMINFL"].Set(PTMTable["T_REMINDFL"].AsBoolean());
}

void TPTMRTaskForm::MasterSaved() {
  rules_.Instances().UpdateLastInstance(PTMTable.Current(), StartChanged);
  StartChanged = false;
  Context().Notifier.PostScheduleChanged();
}

void TPTMRTaskForm::EditRule() {
  PTMTable.UpdateRecord();
  RequireStart();
  // Posting first runs CheckMaster, so that a new master has its default rule and due date before
  // the dialog reads them. The table then goes back into edit because the dialog sets fields in
  // it.
  PTMTable.PostIfEditing();
  PTMTable.Edit();
  TRTaskForm(this, Context(), PTMTable).ShowModal();
  PTMTable.Post();
}

}  // namespace vantorel
