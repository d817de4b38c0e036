/*
 * Tests the window in which a user grants others access to his schedule and his contacts.
 * EditRights logs in, opens the preferences and from there the rights, runs the script and closes
 * both. The scripts compare the list and the radio groups with two settings, each a string of
 * pairs such as [70000,4]: the id of a user and his level.
 */
#include "admin/admin_fixture.h"
#include "controls/radio_group.h"

namespace vantorel::test {
namespace {

class Rights : public AdminTest {
 protected:
  void EditRights(const Script& script) { EditRights("ADMIN", script); }
  void EditRights(const QString& login, const Script& script) {
    // The expectations are nested because each window is opened by a click in the one before it.
    ExpectDialog("DefaultsForm", [&](QDialog& preferences) {
      ExpectDialog("RightsForm", [&](QDialog& form) {
        script(form);
        Click(form, "ExitBtn");
      });
      Click(preferences, "RightsBtn");
      Click(preferences, "CloseBtn");
    });
    Choose(Start(login), "DefaultsItem");
  }
  // Reads the settings anew on each call, so a script sees what the window has written while it is
  // still open.
  QString Schedule() { return admin.Settings().Read(settings::kScheduleRights); }
  QString Contacts() { return admin.Settings().Read(settings::kContactsRights); }
};

TEST_F(Rights, AreGrantedChangedAndWithdrawn) {
  office.AddUser("MARIA", "PAPPA,MARIA");
  // This id does not fit in 16 bits, where it would turn into 4464.
  AddRow(admin.Users(), {{"S_USER_ID", 70000}, {"S_USER_FL", true}, {"S_USERNAME", "NIKOS@2"}});
  // MARIA is user 2. Nobody here has id 55, and that entry must survive the changes made to the
  // others.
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

    // A double click takes MARIA off the list and her pair out of the string. Nobody is selected
    // then, so a level has no one to go to.
    DoubleClickItem(form, "UserListBox", 0);
    ExpectMessage(Msg::NoUserChosen);
    ChooseItem(form, "RadioRights", 1);
    EXPECT_EQ(Find<TRadioGroup>(form, "RadioRights").ItemIndex(), -1);
  });
  EXPECT_EQ(Schedule(), "[55,5][70000,4]");
  EXPECT_EQ(Contacts(), "[70000,1]");

  EditRights([&](QDialog& form) {
    Focus(Find(form, "LookupCombo"));
    // The first entry of the list is blank. Choosing it withdraws every right, even that of the
    // unknown 55.
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    EXPECT_EQ(ItemsOf(form, "UserListBox"), QStringList());
  });
  EXPECT_EQ(Schedule() + Contacts(), "");
}

// The owner never lists himself: neither the users to choose from, nor his group, nor an entry
// for him in his own lists, shows him.
TEST_F(Rights, AGroupListsItsMembersButNeverTheOwner) {
  AddGroup("SALES");
  // MARIA is in group 1, listed after another group. The groups of ZOE, 11 and 21, only contain
  // the digit, so she must not appear among the members.
  office.AddUser("MARIA", "PAPPA,MARIA", {{"S_T_GROUP", "5,1,"}});
  office.AddUser("ZOE", "ZERVA", {{"S_T_GROUP", "11,21,"}});
  const RecordId beta = office.AddUser("BETA", "BETA,BOB", {{"S_T_GROUP", "1,"}});
  office.ChangeUser("ADMIN", {{"S_T_GROUP", "1,"}});
  AppContext& owner = office.LogIn("BETA");
  const QString own = QString("[%1,2]").arg(beta);
  owner.Settings().Write(settings::kScheduleRights, own);
  EditRights("BETA", [&](QDialog& form) {
    EXPECT_EQ(ItemsOf(form, "UserListBox"), QStringList());
    Focus(Find(form, "LookupCombo"));
    QStringList offered;
    // One blank entry and three users take four steps, and the fifth stays on the last name. BETA
    // would show up here if the owner were offered.
    for (int row = 0; row < 5; ++row) {
      Press(Qt::Key_Down);
      offered << Find<QLineEdit>(form, "LookupCombo").text();
    }
    Press(Qt::Key_Escape);
    EXPECT_EQ(offered, (QStringList{"", "ADMINISTRATOR", "PAPPA,MARIA", "ZERVA", "ZERVA"}));

    ChooseItem(form, "SelectFrom", 0);
    Fill(form, "LookupCombo", "sal\n");
    EXPECT_EQ(ItemsOf(form, "UserListBox"), (QStringList{"ADMINISTRATOR", "PAPPA,MARIA"}));
    ChooseItem(form, "UserListBox", 0);
    ChooseItem(form, "RadioRights", 5);
  });
  const UserIniFile settings = owner.Settings();
  // The new pair goes behind the one that was there. MARIA was listed too but got no level, so
  // nothing is written for her.
  EXPECT_EQ(settings.Read(settings::kScheduleRights), own + "[1,5]");
  EXPECT_EQ(settings.Read(settings::kContactsRights), "") << "only a level chosen is written";
}

}  // namespace
}  // namespace vantorel::test
