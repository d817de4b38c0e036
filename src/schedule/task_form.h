#pragma once

#include "schedule/entry_dialog.h"

namespace vantorel {

// Enters a task, or edits the one with this id. Its reminder falls no earlier than `schedule_date`.
class TPTMTaskForm : public TEntryDialog {
 public:
  TPTMTaskForm(QWidget* parent, AppContext& context, RecordId schedule_user, QDate schedule_date,
               RecordId task = 0);

 private:
  void BuildControls();
  void CheckTask();
};

}  // namespace vantorel
