/*
 * Tests creating, opening and deleting databases from the menus of the main window, and the
 * refusals of the administration tools. A test announces the dialogs and messages it expects, in
 * order, and then chooses the menu item that sets them off. The outcome is read from the files in
 * the shared and private folders, the database in use and the default stored in the user's row. A
 * refused or failed step must leave these as they were.
 */
#include <QListWidget>

#include "core/named_databases.h"
#include "engine/table_services.h"
#include "main_window_fixture.h"

namespace vantorel::test {
namespace {

// Index of the private choice in KindGroup; the shared one is 1.
constexpr int kPrivate = 0;

class Databases : public MainWindowTest {
 protected:
  // Only announces the dialog, so it must come before NewItem is chosen. The script runs after
  // this function has returned, hence the capture by value: references to the parameters would
  // dangle.
  void ExpectNew(const QString& name, bool is_private, bool is_default = false) {
    ExpectDialog("NewForm", [=](QDialog& dialog) {
      Type(name);
      if (is_private && Find(dialog, "KindGroup").isEnabled())
        ChooseItem(dialog, "KindGroup", kPrivate);
      if (is_default) Click(dialog, "DefaultCheck");
      TakePicture(dialog, "new");
      Click(dialog, "OkBtn");
    });
  }
  // The name must be in the list, as at(0) needs a match. ControlModifier adds the item to those
  // already selected.
  static void Pick(QDialog& dialog, const QString& name, Qt::KeyboardModifiers modifiers = {}) {
    auto& list = Find<QListWidget>(dialog, "DatabaseList");
    Click(list, list.visualItemRect(list.findItems(name, Qt::MatchExactly).at(0)).center(),
          modifiers);
  }
  // Any table will do as DIALER.DBF, since the tests look only at whether the file exists. While
  // it does, creating or opening a database asks before discarding it.
  void MakeDialerTable() { engine::CopyTable(admin.Session, admin.Users().path, dialer_table); }

