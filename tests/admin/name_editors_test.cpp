/*
 * Drives the editors of the name lists and of the user groups as a user would, then reads the
 * tables to see what was saved. Each test announces its script with ExpectDialog and only then
 * calls ShowModal, which returns once the script has closed the form. Names are typed in small
 * letters and saved in capitals.
 */
#include "admin/name_editors.h"

#include <QMessageBox>

#include "harness/window_fixture.h"

namespace vantorel::test {
namespace {

using NameEditors = WindowTest;

// Type writes to whatever has the focus, so this relies on the insert button to put the keyboard
// into the name field.
void Insert(QWidget& form, const QString& name) {
  Click(form, "NavigatorInsert");
  Type(name);
  Click(form, "NavigatorPost");
}

TEST_F(NameEditors, AListIsBrowsedByNameWithoutItsBlankRow) {
  ExpectDialog("ResourceForm", [&](QDialog& form) {
    EXPECT_EQ(TextOf(form, "DBEdit3"), "ALBANIA");
    Fill(form, "ResourceLookupCombo", "gree\n");
    EXPECT_EQ(TextOf(form, "DBEdit3"), "GREECE");
    TakePicture(form, "resources");

    ChooseItem(form, "FileCombo", 7);
    EXPECT_EQ(TextOf(form, "DBEdit3"), "E-MAIL");
    Fill(form, "ResourceLookupCombo", "vis\n");
    Click(form, "NavigatorEdit");
    EXPECT_FALSE(Find(form, "FileCombo").isEnabled());
    EXPECT_FALSE(Find(form, "ResourceLookupCombo").isEnabled());
    // Moves the caret behind the name, so that the typed letters extend it: VISIT becomes
    // VISITING.
    Press(Qt::Key_End);
    Type("ing");
    // No post is pressed: closing the form has to save the edit.
    Click(form, "CloseBtn");
  });
  TResourceForm(nullptr, admin).ShowModal();
  EXPECT_EQ(LookupName(Table(admin.Resource("NMED.DBF")), "NMED", 5), "VISITING");
}

TEST_F(NameEditors, EntriesOfThePrivateListsGetIdsThatAreNeverReused) {
  admin.AssignFiles(DatabaseKind::Private);
  ExpectDialog("ResourceForm", [&](QDialog& form) {
    ChooseItem(form, "FileCombo", 6);
    Insert(form, "air");
    ExpectMessage(Msg::ConfirmDeleteRecord);
    Click(form, "NavigatorDelete");
    Insert(form, "sea");
    Insert(form, "");
    Click(form, "CloseBtn");
  });
  TResourceForm(nullptr, admin).ShowModal();
  const auto rows = RowsOf(admin.Resource("SHIPBY.DBF"));
  // The blank row that the list starts with, SEA and the nameless entry.
  ASSERT_EQ(rows.size(), 3U);
  // AIR had id 1 and was deleted, and SEA still gets 2.
  EXPECT_EQ(rows[1]["SHIPBY_ID"].AsInteger(), 2);
  EXPECT_EQ(rows[1]["SHIPBY_NM"].AsString(), "SEA");
  EXPECT_EQ(rows[2]["SHIPBY_ID"].AsInteger(), 3) << "a nameless entry is saved";
  // The shared list has only its blank row, so the entries went to the private one alone.
  admin.AssignFiles(DatabaseKind::Shared);
  EXPECT_EQ(RowsOf(admin.Resource("SHIPBY.DBF")).size(), 1U);
}

TEST_F(NameEditors, AGroupNeedsANameAndACounterRow) {
  ExpectDialog("UserGroupsForm", [&](QDialog& form) {
    Click(form, "NavigatorInsert");
    EXPECT_FALSE(Find(form, "ResourceLookupCombo").isEnabled());
    Type("sales");
    Click(form, "NavigatorPost");
    EXPECT_TRUE(Find(form, "ResourceLookupCombo").isEnabled());
    Click(form, "NavigatorFirst");
    EXPECT_EQ(TextOf(form, "DBEdit3"), "SALES") << "the blank group is not shown";
    TakePicture(form, "groups");
    ExpectMessage(Msg::MissingValue);
    Insert(form, "");

    Table counters(admin.CommonCounters(), "FILE");
    counters.FindKey({"US_GROUP.DBF"});
    counters.Delete();
    // The refused entry is still being edited, so this gives it a name. Closing then tries to save
    // it, fails for want of a counter row and leaves the form open, which is why it is cancelled
    // before the second close.
    Fill(form, "DBEdit3", "office");
    ExpectMessage(Msg::NoCounterRow);
    Click(form, "CloseBtn");
    Click(form, "NavigatorCancel");
    Click(form, "CloseBtn");
  });
  TUserGroupsForm(nullptr, admin).ShowModal();
  EXPECT_EQ(RowsOf(admin.Common("US_GROUP.DBF")).back()["UG_NAME"].AsString(), "SALES");
}

// A user's groups are found by name, whatever its case.
TEST_F(NameEditors, AGroupNameIsTakenOnce) {
  AddRow(admin.Common("US_GROUP.DBF"), {{"UG_ID", 7}, {"UG_NAME", "Sales Team"}});
  ExpectDialog("UserGroupsForm", [&](QDialog& form) {
    ExpectMessage(Msg::GroupNameTaken);
    Insert(form, "sales team");
    // Renames the refused entry instead of inserting another.
    Fill(form, "DBEdit3", "couriers");
    Click(form, "NavigatorPost");
    Click(form, "NavigatorEdit");
    Fill(form, "DBEdit3", "SALES TEAM");
    ExpectMessage(Msg::GroupNameTaken);
    Click(form, "NavigatorPost");
    Click(form, "NavigatorCancel");
    Fill(form, "ResourceLookupCombo", "sal\n");
    Fill(form, "DBEdit3", "sales team");
    Click(form, "NavigatorPost");  // its own name is no other group's
    Click(form, "CloseBtn");
  });
  TUserGroupsForm(nullptr, admin).ShowModal();
  // Id 7 was written straight into the table and the counter knows nothing of it, so COURIERS gets
  // 1.
  EXPECT_THAT(Lines(admin.Common("US_GROUP.DBF"), {"UG_ID", "UG_NAME"}),
              testing::ElementsAre("0/", "7/SALES TEAM", "1/COURIERS"));
}

TEST_F(NameEditors, TheNavigatorAsksInTheUsersLanguage) {
  admin.User.LanguageIndex = 1;
  ExpectDialog("UserGroupsForm", [&](QDialog& form) {
    Insert(form, "πωλήσεις");
    ExpectStockDialog("QMessageBox", [](QDialog& box) {
      EXPECT_EQ(box.property("message").toInt(), static_cast<int>(Msg::ConfirmDeleteRecord));
      EXPECT_EQ(static_cast<QMessageBox&>(box).text(), "Διαγραφή εγγραφής;");
      TakePicture(box, "delete-question");
      // Rejecting the question keeps the group, which is then found as the last row.
      box.reject();
    });
    Click(form, "NavigatorDelete");
    TakePicture(form, "groups");
    Click(form, "CloseBtn");
  });
  TUserGroupsForm(nullptr, admin).ShowModal();
  // Greek capitals are saved without the accent that was typed.
  EXPECT_EQ(RowsOf(admin.Common("US_GROUP.DBF")).back()["UG_NAME"].AsString(), "ΠΩΛΗΣΕΙΣ");
}

}  // namespace
}  // namespace vantorel::test
