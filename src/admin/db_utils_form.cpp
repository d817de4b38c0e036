/*
 * Offers maintenance, backup and restore for tables picked by folder and by name. The handlers
 * read the choice afresh through ChosenFolder, ChosenNames and ChosenTables, so no copy of it has
 * to be kept in step with the controls. Maintenance runs through ForEachTable, which shows the
 * progress; TryOnEachTable wraps it for operations that go on after a failure. Backups and the
 * restore of everything hand a list of table copies to Copy instead.
 */
#include "admin/db_utils_form.h"

#include "admin/backup.h"
#include "admin/maintenance.h"
#include "admin/restore_form.h"
#include "controls/editors.h"
#include "controls/progress_form.h"
#include "core/failure_text.h"

namespace vantorel {

TDBUtilsForm::TDBUtilsForm(QWidget* parent, AppContext& context)
    : TTableChooser(parent, context, "DBUtilsForm", "Database Utilities") {
  HelpContext = 16;
  const auto button = [this](const char* name, const char* text, void (TDBUtilsForm::*click)()) {
    return Button(name, text, [=, this] { (this->*click)(); });
  };
  Directory = Choice("Directory", {"DATA", "RESOURCE"}, [this] { DirectoryChange(); });
  BackupBtn = button("BackupBtn", "Backup", &TDBUtilsForm::BackupBtnClick);
  QPushButton* backup_all = button("BackupAllBtn", "Backup All", &TDBUtilsForm::BackupAllBtnClick);
  QPushButton* restore_all =
      button("RestoreAllBtn", "Restore All", &TDBUtilsForm::RestoreAllBtnClick);
  backup_all->setEnabled(MayWorkOnAllFolders());
  restore_all->setEnabled(MayWorkOnAllFolders());

  const Column maintenance{button("ReIndexBtn", "Reindex", &TDBUtilsForm::ReIndexBtnClick),
                           button("RebuildBtn", "Rebuild Indexes", &TDBUtilsForm::RebuildBtnClick),
                           button("RepairBtn", "Repair", &TDBUtilsForm::RepairBtnClick),
                           button("PackBtn", "Pack", &TDBUtilsForm::PackBtnClick),
                           button("ZapBtn", "Zap", &TDBUtilsForm::ZapBtnClick)};
  const Column backup{BackupBtn, backup_all,
                      button("RestoreBtn", "Restore", &TDBUtilsForm::RestoreBtnClick), restore_all};
  SetContent(Column{Grow(Row{Grow(Column{ModeGroup, Directory, Grow(FileList)}),
                             Column{Group("MaintenanceGroup", "Maintenance", maintenance),
                                    Group("BackupGroup", "Backup", backup), Stretch()}}),
                    Row{Stretch(), Button("ExitBtn", "Exit", [this] { accept(); })}});
}

// Turns the mode and the Directory choice into one folder: for a database folder D, the first
// entry gives D itself and the second gives D/RESOURCE in the mode for lookup lists.
WorkFolder TDBUtilsForm::ChosenFolder() const {
  WorkFolder folder = ModeFolder();
  // ModeGroupClick hides the Directory box for the common tables without resetting its index, so
  // the mode has to be tested too.
  if (folder.mode == WorkMode::CommonTables || Directory->currentIndex() == 0) return folder;
  return {WorkMode::LookupLists, folder.SourceFolder / "RESOURCE"};
}

MaintenanceWorkList TDBUtilsForm::ChosenTables() const {
  return FillStrings(Context().Folders, ChosenFolder(), ChosenNames());
}

// Before a question about erasing what the tables hold, which would be about nothing.
void TDBUtilsForm::RequireChosenTables() const {
  if (ChosenTables().empty()) Context().Refuse(Msg::NoTableChosen);
}

void TDBUtilsForm::ModeGroupClick() {
  Directory->setVisible(ModeFolder().mode != WorkMode::CommonTables);
  DirectoryChange();
}

void TDBUtilsForm::DirectoryChange() {
  // Lookup lists are copied along with their database, so they get no backup of their own here.
  BackupBtn->setEnabled(ChosenFolder().mode != WorkMode::LookupLists);
  LoadFiles(ChosenFolder());
}

// An exception from `step` ends the run and leaves the remaining tables untouched. A caller that
// wants to go on must catch it inside the step.
void TDBUtilsForm::ForEachTable(Msg caption,
                                const std::function<void(const MaintenanceRow&)>& step) {
  const MaintenanceWorkList work = ChosenTables();
  const Hourglass busy;
  TProgressForm progress(this, Context());
  progress.SetProgressCaption(Context().GetLangMessage(caption));
  progress.SetProgressMax(static_cast<int>(work.size()));
  progress.show();
  for (const MaintenanceRow& row : work) {
    progress.SetProgressLabel(row.FileName());
    Context().Translations.Close();  // it may be the table that is worked on
    step(row);
    progress.AddProgress(1);
  }
}

// Catches Error inside the step, so the loop moves on: if the second of three tables fails, the
// third is still worked on and the result is false.
bool TDBUtilsForm::TryOnEachTable(Msg caption, const Operation& operation) {
  bool succeeded = true;
  ForEachTable(caption, [&](const MaintenanceRow& row) {
    try {
      operation(Context(), row);
    } catch (const Error& error) {
      succeeded = false;
      // Fault::Other gets a plain error box with the file name; the other kinds are told under the
      // general text of Msg::TableFailed.
      const bool could_open = error.Kind() == Fault::Other;
      if (could_open) {
        ShowMessage(this,
                    {MessageKind::Error, row.FileName() + ": " + FailureText(Context(), error)});
      } else {
        Inform(Msg::TableFailed, ": " + row.FileName() + "\n\n" + FailureText(Context(), error));
      }
    }
  });
  return succeeded;
}

void TDBUtilsForm::ReIndexBtnClick() {
  if (TryOnEachTable(Msg::ReindexProgress, Reindex)) Inform(Msg::OperationCompleted);
}

void TDBUtilsForm::RebuildBtnClick() {
  if (TryOnEachTable(Msg::RebuildProgress, Rebuild)) Inform(Msg::OperationCompleted);
}

void TDBUtilsForm::PackBtnClick() {
  const auto pack = [this](AppContext& context, const MaintenanceRow& row) {
    // Lost records are told at once, table by table, and do not make the run count as failed.
    const uint32_t lost = Pack(context, row);
    if (lost == 0) return;
    const QString text = context.GetLangMessage(Msg::CutTablePacked).arg(row.FileName());
    ShowMessage(this, {MessageKind::Information, text + QString::number(lost), Buttons::Ok,
                       Msg::CutTablePacked});
  };
  RequireChosenTables();
  if (Confirm(Msg::ConfirmPack) && TryOnEachTable(Msg::PackProgress, pack))
    Inform(Msg::OperationCompleted);
}

void TDBUtilsForm::ZapBtnClick() {
  RequireChosenTables();
  // Looks at the whole choice before anything is erased: one user table among five stops all five.
  if (std::ranges::any_of(ChosenTables(), &MaintenanceRow::IsUserTable))
    Context().Refuse(Msg::UserTableNotZapped);
  if (!Confirm(Msg::ConfirmZap)) return;
  const bool zapped = TryOnEachTable(Msg::ZapProgress, Zap);
  // Rebuild stands on the left so that it runs even when a table could not be zapped; `zapped`
  // only decides about the closing message.
  if (TryOnEachTable(Msg::RebuildProgress, Rebuild) && zapped) Inform(Msg::OperationCompleted);
}

void TDBUtilsForm::RepairBtnClick() {
  if (ChosenTables().empty()) return;
  // Not wrapped in TryOnEachTable: the first failure leaves this handler, skipping the later
  // tables and the closing message.
  ForEachTable(Msg::RepairProgress, [this](const MaintenanceRow& row) { Repair(Context(), row); });
  Inform(Msg::OperationCompleted);
}

void TDBUtilsForm::BackupBtnClick() {
  if (!ChosenNames().isEmpty() &&
      Copy(BackupOf(ChosenFolder(), ChosenNames()), Msg::BackupProgress)) {
    Inform(Msg::OperationCompleted);
  }
}

void TDBUtilsForm::BackupAllBtnClick() {
  if (Copy(BackupOfAll(Context()), Msg::BackupProgress)) Inform(Msg::OperationCompleted);
}

void TDBUtilsForm::RestoreBtnClick() {
  TRestoreForm(this, Context()).ShowModal();
  DirectoryChange();  // a deleted database may be back
}

void TDBUtilsForm::RestoreAllBtnClick() {
  // Has to come before RestoreOfAll, so that the list of copies is drawn up after the interrupted
  // ones have been dealt with.
  FinishCopiesCutShort();
  const TableCopies copies = RestoreOfAll(Context());
  if (copies.FileCount() == 0) Context().Refuse(Msg::NoBackup);
  if (!Confirm(Msg::ConfirmRestore) || !Copy(copies, Msg::BackupProgress)) return;
  DirectoryChange();
  Inform(Msg::OperationCompleted);
}

}  // namespace vantorel
