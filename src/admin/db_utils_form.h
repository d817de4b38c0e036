#pragma once

#include "admin/table_chooser.h"

namespace vantorel {

// Maintenance and backup of the tables. Its caller keeps the other users out.
class TDBUtilsForm : public TTableChooser {
 public:
  TDBUtilsForm(QWidget* parent, AppContext& context);

 private:
  using Operation = std::function<void(AppContext&, const MaintenanceRow&)>;

  WorkFolder ChosenFolder() const;
  MaintenanceWorkList ChosenTables() const;
  void RequireChosenTables() const;  // refuses when none are chosen
  void ModeGroupClick() override;
  void DirectoryChange();

  void ReIndexBtnClick();
  void RebuildBtnClick();
  void PackBtnClick();
  void ZapBtnClick();
  void RepairBtnClick();
  void BackupBtnClick();
  void BackupAllBtnClick();
  void RestoreBtnClick();
  void RestoreAllBtnClick();

  void ForEachTable(Msg caption, const std::function<void(const MaintenanceRow&)>& step);
  // Reports each table that fails and goes on with the next. True when none has failed.
  bool TryOnEachTable(Msg caption, const Operation& operation);

  QComboBox* Directory = nullptr;
  QPushButton* BackupBtn = nullptr;
};

}  // namespace vantorel
