#include "admin/table_chooser.h"

#include "admin/backup.h"
#include "controls/progress_form.h"

namespace vantorel {
namespace {

enum Mode { kPrivate, kShared, kCommon };

}  // namespace

TTableChooser::TTableChooser(QWidget* parent, AppContext& context, const QString& name,
                             const QString& caption)
    : TDialog(parent, context, name, caption) {
  FileList->setObjectName("FileList");
  FileList->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ModeGroup->OnClick = [this] { ModeGroupClick(); };
}

void TTableChooser::FormShow() {
  FinishCopiesCutShort();
  ModeGroup->setEnabled(MayWorkOnAllFolders());
  ModeGroup->SetItemIndex(MayWorkOnAllFolders() ? kShared : kPrivate);
}

WorkFolder TTableChooser::ModeFolder() const {
  if (ModeGroup->ItemIndex() == kCommon)
    return {WorkMode::CommonTables, Context().Folders.CommonDataDir};
  return {WorkMode::Databases,
          Context().DataDirOf(ModeGroup->ItemIndex() == kShared ? DatabaseKind::Shared
                                                                : DatabaseKind::Private)};
}

void TTableChooser::LoadFiles(const WorkFolder& folder) {
  FileList->clear();
  for (const QString& name : folder.Names()) {
    auto* item = new QListWidgetItem(name, FileList);
    item->setData(Qt::UserRole, name);
  }
}

QStringList TTableChooser::ChosenNames() const {
  QStringList names;
  for (int row = 0; row < FileList->count(); ++row) {
    if (FileList->item(row)->isSelected())
      names << FileList->item(row)->data(Qt::UserRole).toString();
  }
  return names;
}

void TTableChooser::FinishCopiesCutShort() {
  std::ranges::copy(FinishInterruptedCopies(Context().Folders.CommonDataDir),
                    std::back_inserter(Context().CopiesCutShort));
  TellCopiesCutShort(*this);
}

bool TTableChooser::Copy(const TableCopies& copies, Msg caption) {
  FinishCopiesCutShort();
  if (!copies.HaveRoom(Context())) {
    Inform(Msg::NotEnoughDiskSpace);
    return false;
  }
  const Hourglass busy;
  TProgressForm progress(this, Context());
  progress.SetProgressCaption(Context().GetLangMessage(caption));
  progress.SetProgressMax(copies.FileCount());
  progress.show();
  Context().Translations.Close();
  copies.Run(Context(), [&](const QString& file) {
    progress.SetProgressLabel(file);
    progress.AddProgress(1);
  });
  TellCopiesCutShort(*this);
  return true;
}

}  // namespace vantorel
