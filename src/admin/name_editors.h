#pragma once

#include "admin/lookup_lists.h"
#include "controls/table_editor.h"

// The editors of tables that hold nothing but ids and names.
namespace vantorel {

class TNameEditor : public TTableEditor {
 protected:
  TNameEditor(QWidget* parent, AppContext& context, const QString& name, const QString& caption,
              const Rows& rows, TableRef counters);

  void AfterEdit() override { DBEdit3->setFocus(); }

  QLabel* DescriptionLabel = Label("DescriptionLabel", "Description");
  TDBEdit* DBEdit3;
};

class TUserGroupsForm : public TNameEditor {
 public:
  TUserGroupsForm(QWidget* parent, AppContext& context);

 private:
  // A user's groups are found by name, so two groups of one name could not be told apart.
  void BeforePost() override;
};

// The lookup lists of the open database's folder.
class TResourceForm : public TNameEditor {
 public:
  TResourceForm(QWidget* parent, AppContext& context);

 private:
  static Rows RowsOf(AppContext& context, const LookupList& list);

  void ChangeFileName(const LookupList& list);
  void StateChanged() override { FileCombo->setEnabled(!EditedTable.IsEditing()); }

  QComboBox* FileCombo = nullptr;
};

}  // namespace vantorel
