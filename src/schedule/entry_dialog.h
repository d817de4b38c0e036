#pragma once

#include "controls/form.h"
#include "controls/lookup.h"
#include "schedule/entry_rules.h"

namespace vantorel {

// A dialog on one row of the schedule. Cancel and Delete close it, and closing it saves a change.
class TEntryDialog : public TDialog {
 protected:
  // `entry` is the T_ID of the row to edit, or 0 for a new one.
  TEntryDialog(QWidget* parent, AppContext& context, const QString& name, const QString& caption,
               RecordId schedule_user, RecordId entry);

  void FormShow() override;
  void FormClose() override { PTMTable.CheckBrowseMode(); }
  void keyPressEvent(QKeyEvent* event) override;

  // Words for layouts.
  QWidget* DescriptionEdit();
  Item StartWorkEdit();
  QWidget* GroupCombo();
  Item PlannedDuration();
  QWidget* PriorityGroup();
  QWidget* NotifyButton();
  Item RecordButtons();  // Delete, OK and Cancel

  Table& PTMTable;
  EntryRules rules_;

 private:
  void NotifyBtnClick();
  bool IsNewTask() const { return TaskId == 0; }

  RecordId TaskId;
};

// The task groups of one schedule, as the choices of a combo. `groups` is open on the tag PG_ID.
Lookup GroupChoices(Table& groups, RecordId schedule_user);

}  // namespace vantorel
