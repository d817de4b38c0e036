#pragma once

#include "controls/form.h"

namespace vantorel {

// The applications that one user may open. Each tick is written to his settings file at once.
class TGlobalAccessForm : public TDialog {
 public:
  TGlobalAccessForm(QWidget* parent, AppContext& context, RecordId user, const QString& user_name);

 private:
  QCheckBox* AccessCheckBox(Application application, const QString& name, const QString& caption);
  void CheckBoxClick(Application application);
  void FormShow() override;
  void FormClose() override;

  UserIniFile AccessIni;
  bool AccessChanged = false;
  std::map<Application, QCheckBox*> boxes_;
};

}  // namespace vantorel
