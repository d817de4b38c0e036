/*
 * Sets up the dialog for an entry in a slot of the day grid. The constructor hands TEntryDialog
 * its rules as callbacks and then has BuildControls bind the widgets to fields of PTMTable.
 * Callbacks and widgets share that table, so what one writes the others see.
 */
#include "schedule/timed_entry_form.h"

#include "controls/time_edit.h"
#include "schedule/duration_entry.h"
#include "schedule/times.h"

namespace vantorel {

TReminderEditForm::TReminderEditForm(QWidget* parent, AppContext& context, const DaySlot& slot,
                                     int free_minutes)
    : TEntryDialog(parent, context, "ReminderEditForm", "Edit Reminder", slot.user,
                   slot.entry["T_ID"].AsInteger()),
      EntryFreeTime(free_minutes) {
  rules_.NoTaskLink = 0;
  // The slot is captured by value: the callback stays in rules_ after the constructor, when the
  // caller's slot may be gone.
  rules_.OnNewEntry = [this, slot] {
    slot.Place(PTMTable);
    PTMTable["T_REM_TIME"].Set(kDefaultLeadTime);
  };
  // EntryFreeTime is read through `this` when the check runs, so the check uses the member and not
  // the argument.
  rules_.OnCheck = [this] { CheckTimedEntry(Context(), PTMTable, EntryFreeTime); };
  PTMTable.AfterPost = [this] { accept(); };
  BuildControls();
}

void TReminderEditForm::BuildControls() {
  SetContent(
      Column{Fields{{Label("TaskLabel", "Task"), DescriptionEdit()},
                    {Label("DurationLabel", "Duration"),
                     Row{Narrow(DurationEdit(PTMTable, "T_DURATODO", "00:15"), 8), Stretch(),
                         CheckBox("PRIVATEFLG", "Private", PTMTable, "T_PRIVE_FL"),
                         CheckBox("AvailableFlg", "Available", PTMTable, "T_NOTBUSY")}},
                    {CheckBox("REMINDFLG", "Reminder for", PTMTable, "T_REMINDFL"),
                     Row{new DurationEntry(Context(), PTMTable, DurationEntry::Use::LeadTime),
                         Label("BeforehandLabel", "beforehand"), Stretch()}}},
             Stretch(), Row{NotifyButton(), Stretch(), RecordButtons()}});
}

}  // namespace vantorel
