#pragma once

#include "admin/list_box.h"
#include "admin/user_rules.h"
#include "controls/table_editor.h"

namespace vantorel {

// The administrator's editor of users, salespersons and couriers.
class TUserForm : public TTableEditor {
 public:
  TUserForm(QWidget* parent, AppContext& context);

 private:
  Item PersonGroup();
  Item LoginGroup();
  Item GroupsGroup();
  Item StartupGroup();

  void ShowRow() override;
  void ShowChoices();
  void AfterInsert() override;
  void AfterEdit() override { ShowChoices(); }
  void BeforePost() override;
  void AfterPost() override;
  void BeforeDelete() override;

  void PositionChange();
  void GroupComboDone();
  void GroupListBoxDblClick(RecordId group);
  void UpdateGroupList();
  void StoreGroupList() { StoreUserGroups(SetupTable, GroupListBox->Ids()); }
  void AppsDblClick(int code);
  void DefAppsDblClick(int code);
  void UpdateDefApps();
  void StoreDefApps();
  void UserGroupsBtnClick();
  void GlobalRightsBtnClick();

  Table& SetupTable = EditedTable;
  Table& GroupTable;
  TDBEdit* Login = UpperEdit(SetupTable, "S_LOGIN");
  TEdit* LastNameEdit = new TEdit("LastNameEdit", CharCase::ecUpperCase);
  TEdit* FirstNameEdit = new TEdit("FirstNameEdit", CharCase::ecUpperCase);
  TEdit* Password = new TEdit("Password", CharCase::ecUpperCase, 7);
  QComboBox* Position =
      Choice("Position", {"", "SALESMAN", "COURIER"}, [this] { PositionChange(); });
  TIdListBox* GroupListBox = Untranslated(
      new TIdListBox("GroupListBox", [this](RecordId group) { GroupListBoxDblClick(group); }));
  TIdListBox* Apps = new TIdListBox("Apps", [this](int code) { AppsDblClick(code); });
  TIdListBox* DefApps =
      Untranslated(new TIdListBox("DefApps", [this](int code) { DefAppsDblClick(code); }));
  QPushButton* GlobalRightsBtn =
      Button("GlobalRightsBtn", "Application Access Rights", [this] { GlobalRightsBtnClick(); });
};

}  // namespace vantorel
