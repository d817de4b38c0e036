#include "admin/admin_fixture.h"
#include "controls/radio_group.h"

namespace vantorel::test {
namespace {

class Rights : public AdminTest {
 protected:
  void EditRights(const Script& script) {
    ExpectDialog("DefaultsForm", [&](QDialog& preferences) {
      ExpectDialog("RightsForm", [&](QDialog& form) {
        script(form);
        Click(form, "ExitBtn");
      });
      Click(preferences, "RightsBtn");
      Click(preferences, "CloseBtn");
    });
    Choose(Start(), "DefaultsItem");
  }
  QString Schedule() { return admin.Settings().Read(settings::kScheduleRights); }
  QString Contacts() { return admin.Settings().Read(settings::kContactsRights); }
};

TEST_F(Rights, AreGrantedChangedAndWithdrawn) {
  office.AddUser("MARIA", "PAPPA,MARIA");
  AddRow(admin.Users(), {{"S_USER_ID", 70000}, {"S_USER_FL", true}, {"S_USERNAME", "NIKOS@2"}});
  admin.Settings().Write(settings::kScheduleRights, "[2,2][55,5]");
  EditRights([&](QDialog& form) {
    EXPECT_EQ(Find<TRadioGroup>(form, "RadioRights").ItemIndex(), 2);
    ChooseItem(form, "RadioRights", 0);
    EXPECT_EQ(Schedule(), "[2,0][55,5]") << "his digit changes at once, in its place";
    Fill(form, "LookupCombo", "nik\n");
    EXPECT_EQ(Schedule(), "[2,0][55,5]");
    ChooseItem(form, "UserListBox", 1);
    EXPECT_EQ(Find<TRadioGroup>(form, "RadioRights").ItemIndex(), 3) << "what he has without one";
    EXPECT_EQ(Find<TRadioGroup>(form, "ContactsRadioRights").ItemIndex(), 0);
    EXPECT_EQ(Schedule() + Contacts(), "[2,0][55,5]") << "selecting him grants nothing";
    ChooseItem(form, "RadioRights", 4);
    ChooseItem(form, "ContactsRadioRights", 1);
    TakePicture(form, "rights");

    DoubleClickItem(form, "UserListBox", 0);
    ExpectMessage(Msg::NoUserChosen);
    ChooseItem(form, "RadioRights", 1);
    EXPECT_EQ(Find<TRadioGroup>(form, "RadioRights").ItemIndex(), -1);
  });
  EXPECT_EQ(Schedule(), "[55,5][70000,4]");
  EXPECT_EQ(Contacts(), "[70000,1]");

  EditRights([&](QDialog& form) {
    Focus(Find(form, "LookupCombo"));
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    EXPECT_EQ(ItemsOf(form, "UserListBox"), QStringList());
  });
  EXPECT_EQ(Schedule() + Contacts(), "");
}

TEST_F(Rights, AGroupListsItsMembersAndTheOwnerGrantsHimselfNothing) {
  AddGroup("SALES");
  office.AddUser("MARIA", "PAPPA,MARIA", {{"S_T_GROUP", "5,1,"}});
  office.AddUser("ZOE", "ZERVA", {{"S_T_GROUP", "11,21,"}});
  office.ChangeUser("ADMIN", {{"S_T_GROUP", "1,"}});
  EditRights([&](QDialog& form) {
    ChooseItem(form, "SelectFrom", 0);
    Fill(form, "LookupCombo", "sal\n");
    EXPECT_EQ(ItemsOf(form, "UserListBox"), (QStringList{"ADMINISTRATOR", "PAPPA,MARIA"}));
    ChooseItem(form, "UserListBox", 0);
    ChooseItem(form, "RadioRights", 5);
  });
  EXPECT_EQ(Schedule() + Contacts(), "");
}

}  // namespace
}  // namespace vantorel::test
