#pragma once

#include "admin/table_chooser.h"

namespace vantorel {

// Copies chosen databases or common tables back from the backup.
class TRestoreForm : public TTableChooser {
 public:
  TRestoreForm(QWidget* parent, AppContext& context);

 private:
  void ModeGroupClick() override;
  void RestoreBtnClick();
};

}  // namespace vantorel
