#pragma once

#include "controls/form.h"
#include "schedule/tables.h"

namespace vantorel {

// Edits the task groups of one schedule, and keeps the names that its entries hold in step.
class TEditGroupForm : public TDialog {
 public:
  TEditGroupForm(QWidget* parent, AppContext& context, RecordId schedule_user);

 protected:
  void FormShow() override;
  void FormClose() override;

 private:
  void BuildControls();
  void PTMGroupTableBeforePost();
  void CopyNameToEntries(const Datum& name);

  RecordId ScheduleUserId;
  Table& PTMGroupTable;
  Table& PTMGroupLookupTable;
  Table& PTMTable;
  Table HiddenGroupRow;  // a cursor on the blank choice, group 0
  IdCounterTable SystemTable;
};

}  // namespace vantorel
