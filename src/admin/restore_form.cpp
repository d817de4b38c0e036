#include "admin/restore_form.h"

#include "admin/backup.h"

namespace vantorel {

TRestoreForm::TRestoreForm(QWidget* parent, AppContext& context)
    : TTableChooser(parent, context, "RestoreForm", "Restore") {
  HelpContext = 11;
  SetContent(
      Column{ModeGroup, Grow(FileList),
             Row{Stretch(), Button("RestoreBtn", "Restore Files", [this] { RestoreBtnClick(); }),
                 Button("ExitBtn", "Close", [this] { accept(); })}});
  setMinimumWidth(360);
}

void TRestoreForm::ModeGroupClick() {
  const WorkFolder live = ModeFolder();
  LoadFiles({live.mode, BackupFolderOf(live.SourceFolder)});
}

void TRestoreForm::RestoreBtnClick() {
  if (!Confirm(Msg::ConfirmRestore) || ChosenNames().isEmpty()) return;
  if (Copy(RestoreOf(ModeFolder(), ChosenNames()), Msg::RestoreProgress))
    Inform(Msg::OperationCompleted);
}

}  // namespace vantorel
