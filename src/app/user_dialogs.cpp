/*
 * Lets a user change the password and lists the active users. TOwnRowDialog moves SetupTable to
 * the row of the current login before the dialog appears, and TPasswordDlg counts on that position
 * when OK checks and writes the row. TInUseForm opens the users table for itself, read-only.
 */
#include "app/user_dialogs.h"

#include "controls/grid.h"
#include "core/password.h"

namespace vantorel {
namespace {

TEdit* PasswordEdit(const QString& name) {
  // Old and new passwords are both typed in capitals, so "abc" and "ABC" are the same password.
  // The three fields must stay alike in this, or the comparisons would fail.
  auto* edit = new TEdit(name, CharCase::ecUpperCase);
  edit->setEchoMode(QLineEdit::Password);
  return Narrow(edit, 24);
}

}  // namespace

void TOwnRowDialog::FormShow() {
  // FindKey() also moves to the row it finds, so ShowOwnRow() can read the current row at once.
  if (SetupTable.FindKey({Context().User.CurrentLogin})) return ShowOwnRow();
  Inform(Msg::OwnUserRowMissing);
  throw Abort();
}

TPasswordDlg::TPasswordDlg(QWidget* parent, AppContext& context)
    : TOwnRowDialog(parent, context, "PasswordDlg", "Change Password"),
      OldPassword(PasswordEdit("OldPassword")),
      NewPassword(PasswordEdit("NewPassword")),
      Verification(PasswordEdit("Verification")) {
  SetContent(Column{Fields{{Label("OldLabel", "Enter old password"), OldPassword},
                           {Label("NewLabel", "Enter new password"), NewPassword},
                           {Label("VerificationLabel", "Verification"), Verification}},
                    Row{Stretch(), DefaultButton("OkBtn", "OK", [this] { OkBtnClick(); }),
                        Button("CancelBtn", "Cancel", [this] { reject(); })}});
}

void TPasswordDlg::OkBtnClick() {
  // Refuse() has to leave by an exception, because the checks below go straight on to
  // SetPassword() without a return. The field is therefore focused and selected first.
  const auto refuse = [this](Msg reason, TEdit* culprit) {
    culprit->setFocus();
    culprit->selectAll();
    Context().Refuse(reason);
  };
  const Hourglass busy;
  // A refusal thrown in here skips accept() as well, so the dialog stays open for another try.
  SetupTable.Update([&] {
    if (!IsPasswordOf(SetupTable.Current(), OldPassword->text()))
      refuse(Msg::WrongOldPassword, OldPassword);
    if (NewPassword->text() != Verification->text()) refuse(Msg::PasswordsDiffer, NewPassword);
    SetPassword(Context(), SetupTable, NewPassword->text());
  });
  accept();
}

TInUseForm::TInUseForm(QWidget* parent, AppContext& context)
    : TDialog(parent, context, "InUseForm", "Active Users") {
  Table& users = AddTable("SetupTable", context.Users(), "S_INUSE");
  users.ReadOnly = true;
  users.SetColumns({{"S_LOGIN", "LOGIN", 12}, {"S_USERNAME", "USERNAME", 34}});
  auto* grid =
      new TKVDBGrid("InUseGrid", users, 0, dgTitles | dgColumnResize | dgColLines | dgRowLines);
  SetContent(
      Column{Grow(grid), Row{Stretch(), DefaultButton("CloseBtn", "Close", [this] { accept(); })}});
}

}  // namespace vantorel
