#pragma once

#include <QListWidget>

#include "admin/work_list.h"
#include "controls/form.h"
#include "controls/radio_group.h"
#include "core/table_copies.h"

namespace vantorel {

// What the maintenance and the restore dialog have in common: a choice of folder, a list of what is
// in it, and copying with a progress bar.
class TTableChooser : public TDialog {
 protected:
  TTableChooser(QWidget* parent, AppContext& context, const QString& name, const QString& caption);

  // Only then is the user table held, so that nobody else can be working.
  bool MayWorkOnAllFolders() const { return Context().User.IsAdmin && !Context().WorkingPrivate(); }
  // The databases of the private or the shared folder, or the common tables.
  WorkFolder ModeFolder() const;
  // Each item's text may say more than its name, which ChosenNames() gives.
  void LoadFiles(const WorkFolder& folder);
  QStringList ChosenNames() const;
  // False, and the user has been told, when there is no room for the copies.
  bool Copy(const TableCopies& copies, Msg caption);
  // Finishes or undoes the backups and restores that a crash has cut short, and tells which.
  void FinishCopiesCutShort();

  virtual void ModeGroupClick() = 0;
  void FormShow() override;

  TRadioGroup* ModeGroup = new TRadioGroup("ModeGroup", "Mode", {"Private", "Shared", "Common"}, 3);
  QListWidget* FileList = Untranslated(new QListWidget);
};

}  // namespace vantorel
