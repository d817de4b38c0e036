/*
 * Drives the users editor through its controls as an administrator would, then reads the stored
 * rows to see what was kept. Each test hands EditUsers a script that runs against the open dialog;
 * the checks after it read the users table again through UserNamed. Messages and nested dialogs
 * are announced before the click that raises them, in the order they will appear. Several scripts
 * end without pressing Post, so the last row has to be saved by closing the dialog.
 */
#include "admin/admin_fixture.h"
#include "core/password.h"
#include "dataset/text.h"

namespace vantorel::test {
namespace {

class Users : public AdminTest {
 protected:
  void EditUsers(const Script& script) { Administer(Start(), "UsersItem", "UserForm", script); }
  // USERS holds last and first name in one column, in capitals and joined by a comma, so smith and
  // john are found as SMITH,JOHN. With no such row the result is a Record that tests false.
  Record UserNamed(const QString& name) { return Table(admin.Users()).Lookup("USERS", {name}); }
  void ExpectRefusal(QDialog& form, Msg message) {
    ExpectMessage(message);
    Click(form, "NavigatorPost");
  }
};

TEST_F(Users, ANewColleagueCanLogInAtOnceAndOpensOnlyWhatHeMay) {
  AddGroup("OFFICE");
  const RecordId sales = AddGroup("SALES");
  EditUsers([&](QDialog& form) {
    Click(form, "NavigatorInsert");
    Type("john\tsecret");
    Fill(form, "S_PPATH", FromPath(office.Root() / "users/john"));
    Click(form, "User");
    Fill(form, "LastNameEdit", "smith\tjohn");
    ChooseItem(form, "Position", 1);
    Fill(form, "GroupCombo", "sa\n");
    // The clicks add 2, 1 and 3 in that order, and the second 2 changes nothing because it is
    // already listed. The double click on index 2 of DefApps then takes out the 3, which leaves
    // "2,1," to be stored.
    for (const int application : {2, 1, 3, 2}) DoubleClickItem(form, "Apps", application);
    DoubleClickItem(form, "DefApps", 2);
    Click(form, "NavigatorPost");
    EXPECT_EQ(TextOf(form, "Password"), "");
    TakePicture(form, "users");

    ExpectDialog("GlobalAccessForm", [&](QDialog& rights) {
      EXPECT_EQ(TextOf(rights, "UserEdit"), "SMITH JOHN");
      const auto boxes = rights.findChildren<QCheckBox*>();
      EXPECT_EQ(boxes.size(), 7);
      for (const QCheckBox* box : boxes)
        EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
      Click(rights, "PeopleCheckBox");
      // Read back while the window is still open, so the right cannot depend on ExitBtn to be
      // written. The 2 is John's S_USER_ID.
      EXPECT_FALSE(admin.SettingsOf(2).MayOpen(Application::People)) << "written at once";
      TakePicture(rights, "application-rights");
      ExpectMessage(Msg::TakesEffectAtNextStart);
      Click(rights, "ExitBtn");
    });
    Click(form, "GlobalRightsBtn");
  });

  const Record john = UserNamed("SMITH,JOHN");
  EXPECT_EQ(john["S_USER_ID"].AsInteger(), 2);
  EXPECT_EQ(john["S_T_GROUP"].AsString(), QString("%1,").arg(sales));
  EXPECT_EQ(john["S_APPLICAT"].AsString(), "2,1,");
  EXPECT_EQ(john["S_C_OCCUP"].AsString(), "1");
  EXPECT_TRUE(Table(admin.Common("MODEM.DBF")).Lookup("MO_ID", {john["MO_ID"]}));
  // The password typed as secret has to match as SECRET, and S_PASSWD itself stays NULL.
  EXPECT_TRUE(john["S_PASSWD"].IsNull());
  EXPECT_TRUE(IsPasswordOf(john, "SECRET"));

  // S_APPLICAT asks for 2 and 1, Companies and People. With the People right taken away, only
  // Companies may open.
  TMainForm& his = Start("JOHN");
  EXPECT_NE(his.Window(Application::Companies), nullptr);
  EXPECT_EQ(his.Launch(Application::People), nullptr);
}

TEST_F(Users, AnIncompleteRowIsRefusedAndKeepsTheDialogOpen) {
  EditUsers([&](QDialog& form) {
    Click(form, "NavigatorInsert");
    Fill(form, "FirstNameEdit", "john");
    ExpectMessage(Msg::UserNeedsName);
    // Closing tries to save the pending row, and its refusal must keep the dialog open for the
    // steps below.
    Click(form, "CloseBtn");
    Fill(form, "LastNameEdit", QString(26, 'x'));
    ExpectRefusal(form, Msg::UserNameTooLong);
    Fill(form, "LastNameEdit", "smith");
    ExpectRefusal(form, Msg::UserNeedsPosition);
    // Ticking User moves the refusal on to login and path, although no position has been chosen
    // yet.
    Click(form, "User");
    Fill(form, "S_LOGIN", "admin");
    ExpectRefusal(form, Msg::UserNeedsLoginAndPath);
    // Two things are wrong now, a login in use and a path that is not full, and the login is
    // reported first. The login "ad" then passes, since the start of ADMIN is no duplicate, which
    // leaves the path to be refused.
    Fill(form, "S_PPATH", "john");
    ExpectRefusal(form, Msg::LoginTaken);
    Fill(form, "S_LOGIN", "ad");
    ExpectRefusal(form, Msg::PrivatePathNotFull);

    // Without User the short path no longer matters, but a position is needed again. Closing the
    // dialog saves the row.
    Click(form, "User");
    Fill(form, "S_LOGIN", "");
    ChooseItem(form, "Position", 2);
  });
  EXPECT_EQ(UserNamed("SMITH,JOHN")["S_USER_ID"].AsInteger(), 2);
}

TEST_F(Users, TheLastAdministratorStays) {
  office.AddUser("MARIA", "PAPPA,MARIA");
  EditUsers([&](QDialog& form) {
    // Both messages come from one click: the deletion is confirmed first and refused afterwards.
    ExpectMessage(Msg::ConfirmDeleteRecord);
    ExpectMessage(Msg::LastAdministrator);
    Click(form, "NavigatorDelete");
    ChooseItem(form, "AdminRadioGroup", 1);
    ExpectRefusal(form, Msg::LastAdministrator);
    Click(form, "NavigatorCancel");
    // A row without a login needs a position, so one is chosen first to leave the lost
    // administrator as the only reason for refusal.
    ChooseItem(form, "Position", 1);
    Click(form, "User");
    ExpectRefusal(form, Msg::LastAdministrator);
    Click(form, "NavigatorCancel");

    Fill(form, "LoginLookupCombo", "pap\n");
    ChooseItem(form, "AdminRadioGroup", 0);
    // Moving away saves Maria as an administrator, so the first row can give up the role when the
    // dialog closes. Item 1 of the group is stored as "0".
    Click(form, "NavigatorFirst");
    ChooseItem(form, "AdminRadioGroup", 1);
  });
  EXPECT_EQ(UserNamed("ADMINISTRATOR")["S_ADMIN"].AsString(), "0");
}

TEST_F(Users, ChangesInTheUnboundControlsAreSavedByMovingOn) {
  const RecordId kept = AddGroup("SALES");
  // The row is awkward on purpose: group 99 does not exist, the list lacks its closing comma and
  // the password has no hash. Saving must keep only the real group, and OLD must still be
  // accepted.
  office.AddUser(
      "JOHN", "SMITH,JOHN,JR",
      {{"S_T_GROUP", QString("99,%1").arg(kept)}, {"S_PASSWD", "OLD"}, {"S_PWHASH", {}}});
  office.AddUser("ZOE", "ZERVA", {{"S_C_OCCUP", "2"}, {"S_T_GROUP", "1,"}});
  EditUsers([&](QDialog& form) {
    Click(form, "NavigatorNext");
    // Only the first comma parts the last name from the first, so changing SMITH to smyth gives
    // SMYTH,JOHN,JR.
    EXPECT_EQ(TextOf(form, "FirstNameEdit"), "JOHN,JR");
    EXPECT_EQ(ItemsOf(form, "GroupListBox"), QStringList{"SALES"});
    Fill(form, "LastNameEdit", "smyth");
    Click(form, "NavigatorNext");
    Focus(Find(form, "GroupCombo"));
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    Click(form, "User");
  });
  const Record john = UserNamed("SMYTH,JOHN,JR");
  EXPECT_EQ(john["S_T_GROUP"].AsString(), QString("%1,").arg(kept));
  EXPECT_TRUE(IsPasswordOf(john, "OLD"));
  // Zoe lost User after a group was picked: her groups end as NULL, not as an empty list, and her
  // login throws.
  EXPECT_TRUE(UserNamed("ZERVA")["S_T_GROUP"].IsNull());
  EXPECT_THROW(office.LogIn("ZOE"), Error);
}

TEST_F(Users, InUseShowsTheStoredValueFromTheFirstRow) {
  office.ChangeUser("ADMIN", {{"S_INUSE", "1"}});
  office.AddUser("ZOE", "ZERVA", {{"S_INUSE", "0"}});
  EditUsers([&](QDialog& form) {
    const auto& in_use = Find<QCheckBox>(form, "InUseCheckBox");
    EXPECT_EQ(TextOf(form, "LastNameEdit"), "ADMINISTRATOR");
    // No row has been left yet, so a box that is filled only on moving between rows would fail
    // here.
    EXPECT_TRUE(in_use.isChecked()) << "as the dialog opens";
    Click(form, "NavigatorNext");
    EXPECT_FALSE(in_use.isChecked());
    Click(form, "InUseCheckBox");
    Click(form, "NavigatorPost");
    Click(form, "NavigatorFirst");
    EXPECT_TRUE(in_use.isChecked());
  });
  // After NavigatorFirst the box showed the administrator's value; Zoe's own is checked only here.
  EXPECT_EQ(UserNamed("ZERVA")["S_INUSE"].AsString(), "1");
}

TEST_F(Users, ACancelledEditOrDeleteLeavesTheRowAsItWas) {
  // The item texts compared below are English: "5,0," must read SCHEDULE, MAIL.
  SpeakEnglish();
  const RecordId sales = AddGroup("SALES");
  const Values stored{
      {"S_C_OCCUP", "1"}, {"S_T_GROUP", QString("%1,").arg(sales)}, {"S_APPLICAT", "5,0,"}};
  office.AddUser("JOHN", "SMITH,JOHN", stored);
  const auto expect_stored = [&](QDialog& form) {
    EXPECT_EQ(TextOf(form, "LastNameEdit"), "SMITH");
    EXPECT_EQ(TextOf(form, "FirstNameEdit"), "JOHN");
    EXPECT_EQ(Find<QComboBox>(form, "Position").currentIndex(), 1);
    EXPECT_EQ(ItemsOf(form, "GroupListBox"), QStringList{"SALES"});
    EXPECT_EQ(ItemsOf(form, "DefApps"), (QStringList{"SCHEDULE", "MAIL"}));
  };
  EditUsers([&](QDialog& form) {
    Click(form, "NavigatorLast");
    expect_stored(form);
    Fill(form, "LastNameEdit", "smyth");
    Fill(form, "FirstNameEdit", "");
    ChooseItem(form, "Position", 2);
    // Takes out SALES and application 5 and adds 3, so Cancel has to rebuild both lists as well as
    // the edits.
    DoubleClickItem(form, "GroupListBox", 0);
    DoubleClickItem(form, "DefApps", 0);
    DoubleClickItem(form, "Apps", 3);
    Click(form, "NavigatorCancel");
    expect_stored(form);

    ExpectMessage(Msg::ConfirmDeleteRecord);
    // Deleting a user asks twice, and No to the second question must still keep the row.
    ExpectMessage(Msg::ConfirmDeleteUser, Answer::No);
    Click(form, "NavigatorDelete");
    expect_stored(form);
  });
  const Record john = UserNamed("SMITH,JOHN");
  for (const auto& [field, value] : stored)
    EXPECT_EQ(john[field].AsString(), value.AsString()) << field;
}

// The groups are edited from the users editor, whose lists then show what is left of them.
TEST_F(Users, TheGroupsEditedFromTheDialogAreTheOnesOffered) {
  const RecordId sales = AddGroup("SALES");
  const RecordId office_group = AddGroup("OFFICE");
  office.AddUser("JOHN", "SMITH,JOHN",
                 {{"S_T_GROUP", QString("%1,%2,").arg(sales).arg(office_group)}});
  EditUsers([&](QDialog& form) {
    Click(form, "NavigatorLast");
    EXPECT_EQ(ItemsOf(form, "GroupListBox"), (QStringList{"SALES", "OFFICE"}));
    // Runs when UserGroupsBtn is clicked below. CloseBtn saves the new group without a Post.
    ExpectDialog("UserGroupsForm", [&](QDialog& groups) {
      Fill(groups, "ResourceLookupCombo", "sal\n");
      ExpectMessage(Msg::ConfirmDeleteRecord);
      Click(groups, "NavigatorDelete");
      Click(groups, "NavigatorInsert");
      Type("travel");
      Click(groups, "CloseBtn");
    });
    Click(form, "UserGroupsBtn");
    EXPECT_EQ(ItemsOf(form, "GroupListBox"), QStringList{"OFFICE"});
    Fill(form, "GroupCombo", "tra\n");
    EXPECT_EQ(ItemsOf(form, "GroupListBox"), (QStringList{"OFFICE", "TRAVEL"}));
  });
  // The id of TRAVEL was given inside the dialog, so it has to be looked up before John's list can
  // be compared.
  const Record travel = Table(admin.Common("US_GROUP.DBF")).Lookup("UG_NAME", {"TRAVEL"});
  EXPECT_EQ(UserNamed("SMITH,JOHN")["S_T_GROUP"].AsString(),
            QString("%1,%2,").arg(office_group).arg(travel["UG_ID"].AsInteger()));
}

TEST_F(Users, ADamagedRowIsOfferedForDeletion) {
  // X is no application number. Merely moving to such a row brings the offer to delete it.
  office.AddUser("ZOE", "ZERVA", {{"S_APPLICAT", "X,"}});
  EditUsers([&](QDialog& form) {
    ExpectMessage(Msg::ConfirmDeleteDamagedRecord, Answer::Yes);
    ExpectMessage(Msg::ConfirmDeleteUser, Answer::Yes);
    Click(form, "NavigatorLast");
  });
  EXPECT_FALSE(UserNamed("ZERVA"));
}

}  // namespace
}  // namespace vantorel::test
