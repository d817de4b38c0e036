#include "admin/user_form.h"

#include "admin/global_access_form.h"
#include "admin/name_editors.h"
#include "controls/radio_group.h"
#include "core/named_databases.h"
#include "core/password.h"
#include "core/startup_list.h"

namespace vantorel {
namespace {

constexpr int kListHeight = 132;

TDBEdit* DatabaseEdit(Table& users, const char* field) {
  TDBEdit* edit = UpperEdit(users, field);
  edit->SetMaxLength(kDatabaseNameLength);
  return edit;
}

}  // namespace

TUserForm::TUserForm(QWidget* parent, AppContext& context)
    : TTableEditor(parent, context,
                   {"UserForm",
                    "Users",
                    "SetupTable",
                    "LoginLookupCombo",
                    {context.Users(), "USERS", "S_USER_ID", "S_USERNAME"},
                    context.CommonCounters()}),
      GroupTable(AddTable("GroupTable", context.Common("US_GROUP.DBF"), "UG_ID")) {
  setMinimumWidth(800);
  OfferToDeleteDamagedRows(SetupTable);
  for (TEdit* edit : {LastNameEdit, FirstNameEdit, Password})
    On(edit, &QLineEdit::textEdited, [this] { BeginChange(); });
  SetEditor(Column{LoginGroup(), PersonGroup(),
                   Grow(Row{Grow(GroupsGroup(), 2), Grow(StartupGroup(), 3)})},
            Login);
}

Item TUserForm::LoginGroup() {
  Password->setEchoMode(QLineEdit::Password);
  // The stored values are known before the box is bound, so the first row shows them rightly.
  auto* in_use = new TDBCheckBox("InUseCheckBox", "In Use");
  in_use->ValueChecked = "1";
  in_use->ValueUnchecked = "0";
  Bound(in_use, SetupTable, "S_INUSE");
  const Fields login{
      {Label("LoginLabel", "Login"), Login, Label("PasswordLabel", "Password"), Password},
      {Label("PDataLabel", "Private Database"), DatabaseEdit(SetupTable, "S_DB_PDATA"),
       Label("SDataLabel", "Shared Database"), DatabaseEdit(SetupTable, "S_DB_SDATA")},
      {Label("PPathLabel", "Private Path"), UpperEdit(SetupTable, "S_PPATH")}};
  auto* rights =
      new TDBRadioGroup("AdminRadioGroup", "Access Rights", {"Admin", "User"}, {"1", "0"});
  auto* mode =
      new TDBRadioGroup("ModeRadioGroup", "Default Datadase", {"Private", "Shared"}, {"0", "1"});
  return Group("LoginGroup", "Login",
               Column{Row{Grow(login), Bound(rights, SetupTable, "S_ADMIN"),
                          Bound(mode, SetupTable, "S_PRVSHARE")},
                      Row{CheckBox("User", "User", SetupTable, "S_USER_FL"), in_use, Stretch(),
                          GlobalRightsBtn}});
}

Item TUserForm::PersonGroup() {
  return Group(
      "PersonGroup", "Person",
      Fields{{Label("LastNameLabel", "Surname"), LastNameEdit, Label("FirstNameLabel", "Name"),
              FirstNameEdit, Label("PositionLabel", "Position"), Position}});
}

Item TUserForm::GroupsGroup() {
  TKVDBLookupCombo* GroupCombo = ChoiceCombo(
      "GroupCombo", {&GroupTable, "UG_ID", "UG_NAME", "UG_NAMEID"}, [this] { GroupComboDone(); });
  GroupCombo->ClearDisplayValue = true;
  GroupListBox->setFixedHeight(kListHeight);
  return Group("GroupsGroup", "Groups",
               Column{Row{Grow(GroupCombo),
                          Button("UserGroupsBtn", "User Groups", [this] { UserGroupsBtnClick(); })},
                      GroupListBox, Label("GroupsHint", "Double-click to remove."), Stretch()});
}

Item TUserForm::StartupGroup() {
  for (const char* name : {"MAIL", "PEOPLE", "COMPANIES", "CONTACTS", "COURIER", "PTM"})
    Apps->Add(Apps->count(), name);
  for (QListWidget* list : {Apps, DefApps}) list->setFixedHeight(kListHeight + 10);
  return Group("StartupGroup", "Start Up",
               Column{Row{Column{Label("AppsLabel", "Applications"), Apps},
                          Column{Label("DefAppsLabel", "Applications During Start Up"), DefApps}},
                      Label("StartupHint", "Double-click to add or remove."), Stretch()});
}

void TUserForm::ShowRow() {
  const Record& user = SetupTable.Current();
  ShowChoices();
  const UserName name = UserName::Split(user["S_USERNAME"].AsString());
  LastNameEdit->setText(name.surname);
  FirstNameEdit->setText(name.first_name);
  Password->clear();
  GlobalRightsBtn->setEnabled(user["S_USER_FL"].AsBoolean());
  if (!IsUserReadable(user)) SetupTable.OnCalcFailure(user);
}

// Also when an edit begins, since the user may have changed his own row since it was shown.
void TUserForm::ShowChoices() {
  UpdateGroupList();
  UpdateDefApps();
  bool is_number = false;
  const int position = SetupTable["S_C_OCCUP"].AsString().toInt(&is_number);
  Position->setCurrentIndex(is_number ? position : -1);
}

void TUserForm::AfterInsert() {
  SetupTable["S_INUSE"].Set("0");
  SetupTable["S_ADMIN"].Set("0");
  SetupTable["S_PRVSHARE"].Set("1");
  constexpr RecordId kStandardModem = 1;
  SetupTable["MO_ID"].Set(kStandardModem);
  SetupTable["S_MO_DIALP"].Set("ATDT");
  ShowRow();
}

void TUserForm::BeforePost() {
  CompleteUser(Context(), SetupTable,
               {LastNameEdit->text().trimmed(), FirstNameEdit->text().trimmed()});
  StoreGroupList();
  StoreDefApps();
  if (!Password->text().isEmpty()) SetPassword(Context(), SetupTable, Password->text());
}

// The other dialogs find the administrator's own row by his login.
void TUserForm::AfterPost() {
  CurrentUser& me = Context().User;
  const Datum login = SetupTable.Lookup("S_USER_ID", {me.CurrentUserId})["S_LOGIN"];
  if (!login.IsNull()) me.CurrentLogin = login.AsString();
}

void TUserForm::BeforeDelete() {
  CheckUserMayGo(Context(), SetupTable);
  if (!Confirm(Msg::ConfirmDeleteUser)) throw Abort();
}

void TUserForm::PositionChange() {
  const int position = Position->currentIndex();
  BeginChange();
  SetupTable["S_C_OCCUP"].Set(QString::number(position));
  Position->setCurrentIndex(position);
}

void TUserForm::GroupComboDone() {
  const Record group = GroupTable.Current();
  BeginChange();
  if (group["UG_ID"].AsInteger() <= 0) return GroupListBox->clear();
  GroupListBox->Add(group["UG_ID"].AsInteger(), group["UG_NAME"].AsString());
}

void TUserForm::GroupListBoxDblClick(RecordId group) {
  BeginChange();
  GroupListBox->Remove(group);
}

void TUserForm::UpdateGroupList() {
  GroupListBox->clear();
  for (const RecordId id : ParseUserGroupList(SetupTable["S_T_GROUP"].AsString())) {
    if (const Record group = GroupTable.Lookup("UG_ID", {id}))
      GroupListBox->Add(id, group["UG_NAME"].AsString());
  }
}

void TUserForm::AppsDblClick(int code) {
  BeginChange();
  DefApps->Add(code, Apps->item(code)->text());
}

void TUserForm::DefAppsDblClick(int code) {
  BeginChange();
  DefApps->Remove(code);
}

void TUserForm::UpdateDefApps() {
  DefApps->clear();
  for (const int code : ParseStartupList(SetupTable["S_APPLICAT"].AsString()))
    DefApps->Add(code, Apps->item(code)->text());
}

void TUserForm::StoreDefApps() { SetupTable["S_APPLICAT"].Set(FormatStartupList(DefApps->Ids())); }

void TUserForm::UserGroupsBtnClick() {
  const Hourglass busy;
  TUserGroupsForm(this, Context()).ShowModal();
  // Groups may have been renamed or deleted.
  if (SetupTable.IsEditing()) StoreGroupList();
  UpdateGroupList();
}

void TUserForm::GlobalRightsBtnClick() {
  TGlobalAccessForm(this, Context(), SetupTable["S_USER_ID"].AsInteger(),
                    LastNameEdit->text() + ' ' + FirstNameEdit->text())
      .ShowModal();
}

}  // namespace vantorel
