#pragma once

#include <QListWidget>

#include "controls/editors.h"
#include "controls/form.h"
#include "controls/radio_group.h"

// The dialogs of File, New, Open and Delete.
namespace vantorel {

struct DatabaseChoice {
  DatabaseKind kind;
  QString name;
  bool is_default;  // the user gets it from his next login on
};

// What the three share: the choice between the private and the shared folder.
class TDatabaseDialog : public TDialog {
 protected:
  TDatabaseDialog(QWidget* parent, AppContext& context, const QString& name,
                  const QString& caption);

  DatabaseKind Kind() const { return static_cast<DatabaseKind>(KindGroup->ItemIndex()); }
  Path DataDir() const { return Context().DataDirOf(Kind()); }
  void KeepSharedFolderForAdministrators();
  // A list that shows the databases of the chosen folder.
  QListWidget* DatabaseList();
  Item OkAndCancel(Handler ok);
  bool MayDiscardDialerTable();

  TRadioGroup* KindGroup = new TRadioGroup("KindGroup", "Database", {"Private", "Shared"}, 2);
};

class TNewForm : public TDatabaseDialog {
 public:
  TNewForm(QWidget* parent, AppContext& context);

  DatabaseChoice Choice() const { return {Kind(), NameEdit->text(), DefaultCheck->isChecked()}; }

 private:
  void OkBtnClick();

  TEdit* NameEdit;
  QCheckBox* DefaultCheck = CheckBox("DefaultCheck", "Default");
};

class TOpenForm : public TDatabaseDialog {
 public:
  TOpenForm(QWidget* parent, AppContext& context);

  DatabaseChoice Choice() const;

 private:
  void OkBtnClick();

  QListWidget* Names = DatabaseList();
  QCheckBox* DefaultCheck = CheckBox("DefaultCheck", "Default");
};

// Unlike the other two, it does the work itself.
class TDeleteForm : public TDatabaseDialog {
 public:
  TDeleteForm(QWidget* parent, AppContext& context);

 private:
  void OkBtnClick();

  QListWidget* Names = DatabaseList();
};

}  // namespace vantorel
