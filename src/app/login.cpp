/*
 * Checks a login and password against the user table and asks through a modal dialog for as long
 * as they do not match. Login tests the pair it was given first, so a matching pair shows no
 * dialog. Each entered pair replaces the one before, and only an accepted login is written to the
 * context.
 */
#include "app/login.h"

#include <QApplication>

#include "app/splash_form.h"
#include "controls/editors.h"
#include "core/password.h"
#include "dataset/text.h"

namespace vantorel {
namespace {

constexpr int kMostDialogs = 3;

// Nobody's language or colour is known yet.
class TPasswordForm : public TDialog {
 public:
  TPasswordForm(AppContext& context, const QString& prompt)
      : TDialog(nullptr, context, "PasswordForm", "Verify") {
    PasswordEdit->setEchoMode(QLineEdit::Password);
    SetContent(Column{ProductBanner(Label("PromptLabel", prompt)), Rule(),
                      Fields{{Label("LoginLabel", "Username"), LoginEdit},
                             {Label("PasswordLabel", "Password"), PasswordEdit}},
                      Row{Stretch(), DefaultButton("OkBtn", "OK", [this] { accept(); }),
                          Button("CancelBtn", "Cancel", [this] { reject(); })}},
               20);
    layout()->itemAt(0)->layout()->setSpacing(14);
  }

  Credentials Entered() const { return {LoginEdit->text(), PasswordEdit->text()}; }

 private:
  void FormShow() override { setPalette(QApplication::palette()); }

  TEdit* LoginEdit = new TEdit("LoginEdit", CharCase::ecUpperCase);
  TEdit* PasswordEdit = new TEdit("PasswordEdit", CharCase::ecUpperCase);
};

std::optional<Credentials> AskLogin(AppContext& context, bool last_try_failed) {
  TPasswordForm dialog(context, last_try_failed ? "Wrong username or password." : "Please log in.");
  if (!dialog.ShowModal()) return {};
  return dialog.Entered();
}

bool CheckPassword(const Table& users, const Credentials& candidate) {
  // A start without arguments arrives here with an empty login, fails at once and so leads to the
  // first dialog.
  if (candidate.login.isEmpty() || !CanStore(candidate.login)) return false;
  const Record row = users.Lookup("S_LOGIN", {candidate.login});
  // The name found is compared with the name entered, so a lookup that ends on no row or on
  // another one is not a match.
  return row["S_LOGIN"].AsString() == candidate.login && IsPasswordOf(row, candidate.password);
}

}  // namespace

LoginResult Login(AppContext& context, Credentials given) {
  const Table LoginUserTable(context.Users());
  for (int dialogs = 0; !CheckPassword(LoginUserTable, given); ++dialogs) {
    // With a wrong pair given at the start, dialogs is 0, 1 and 2 as the user is asked. A third
    // wrong entry makes it 3 and ends in denial, after four pairs tested.
    if (dialogs == kMostDialogs) {
      ShowMessage(nullptr, {MessageKind::Error, context.GetLangMessage(Msg::AccessDenied),
                            Buttons::Ok, Msg::AccessDenied});
      return LoginResult::Denied;
    }
    // An empty login gets the plain prompt, not the one about a wrong password.
    const std::optional<Credentials> entered = AskLogin(context, !given.login.isEmpty());
    if (!entered) return LoginResult::Cancelled;
    given = *entered;
  }
  context.User.CurrentLogin = given.login;
  return LoginResult::Accepted;
}

}  // namespace vantorel
