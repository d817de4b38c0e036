#include "admin/rights_form.h"

#include <QScopedValueRollback>

namespace vantorel {

TRightsForm::TRightsForm(QWidget* parent, AppContext& context)
    : TDialog(parent, context, "RightsForm", "Access Rights"),
      UserTable(AddTable("UserTable", context.Users(), "S_USER_ID")),
      GroupTable(AddTable("GroupTable", context.Common("US_GROUP.DBF"), "UG_ID")) {
  LookupCombo->ClearDisplayValue = true;
  // The owner grants himself nothing, so he is never offered.
  UserTable.AddFilter("S_USER_ID", Comparison::NotEqual, Datum(context.User.CurrentUserId));
  UserTable.ActivateFilters();
  SelectFrom->OnClick = [this] { SelectFromClick(); };
  SelectFrom->SetItemIndex(1);
  On(UserListBox, &QListWidget::itemSelectionChanged, [this] { UserListBoxClick(); });
  for (const Grants& grants : grants_)
    grants.levels->OnClick = [this, &grants] { RadioRightsClick(grants); };

  const Column note{Label("NoteLabel1", "Users not shown have Read / Append PTM Access Rights and"),
                    Label("NoteLabel2", "Full Contacts Access Rights")};
  note.layout->setSpacing(0);
  SetContent(Column{Grow(Row{Grow(Column{SelectFrom, LookupCombo, Grow(UserListBox),
                                         Label("ListHint", "Double-click to remove.")}),
                             Column{RadioRights, ContactsRadioRights, Stretch()}}),
                    Rule(), Row{note, Stretch(), Button("ExitBtn", "Exit", [this] { accept(); })}});
}

void TRightsForm::FormShow() {
  // A list that cannot be read must not keep the user from emptying it here.
  Guard(this, [this] {
    for (const Grants& grants : grants_) {
      const AccessRightsList list = Read(grants);
      for (const auto& entry : list.Entries())
        ListUser(UserTable.Lookup("S_USER_ID", {entry.user}));
    }
    UserListBox->setCurrentRow(0);
  });
}

void TRightsForm::SelectFromClick() {
  LookupCombo->SetLookup(ChoosesGroups()
                             ? Lookup{&GroupTable, "UG_ID", "UG_NAME", "UG_NAMEID"}
                             : Lookup{&UserTable, "S_USER_ID", "S_USERNAME", "S_NAMEID"});
}

void TRightsForm::LookupComboDone() {
  SelectFrom->ButtonAt(SelectFrom->ItemIndex())->setFocus();
  const RecordId chosen =
      (ChoosesGroups() ? GroupTable["UG_ID"] : UserTable["S_USER_ID"]).AsInteger();
  if (chosen <= 0) return DeleteAllUserRights();
  if (!ChoosesGroups()) return ListUser(UserTable.Current());
  for (const Record& user : UserTable.Select("S_USER_ID", {})) {
    if (std::ranges::count(ParseUserGroupList(user["S_T_GROUP"].AsString()), chosen) > 0)
      ListUser(user);
  }
}

void TRightsForm::ListUser(const Record& user) {
  if (const RecordId id = user["S_USER_ID"].AsInteger();
      id > 0 && id != Context().User.CurrentUserId)
    UserListBox->Add(id, user["S_USERNAME"].AsString());
}

// A user without an entry is shown the level that he has without one. Only a level that the owner
// chooses is written: merely selecting a colleague must not give him the run of the schedule.
void TRightsForm::UserListBoxClick() {
  const std::optional<RecordId> user = UserListBox->SelectedId();
  const QScopedValueRollback showing(showing_, true);
  for (const Grants& grants : grants_) {
    grants.levels->SetItemIndex(-1);
    if (user) grants.levels->SetItemIndex(Read(grants).LevelOf(*user).value_or(grants.unlisted));
  }
}

void TRightsForm::RadioRightsClick(const Grants& grants) {
  const int level = grants.levels->ItemIndex();
  const std::optional<RecordId> user = UserListBox->SelectedId();
  if (showing_ || level < 0 || user == Context().User.CurrentUserId) return;
  try {
    if (!user) Context().Refuse(Msg::NoUserChosen);
    AccessRightsList list = Read(grants);
    if (list.LevelOf(*user) == level) return;
    list.Grant(*user, level);
    Context().Settings().Write(grants.key, list.Text());
  } catch (const Error&) {
    grants.levels->SetItemIndex(-1);
    throw;
  }
}

void TRightsForm::UserListBoxDblClick(RecordId user) {
  for (const Grants& grants : grants_) {
    AccessRightsList list = Read(grants);
    list.Remove(user);
    Context().Settings().Write(grants.key, list.Text());
  }
  UserListBox->Remove(user);
}

void TRightsForm::DeleteAllUserRights() {
  for (const Grants& grants : grants_) Context().Settings().Write(grants.key, {});
  UserListBox->clearSelection();
  UserListBox->clear();
}

}  // namespace vantorel
