#include "admin/restore_form.h"

#include <QFileInfo>

#include "admin/backup.h"
#include "dataset/formats.h"
#include "dataset/text.h"

namespace vantorel {
namespace {

// When the backup of a database or of a common table was made: when its newest file was written.
QDateTime MadeAt(const WorkFolder& backup, const QString& name) {
  const std::vector<Path> tables = backup.mode == WorkMode::Databases
                                       ? DatabaseFileSet(backup.SourceFolder, name).Tables()
                                       : std::vector{backup.SourceFolder / ToPath(name)};
  QDateTime newest;
  for (const Path& table : tables) {
    for (const char* extension : {".DBF", ".MDX"}) {
      const QFileInfo file(FromPath(Resolve(Path(table).replace_extension(extension))));
      if (file.exists() && (!newest.isValid() || file.lastModified() > newest))
        newest = file.lastModified();
    }
  }
  return newest;
}

}  // namespace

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
  const WorkFolder backup{live.mode, BackupFolderOf(live.SourceFolder)};
  LoadFiles(backup);
  for (int row = 0; row < FileList->count(); ++row) {
    QListWidgetItem& item = *FileList->item(row);
    const QDateTime made = MadeAt(backup, item.text());
    if (made.isValid())
      item.setText(QString("%1    %2 %3")
                       .arg(item.text(), FormatDate(made.date()), FormatTime(made.time())));
  }
}

void TRestoreForm::RestoreBtnClick() {
  if (!Confirm(Msg::ConfirmRestore) || ChosenNames().isEmpty()) return;
  if (Copy(RestoreOf(ModeFolder(), ChosenNames()), Msg::RestoreProgress))
    Inform(Msg::OperationCompleted);
}

}  // namespace vantorel
