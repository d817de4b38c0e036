// The main window's commands that switch, create, open and delete databases.
#include "app/database_dialogs.h"
#include "app/main_window.h"
#include "core/named_databases.h"

namespace vantorel {
namespace {

QString& RememberedName(CurrentUser& user, DatabaseKind kind) {
  return kind == DatabaseKind::Shared ? user.SharedDbName : user.PrivateDbName;
}

}  // namespace

void TMainForm::SwitchTo(DatabaseKind kind) {
  SwitchDatabase(kind, RememberedName(Context().User, kind));
}

// False, with nothing changed, when the database is missing or a window will not close.
bool TMainForm::SwitchDatabase(DatabaseKind kind, const QString& name) {
  const bool shared = kind == DatabaseKind::Shared;
  const bool switched =
      Attempt(shared ? Msg::SharedDatabaseFailed : Msg::PrivateDatabaseFailed, [&] {
        const DatabaseFileSet files(Context().DataDirOf(kind), name);
        if (!CheckTable(shared ? files.CompaniesFileName : files.PeopleFileName, name) ||
            !workspace_->CloseAllWindows()) {
          throw Abort();
        }
        ShowAdminMenu(false);
        RememberedName(Context().User, kind) = name;
        AssignFiles(kind);
      });
  if (switched) Launch(shared ? Application::Companies : Application::People);
  return switched;
}

void TMainForm::AssignFiles(DatabaseKind kind) {
  Context().AssignFiles(kind);
  setWindowTitle(QString("%1 - [%2:%3]")
                     .arg(kProductTitle, Context().User.CurrentLogin, Context().CurrentDbName()));
  RedrawSpeedButtons();
}

void TMainForm::FileNew() {
  TNewForm dialog(this, Context());
  if (!dialog.ShowModal() || !workspace_->CloseAllWindows()) return;
  const DatabaseChoice choice = dialog.Choice();
  if (Attempt(Msg::DatabaseNotCreated, [&] { CreateFiles(choice.kind, choice.name); }))
    OpenChoice(choice);
}

void TMainForm::CreateFiles(DatabaseKind kind, const QString& name) {
  const Hourglass busy;
  AppContext& context = Context();
  if (kind == DatabaseKind::Private && !HasPrivateLookupLists(context)) {
    const auto copy_shared_lists = [&] {
      attendance_.WorkAlone(
          [&] { CopyPrivateLookupLists(context, context.Folders.SharedDataDir); });
    };
    if (!Confirm(Msg::ConfirmCopySharedLists)) {
      CopyPrivateLookupLists(context, context.Folders.SystemDir / "DATA");
    } else if (!Guard(this, copy_shared_lists)) {
      SwitchTo(DatabaseKind::Shared);
      throw Abort();
    }
  }
  CreateDatabase(context, context.DataDirOf(kind), name);
}

void TMainForm::FileOpen() {
  TOpenForm dialog(this, Context());
  if (dialog.ShowModal()) OpenChoice(dialog.Choice());
}

void TMainForm::OpenChoice(const DatabaseChoice& choice) {
  if (!SwitchDatabase(choice.kind, choice.name)) return;
  Context().User.DbKind = choice.kind;
  if (choice.is_default) attendance_.StoreDefaultDatabase(choice.kind, choice.name);
  DeleteDialerTable(Context());
}

void TMainForm::FDeleteClick() {
  if (workspace_->CloseAllWindows()) TDeleteForm(this, Context()).ShowModal();
}

}  // namespace vantorel