  const Path shared = admin.Folders.SharedDataDir;
  const Path dialer_table = admin.User.PrivateDir / "DIALER.DBF";
};

TEST_F(Databases, ANewOneIsOpenedAndCanBecomeTheDefault) {
  TMainForm& main = Start();
  ExpectNew("fair2026", false, true);
  Choose(main, "NewItem");
  // The name is put in capitals and cut to 7 characters, so fair2026 becomes FAIR202. With the
  // letter that its tables put in front, as in CBROKEN.DBF, that makes 8.
  EXPECT_TRUE(main.windowTitle().contains("[ADMIN:FAIR202]"));
  EXPECT_EQ(UserRow("ADMIN")["S_DB_SDATA"].AsString(), "FAIR202");
  EXPECT_EQ(AddRecord(main.Context(), main.Context().Companies(), "C_ID", {}), 2);

  ExpectNew("ιδέες", true);
  Choose(main, "NewItem");
  Click(main, "SharedButton");
  Click(main, "PrivateButton");
  // The new database is not the default, yet it is the one returned to after a visit to the shared
  // side.
  EXPECT_EQ(main.Context().CurrentDbName(), "ΙΔΕΕΣ");
  EXPECT_EQ(UserRow("ADMIN")["S_DB_PDATA"].AsString(), "PRIVATE");
}

TEST_F(Databases, ARefusedOrFailedNewChangesNothing) {
  TMainForm& main = Start();
  MakeDialerTable();
  ExpectDialog("NewForm", [&](QDialog& dialog) {
    Type("\n../UP\n");
    Fill(dialog, "NameEdit", "MAIN\n");
    Type("\n");
    Click(dialog, "CancelBtn");
  });
  ExpectMessage(Msg::BadDatabaseName);
  // After No the dialog stays open for another try; only Yes lets it go on to find that MAIN
  // exists.
  ExpectMessage(Msg::ConfirmDiscardDialer, Answer::No);
  ExpectMessage(Msg::ConfirmDiscardDialer, Answer::Yes);
  ExpectMessage(Msg::DatabaseExists);
  Choose(main, "NewItem");

  // Without this file creation fails even after Yes. No file of NEXT may remain, and the dialer
  // table must survive, so it may not be discarded before the new database is there.
  RemoveFile(admin.Folders.SystemDir / "DATA/CDEFAULT.DBF");
  ExpectNew("NEXT", false, true);
  ExpectMessage(Msg::ConfirmDiscardDialer, Answer::Yes);
  ExpectMessage(Msg::DatabaseNotCreated, Answer::Ok, "CDEFAULT");
  Choose(main, "NewItem");
  EXPECT_THAT(ListFiles(shared, "*NEXT*"), testing::IsEmpty());
  EXPECT_EQ(main.Context().User.SharedDbName, "MAIN");
  EXPECT_EQ(UserRow("ADMIN")["S_DB_SDATA"].AsString(), "MAIN");
  EXPECT_TRUE(Exists(dialer_table));
}

TEST_F(Databases, TheFirstPrivateOneGetsItsLookupLists) {
  office.AddUser("MARIA", "PAPPA,MARIA");
  office.AddUser("NIKOS", "LEKKAS,NIKOS");
  TMainForm& maria = Start("MARIA");
  TMainForm& nikos = Start("NIKOS");
  ExpectNew("MINE", true);
  ExpectMessage(Msg::ConfirmCopySharedLists, Answer::Yes);
  // Copying the shared lists is refused while Nikos is logged in, and no database is left behind.
  ExpectMessage(Msg::OthersLoggedIn);
  Choose(maria, "NewItem");
  EXPECT_THAT(ListDatabases(maria.Context().User.PrivateDir), testing::IsEmpty());

  ExpectNew("MINE", true);
  // Without the copy it does not matter that Maria is logged in; COUNTRY.DBF then has a single
  // row.
  ExpectMessage(Msg::ConfirmCopySharedLists, Answer::No);
  Choose(nikos, "NewItem");
  EXPECT_EQ(RowsOf(nikos.Context().Resource("COUNTRY.DBF")).size(), 1);
  EXPECT_TRUE(Find<QAction>(nikos, "AdministrationItem").isEnabled());
  // Nikos has to leave, or Maria's second try would be refused like her first.
  Choose(nikos, "ExitItem");

  ExpectNew("MINE", true);
  ExpectMessage(Msg::ConfirmCopySharedLists, Answer::Yes);
  Choose(maria, "NewItem");
  EXPECT_TRUE(maria.Context().WorkingPrivate());
  EXPECT_EQ(RowsOf(maria.Context().Resource("COUNTRY.DBF"), "NAMEID").size(),
            RowsOf(admin.Resource("COUNTRY.DBF")).size());
}

TEST_F(Databases, OpenStaysWhereItIsWhenTablesAreMissing) {
  SpeakEnglish();  // it compares the wording of failures
  for (const char* name : {"BROKEN", "OTHER"}) CreateDatabase(admin, shared, name);
  RemoveFile(shared / "CBROKEN.DBF");
  TMainForm& main = Start();
  const auto expect_open = [&](const char* name) {
    ExpectDialog("OpenForm", [=](QDialog& dialog) {
      // OK with nothing picked must leave the dialog open for the steps that follow.
      Click(dialog, "OkBtn");
      Pick(dialog, name);
      Click(dialog, "DefaultCheck");
      TakePicture(dialog, "open");
      Click(dialog, "OkBtn");
    });
  };
  expect_open("BROKEN");
  ExpectMessage(Msg::DatabaseTablesMissing, Answer::Ok,
                "BROKEN: the tables of this database are missing. Open another database or create "
                "a new one.");
  Choose(main, "OpenItem");
  EXPECT_EQ(main.Context().User.SharedDbName, "MAIN");
  // DefaultCheck was clicked, but a database that fails to open must not become the default.
  EXPECT_EQ(UserRow("ADMIN")["S_DB_SDATA"].AsString(), "MAIN");

  MakeDialerTable();
  expect_open("OTHER");
  ExpectMessage(Msg::ConfirmDiscardDialer, Answer::Yes);
  Choose(main, "OpenItem");
  EXPECT_EQ(main.Context().CurrentDbName(), "OTHER");
  EXPECT_EQ(UserRow("ADMIN")["S_DB_SDATA"].AsString(), "OTHER");
  EXPECT_FALSE(Exists(dialer_table));
}

TEST_F(Databases, DeleteTakesAllOrNothing) {
  for (const char* name : {"OLD1", "OLD2"}) CreateDatabase(admin, shared, name);
  MakeDialerTable();
  TMainForm& main = Start();
  // Keeps one table of OLD2 open so that the first attempt fails.
  Table in_use(admin.At(shared / "ROLD2.DBF"));
  ExpectDialog("DeleteForm", [&](QDialog& dialog) {
    const auto delete_both = [&] {
      Pick(dialog, "OLD1");
      Pick(dialog, "OLD2", Qt::ControlModifier);
      TakePicture(dialog, "delete");
      Click(dialog, "OkBtn");
    };
    delete_both();
    // Two databases of 12 files each make 24: OLD1 is untouched too, although only OLD2 was in
    // use.
    EXPECT_EQ(ListFiles(shared, "*OLD*").size(), 24);
    in_use.Close();
    delete_both();
  });
  // The first two messages belong to the first attempt, the third to the one after in_use is
  // closed.
  ExpectMessage(Msg::ConfirmDeleteDatabases, Answer::Yes);
  ExpectMessage(Msg::DatabaseInUse, Answer::Ok, "OLD2");
  ExpectMessage(Msg::ConfirmDeleteDatabases, Answer::Yes);
  Choose(main, "DeleteItem");
  EXPECT_THAT(ListFiles(shared, "*OLD*"), testing::IsEmpty());
  EXPECT_FALSE(Exists(dialer_table));
  EXPECT_EQ(ListDatabases(shared), QStringList{"MAIN"});
}

TEST_F(Databases, TheOneThatIsOpenIsNotDeleted) {
  TMainForm& main = Start();
  ExpectNew("SALES", true);
  Choose(main, "NewItem");
  // Read while SALES is open, before SharedButton changes the current folder.
  const Path private_dir = main.Context().CurrentDataDir();
  for (const auto& [kind, name, folder] :
       {std::tuple(kPrivate, "SALES", private_dir), std::tuple(1, "MAIN", shared)}) {
    // MAIN must be the open database when its turn comes.
    if (kind != kPrivate) Click(main, "SharedButton");
    ExpectDialog("DeleteForm", [&](QDialog& dialog) {
      ChooseItem(dialog, "KindGroup", kind);
      Pick(dialog, name);
      ExpectMessage(Msg::ConfirmDeleteDatabases, Answer::Yes);
      ExpectMessage(Msg::DatabaseOpenHere, Answer::Ok, name);
      Click(dialog, "OkBtn");
      Click(dialog, "CancelBtn");
    });
    Choose(main, "DeleteItem");
    EXPECT_TRUE(ListDatabases(folder).contains(name)) << name;
  }
}

TEST_F(Databases, ToolsAreRefusedWhileOthersWorkOrTablesAreMissing) {
  office.AddUser("MARIA", "PAPPA,MARIA");
  Start("MARIA");
  TMainForm& main = Start();
  Choose(main, "AdministrationItem");
  for (const char* tool : {"MaintenanceItem", "DeletionStatusItem", "ImportItem"}) {
    ExpectMessage(Msg::OthersLoggedIn);
    Choose(main, tool);
  }
  // Maria is still logged in, but the missing tables are now reported instead.
  RemoveFile(admin.Database().CounterFileName);
  ExpectMessage(Msg::DatabaseTablesMissing);
  Choose(main, "ImportItem");
  RemoveFile(admin.ResourceCounters().path);
  ExpectMessage(Msg::LookupListsMissing);
  Choose(main, "ResourcesItem");
  // Back to the main menu, where DefaultsItem must be refused for the same missing lists.
  Choose(main, "MainMenuItem");
  ExpectMessage(Msg::LookupListsMissing);
  Choose(main, "DefaultsItem");
}

}  // namespace
}  // namespace vantorel::test
