/*
 * Lets a user gather the recipients for one side of a message. A choice in the combo goes through
 * Picked, which adds one user, adds the members of a group, or empties the list. The list widget
 * itself is the store: each item carries its user id under Qt::UserRole, and Chosen reads the ids
 * back in the order shown.
 */
#include "comms/mail/recipient_picker.h"

#include "controls/guard.h"
#include "core/user_settings.h"

namespace vantorel {

RecipientPicker::RecipientPicker(const QString& side, const QString& title, Table& users,
                                 Table& groups)
    : users_(users),
      groups_(groups),
      SelectFrom(new TRadioGroup("SelectFrom" + side, {}, {"Groups", "Users"}, 2)),
      LookupCombo(ChoiceCombo("LookupCombo" + side, {}, [this] { Picked(); })),
      UserListBox(Untranslated(new QListWidget)) {
  SelectFrom->SetFrameless();
  SelectFrom->OnClick = [this] {
    LookupCombo->SetLookup(OffersGroups() ? Lookup{&groups_, "UG_ID", "UG_NAME", "UG_NAMEID"}
                                          : Lookup{&users_, "S_USER_ID", "S_USERNAME", "S_NAMEID"});
  };
  // Index 1 is "Users"; OffersGroups is true for index 0 alone.
  SelectFrom->SetItemIndex(1);
  LookupCombo->ClearDisplayValue = true;
  UserListBox->setObjectName("UserListBox" + side);
  UserListBox->setFixedHeight(5 * UserListBox->fontMetrics().lineSpacing());
  On(UserListBox, &QListWidget::itemActivated, [this] {
    // Deleting a QListWidgetItem also takes it out of its list, so the handler that follows
    // already sees the shorter list.
    delete UserListBox->currentItem();
    Fire(OnChange);
  });
  group_ = Group("Group" + side, title, Column{Row{Grow(LookupCombo), SelectFrom}, UserListBox});
}

std::vector<RecordId> RecipientPicker::Chosen() const {
  std::vector<RecordId> chosen;
  chosen.reserve(UserListBox->count());
  for (int i = 0; i < UserListBox->count(); ++i)
    chosen.push_back(UserListBox->item(i)->data(Qt::UserRole).toInt());
  return chosen;
}

bool RecipientPicker::Has(RecordId user) const { return std::ranges::count(Chosen(), user) > 0; }

void RecipientPicker::Add(RecordId user) {
  const Record row = users_.Lookup("S_USER_ID", {user});
  // A rejected user is dropped silently and OnChange does not fire. This makes repeated calls
  // harmless, which Picked relies on when a group overlaps those already chosen.
  if (user == 0 || !row || Has(user) || (OtherSide != nullptr && OtherSide->Has(user))) return;
  auto* item = new QListWidgetItem(row["S_USERNAME"].AsString(), UserListBox);
  item->setData(Qt::UserRole, user);
  Fire(OnChange);
}

void RecipientPicker::Picked() {
  const RecordId id = (OffersGroups() ? groups_["UG_ID"] : users_["S_USER_ID"]).AsInteger();
  // An id of 0 means that nothing is selected in the combo, and it empties the whole list, not
  // just one entry.
  if (id == 0) {
    UserListBox->clear();
    return Fire(OnChange);
  }
  if (!OffersGroups()) return Add(id);
  // Membership is kept with the user, as a list of group ids. For group 5, a user listed in groups
  // 3 and 5 is added and one listed in 3 alone is passed over. OnChange fires once for each user
  // added.
  for (const Record& user : users_.Select({}, {})) {
    if (std::ranges::count(ParseUserGroupList(user["S_T_GROUP"].AsString()), id) > 0)
      Add(user["S_USER_ID"].AsInteger());
  }
}

}  // namespace vantorel
