#pragma once

#include "schedule/day_plan.h"
#include "schedule/entry_dialog.h"

namespace vantorel {

// Edits the entry that begins in a slot of the day grid, or enters one there.
class TReminderEditForm : public TEntryDialog {
 public:
  TReminderEditForm(QWidget* parent, AppContext& context, const DaySlot& slot, int free_minutes);

 private:
  void BuildControls();

  int EntryFreeTime;  // the longest duration, in minutes
};

}  // namespace vantorel
