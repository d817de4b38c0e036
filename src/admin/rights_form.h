#pragma once

#include "admin/list_box.h"
#include "controls/form.h"
#include "controls/lookup_combo.h"
#include "controls/radio_group.h"

namespace vantorel {

// What the user lets his colleagues do with his schedule and his contacts. Every change is written
// to his settings file at once.
class TRightsForm : public TDialog {
 public:
  TRightsForm(QWidget* parent, AppContext& context);

 private:
  // One of the two lists of rights, with the group that shows the selected user's level in it.
  struct Grants {
    SettingKey key;
    TRadioGroup* levels;
    int unlisted;  // the level of a user who has no entry
  };

  void FormShow() override;
  void SelectFromClick();
  void LookupComboDone();
  void ListUser(const Record& user);
  void UserListBoxClick();
  void UserListBoxDblClick(RecordId user);
  void RadioRightsClick(const Grants& grants);
  void DeleteAllUserRights();

  bool ChoosesGroups() const { return SelectFrom->ItemIndex() == 0; }
  AccessRightsList Read(const Grants& grants) const {
    return AccessRightsList(Context().Settings().Read(grants.key));
  }

  Table& UserTable;
  Table& GroupTable;
  TRadioGroup* SelectFrom = new TRadioGroup("SelectFrom", "Select From", {"Groups", "Users"}, 2);
  TKVDBLookupCombo* LookupCombo = ChoiceCombo("LookupCombo", {}, [this] { LookupComboDone(); });
  TIdListBox* UserListBox = Untranslated(
      new TIdListBox("UserListBox", [this](RecordId user) { UserListBoxDblClick(user); }));
  TRadioGroup* RadioRights =
      new TRadioGroup("RadioRights", "PTM Access Rights",
                      {"Full Access Rights", "Append Tasks Only", "Read Only", "Read / Append",
                       "View Free/Busy Times", "None"});
  TRadioGroup* ContactsRadioRights = new TRadioGroup(
      "ContactsRadioRights", "Contacts Access Rights", {"Full Access Rights", "None"});
  const Grants grants_[2] = {
      {settings::kScheduleRights, RadioRights, static_cast<int>(ScheduleRight::ReadAppend)},
      {settings::kContactsRights, ContactsRadioRights, static_cast<int>(ContactsRight::Full)}};
  bool showing_ = false;  // the levels are being shown, not chosen
};

}  // namespace vantorel
