#pragma once

#include "controls/editors.h"
#include "controls/form.h"

// The small dialogs over the user table.
namespace vantorel {

// A dialog about the user's own row. Without that row it says so and does not appear.
class TOwnRowDialog : public TDialog {
 protected:
  using TDialog::TDialog;

  void FormShow() final;
  virtual void ShowOwnRow() {}

  Table& SetupTable = AddTable("SetupTable", Context().Users(), "S_LOGIN");
};

class TPasswordDlg : public TOwnRowDialog {
 public:
  TPasswordDlg(QWidget* parent, AppContext& context);

 private:
  void OkBtnClick();

  TEdit* OldPassword;
  TEdit* NewPassword;
  TEdit* Verification;
};

class TInUseForm : public TDialog {
 public:
  TInUseForm(QWidget* parent, AppContext& context);
};

}  // namespace vantorel
