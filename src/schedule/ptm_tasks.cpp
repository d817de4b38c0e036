// The schedule window's task grid: its views, and what the user does with a task.
#include <QMouseEvent>

#include "controls/drag.h"
#include "controls/undelete_form.h"
#include "schedule/group_form.h"
#include "schedule/ptm_form.h"
#include "schedule/recurring_task_form.h"
#include "schedule/task_form.h"

namespace vantorel {

void TPTMmainForm::ConnectTaskGrid() {
  rules_.OnCheck = [this] {
    if (!PTMTable["T_DESCRIPT"].IsNull()) return;
    PTMTable.Cancel();
    Context().Refuse(Msg::EmptyRecord);
  };
  // The handler already on the table is copied into its wrapper and runs after the rights test.
  // One assigned later would replace the wrapper, so this must come after whatever sets the
  // table's own rules.
  for (Handler* before : {&PTMTable.BeforeEdit, &PTMTable.BeforeDelete}) {
    *before = [this, rule = *before] {
      if (!rights_.MayChange(PTMTable.Current())) ReminderGrid->StepAside();
      rule();
    };
  }
  PTMTable.AfterPost = [this] {
    Context().Notifier.PostScheduleChanged();
    ReDrawCalendar();
  };
  PTMTable.AfterDelete = [this] { ReDrawCalendar(); };
  PTMTable.Source().OnStateChange = [this] { EnableCommands(); };
  OfferToDeleteDamagedRows(PTMTable);

  On(TabSet, &QTabBar::currentChanged, [this] { TabChanged(); });
  ReminderDBGrid->OnMyMouseDown = [this](const QMouseEvent& event, int, int grid_row) {
    TaskPressed(event, grid_row > 0);
  };
  ReminderDBGrid->OnDblClick = [this] { TaskDoubleClicked(); };
  AcceptDrops(ReminderDBGrid, {[this](QWidget& source, QPoint) { return &source == ReminderGrid; },
                               [this](QWidget&, QPoint) {
                                 editor_.Unschedule(dragged_);
                                 RefreshSchedule();
                               }});
}

std::string TPTMmainForm::IndexChoice() const {
  static const std::string kTags[] = {"DATE_FROM", "USER_ID", "RECCURING", "DONE"};
  const QAction* order = orders_->checkedAction();
  return (rights_.IsOwnSchedule() ? "" : "P") +
         (order != nullptr ? order->data().toString().toStdString() : kTags[CurrentTab()]);
}

void TPTMmainForm::ApplyUserRange() {
  const ControlsHold hold(PTMTable);
  PTMTable.ClearFilters();
  PTMTable.SetIndexName(IndexChoice());
  // Active ends at an open bound of tomorrow: if today is the 10th, the bound is the 11th, itself
  // left out, so overdue tasks and those of the 10th are in. The other tabs take the user's whole
  // part of their index.
  PTMTable.SetRange(Including({ViewedUserId}),
                    CurrentTab() == Active ? Excluding({ViewedUserId, Context().Today().addDays(1)})
                                           : Including({ViewedUserId}));
  // A guest who may not read everything gets only the rows he wrote, the same line that
  // ScheduleRights::MayList draws.
  if (rights_.SeeAll()) return;
  try {
    PTMTable.AddFilter("T_OWNER_ID", Comparison::Equal, Context().User.CurrentUserId);
    PTMTable.ActivateFilters();
  } catch (const Error&) {
    // Unfiltered, the grid would list the rows that the guest may not see: it lists none.
    PTMTable.ClearFilters();
    PTMTable.AddFilter([](const Record&) { return false; });
    PTMTable.ActivateFilters();
    ShowError(Msg::OwnerFilterFailed);
  }
}

void TPTMmainForm::TabChanged() {
  if (CurrentTab() == shown_tab_) return;
  // A change that cannot be saved keeps its tab, and stays in edit for the user to mend.
  if (!Guard(this, [this] {
        ReminderDBGrid->PostOrCancelRequired();
        PTMTable.CheckBrowseMode();
      })) {
    // This raises currentChanged again; the nested call finds the bar back on shown_tab_ and
    // returns at once.
    return TabSet->setCurrentIndex(shown_tab_);
  }
  shown_tab_ = CurrentTab();
  // IndexChoice prefers a checked order to the tab, so it has to be unchecked before
  // ApplyUserRange picks the index.
  if (QAction* order = orders_->checkedAction()) order->setChecked(false);
  PTMTable.Source().SetAutoEdit(CurrentTab() <= ToDo);
  ReminderDBGrid->SetSelectedIDs({});
  EnableCommands();
  ApplyUserRange();
}

void TPTMmainForm::EnableCommands() {
  NewTaskItem->setEnabled(!PTMTable.IsEditing() && CurrentTab() != Completed);
  NewTaskBtn->setEnabled(CurrentTab() != Completed);
  CompletedBitBtn->setEnabled(CurrentTab() <= ToDo);
  for (QMenu* orders : {GroupByMenu, SortByMenu}) {
    orders->menuAction()->setEnabled(CurrentTab() == ToDo);
  }
}

void TPTMmainForm::TaskPressed(const QMouseEvent& event, bool on_row) {
  const Record& task = PTMTable.Current();
  ShowStamp(task);
  const bool movable = on_row && ReminderDBGrid->IsEditable() && !task["T_L_INSTAN"].AsBoolean();
  if (!movable || event.button() != Qt::LeftButton) return;
  // Filled before the drag begins: the drop handler in ConnectTaskGrid takes the entry from
  // dragged_ and not from the widget it came from.
  dragged_ = task;
  BeginDrag(ReminderDBGrid);
}

void TPTMmainForm::TaskDoubleClicked() {
  SavePendingInput();
  const Record task = PTMTable.Current();
  if (task["T_DESCRIPT"].IsNull()) Context().Refuse(Msg::NoTaskChosen);
  rights_.RequireEdit(task);
  if (CurrentTab() == Completed) Context().Refuse(Msg::MayNotEditEntry);
  const bool on_alarm = ReminderDBGrid->SelectedField() == &PTMTable["T_REMINDFL"];
  // A double click toggles the reminder only in the alarm column, outside Recurring, on a task
  // that has a date; otherwise it opens the task.
  if (CurrentTab() == Recurring || !on_alarm || task["T_DATETODO"].IsNull()) {
    return OpenTask(task["T_ID"].AsInteger());
  }
  editor_.ToggleTaskReminder(task, CalendarPanel->SelectedDate());
  RefreshSchedule();
}

void TPTMmainForm::OpenTask(RecordId task) {
  if (CurrentTab() == Recurring) {
    TPTMRTaskForm(this, Context(), ViewedUserId, task).ShowModal();
  } else {
    TPTMTaskForm(this, Context(), ViewedUserId, CalendarPanel->SelectedDate(), task).ShowModal();
  }
  RefreshSchedule();
}

void TPTMmainForm::NewTask() {
  SavePendingInput();
  // On the Recurring tab a missing insert right is refused with a message; on the others the call
  // ends quietly.
  if (CurrentTab() == Recurring) rights_.RequireInsert();
  if (rights_.CanInsert()) OpenTask(0);
}

void TPTMmainForm::CompleteTasks() {
  SavePendingInput();
  std::vector<RecordId> tasks;
  for (const QString& id : ReminderDBGrid->SelectedIDs()) tasks.push_back(id.toInt());
  // The selection counts only from two tasks on. With one selected, say 12, while the cursor is on
  // 15, task 15 is completed.
  if (tasks.size() <= 1) tasks = {PTMTable["T_ID"].AsInteger()};
  // Those that were done before a failure must leave the list too.
  if (Guard(this, [&] { editor_.Complete(tasks); })) ReminderDBGrid->SetSelectedIDs({});
  RefreshSchedule();
}

void TPTMmainForm::EditGroups() {
  SavePendingInput();
  // The level is read afresh instead of from rights_, so a grant withdrawn since rights_ was set
  // counts here.
  if (ScheduleRights(Context(), ViewedUserId).RightsLevel() != ScheduleRight::Full) {
    Context().Refuse(Msg::RightNotGranted);
  }
  TEditGroupForm(this, Context(), ViewedUserId).ShowModal();
  RefreshSchedule();
}

void TPTMmainForm::Undelete() {
  SavePendingInput();
  const auto visible = [this](const Record& entry) {
    return entry["S_USER_ID"].AsInteger() == ViewedUserId && rights_.ShowDescription(entry);
  };
  UndeleteRecords(*this, PTMTable, visible, [this](const Record& entry, const Handler& undelete) {
    // Rights are taken anew for the user the entry belongs to. Both are needed: a guest with
    // ReadOnly passes RequireEdit on an open entry he wrote but fails RequireInsert.
    const ScheduleRights rights = ScheduleRights::On(Context(), entry);
    rights.RequireEdit(entry);
    rights.RequireInsert();
    undelete();
    rules_.Instances().Readmit(entry);
    Context().Notifier.PostScheduleChanged();
  });
  RefreshSchedule();
}

}  // namespace vantorel
