#pragma once

#include "schedule/entry_dialog.h"

namespace vantorel {

// Enters the master of a series, or edits the one with this id. It stays open after a save.
class TPTMRTaskForm : public TEntryDialog {
 public:
  TPTMRTaskForm(QWidget* parent, AppContext& context, RecordId schedule_user, RecordId master = 0);

 private:
  void BuildControls();
  void RequireStart();
  void CheckMaster();
  void MasterSaved();
  void EditRule();

  bool StartChanged = false;  // and the latest instance has not followed yet
};

}  // namespace vantorel
