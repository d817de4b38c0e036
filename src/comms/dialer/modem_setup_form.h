#pragma once

#include "controls/table_editor.h"

namespace vantorel {

// The modem types, with their commands and reply words.
class TModemSetupForm : public TTableEditor {
 public:
  TModemSetupForm(QWidget* parent, AppContext& context);

 private:
  void AsciiComboChange();

  QComboBox* AsciiCombo = nullptr;
};

}  // namespace vantorel
