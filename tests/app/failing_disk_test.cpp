// What a user is told when the disk refuses a change, and what he keeps of his work.
#include <QMessageBox>

#include "app/main_window_fixture.h"
#include "core/months.h"
#include "files/failures.h"
#include "harness/fake_desktop.h"
#include "schedule/tables.h"

namespace vantorel::test {
namespace {

class FailingDisk : public MainWindowTest {
 protected:
  ~FailingDisk() override { WatchFileChanges({}); }

  // The message must name the table or file itself, never a draft or a copy of it.
  void ExpectFailure(const Path& file, const std::string& reason) {
    ExpectMessage(QString::fromStdString(file.filename().string() + ": " + reason));
  }

  const RecordId acme = AddRecord(admin, admin.Companies(), "C_ID", {{"C_NAME", "ACME"}});
};

// A new record whose save fails stays on the screen in insert state, with what was typed.
TEST_F(FailingDisk, ANewRecordIsToldByItsTableAndStaysAsTyped) {
  struct Case {
    Application window;
    std::function<void(QWidget&)> type;
    const char* edit;
    QString typed;
    Path first_file;  // the first that the save changes
  };
  const Case cases[] = {
      {Application::Companies, [](QWidget&) { Type("zenith"); }, "C_NAME", "ZENITH",
       admin.Database().CompaniesFileName},
      {Application::People, [](QWidget&) { Type("jones"); }, "P_L_NAME", "JONES",
       admin.Database().CounterFileName},
      {Application::Contacts,
       [](QWidget& form) {
         Type("ac\t");
         Fill(form, "N_NOTES", "Wants a price.\nUrgent.");
       },
       "N_NOTES", "Wants a price.\nUrgent.", admin.Database().CounterFileName},
      {Application::Courrier,
       [](QWidget& form) {
         Fill(form, "R_NOTES", "Two boxes");
         Fill(form, "R_DATEFROM", "11/03/2026");
       },
       "R_NOTES", "Two boxes", admin.Database().CounterFileName},
  };
  TMainForm& main = Start();
  for (const std::string reason : {"No space left on device", "Read-only file system"}) {
    for (const Case& each : cases) {
      QWidget& form = *main.Launch(each.window);
      Click(form, "NavigatorInsert");
      each.type(form);
      RefuseEveryChange(reason);
      ExpectFailure(each.first_file, reason);
      Click(form, "NavigatorPost");
      WatchFileChanges({});
      EXPECT_EQ(TextOf(form, each.edit), each.typed) << each.edit;
      EXPECT_TRUE(Find(form, "NavigatorPost").isEnabled()) << each.edit;
      Click(form, "NavigatorCancel");
    }
  }
  EXPECT_EQ(RowsOf(admin.Companies()).back()["C_NAME"].AsString(), "ACME");
  for (const Record& row : RowsOf(admin.People())) EXPECT_NE(row["P_L_NAME"].AsString(), "JONES");
}

// A dialog whose save fails stays open with what was typed, whether it saves by its OK button or
// as it closes.
TEST_F(FailingDisk, ADialogThatCannotSaveStaysOpenWithWhatWasTyped) {
  struct Case {
    const char* dialog;
    std::function<void(TMainForm&)> open;
    std::function<void(QDialog&)> type;
    const char* save;
    const char* edit;
    QString typed;
    Path first_file;
  };
  const auto schedule = [](const char* command) {
    return [=](TMainForm& main) { Choose(*main.Launch(Application::PTM), command); };
  };
  const Case cases[] = {
      {"PTMTaskForm", schedule("NewTask"),
       [](QDialog& dialog) { Fill(dialog, "DESCRIPTIO", "Send the offer"); }, "NavigatorPost",
       "DESCRIPTIO", "Send the offer", admin.Common("SYSTEM.DBF").path},
      {"EditGroupForm", schedule("TaskGroups"),
       [](QDialog& dialog) {
         Click(dialog, "NavigatorInsert");
         Type("sales");
       },
       "CloseBtn", "PG_NAME", "SALES", admin.Common("SYSTEM.DBF").path},
      {"ResourceForm",
       [](TMainForm& main) {
         Choose(main, "AdministrationItem");
         Choose(main, "ResourcesItem");
         Choose(main, "MainMenuItem");
       },
       [](QDialog& dialog) {
         Click(dialog, "NavigatorEdit");
         Press(Qt::Key_End);
         Type("n");
       },
       "CloseBtn", "DBEdit3", "ALBANIAN", admin.Resource("COUNTRY.MDX").path},
      {"UserForm",
       [](TMainForm& main) {
         Choose(main, "AdministrationItem");
         Choose(main, "UsersItem");
         Choose(main, "MainMenuItem");
       },
       [](QDialog& dialog) { Fill(dialog, "LastNameEdit", "smyth"); }, "NavigatorPost",
       "LastNameEdit", "SMYTH", admin.Users().path.replace_extension(".MDX")},
      {"DefaultsForm", [](TMainForm& main) { Choose(main, "DefaultsItem"); },
       [](QDialog& dialog) { Fill(dialog, "S_T_HSTART", "10:00"); }, "CloseBtn", "S_T_HSTART",
       "10:00", admin.Users().path},
  };
  TMainForm& main = Start();
  const std::string reason = "No space left on device";
  for (const Case& each : cases) {
    ExpectDialog(each.dialog, [&](QDialog& dialog) {
      each.type(dialog);
      RefuseEveryChange(reason);
      ExpectFailure(each.first_file, reason);
      Click(dialog, each.save);
      WatchFileChanges({});
      EXPECT_TRUE(dialog.isVisible()) << each.dialog;
      EXPECT_EQ(TextOf(dialog, each.edit), each.typed) << each.dialog;
      Click(dialog, each.save);  // once there is room again
      if (dialog.isVisible()) dialog.close();
    });
    each.open(main);
  }
  EXPECT_EQ(RowsOf(TaskGroupTable(admin)).back()["PG_NAME"].AsString(), "SALES");
  EXPECT_EQ(UserRow("ADMIN")["S_T_HSTART"].AsString(), "1000");
}

// Whatever fails first, the user hears the name of that file, and nothing is half done.
TEST_F(FailingDisk, ACommandThatCannotWriteNamesItsFileAndChangesNothing) {
  const FakeDesktop desktop;
  QWidget& form = *Start().Window(Application::Companies);
  const std::string reason = "No space left on device";
  RefuseEveryChange(reason);
  ExpectFailure("WORDPRO.TXT", reason);
  Choose(form, "DefaultDoc");
  EXPECT_THAT(desktop.Opened(), testing::IsEmpty());

  ExpectMessage(Msg::ConfirmDeleteRecord);
  ExpectFailure(admin.Companies().path.replace_extension(".MDX"), reason);
  Click(form, "NavigatorDelete");
  WatchFileChanges({});
  EXPECT_EQ(TextOf(form, "C_NAME"), "ACME");
  EXPECT_EQ(RowsOf(admin.Companies()).back()["C_ID"].AsInteger(), acme);
}

// Files and folders that may not be written, as on a share that the user may only read. These are
// refused by the system itself, before any change is announced.
TEST_F(FailingDisk, WhatMayNotBeWrittenIsToldByItsOwnName) {
  if (!Unchangeable::IsPossibleIn(office.Root())) GTEST_SKIP() << "no read-only files here";
  const std::string denied = "Permission denied";
  {
    const Unchangeable table(admin.Companies().path);
    QWidget& form = *Start().Window(Application::Companies);
    Focus(Find(form, "C_CITY"));
    ExpectFailure(admin.Companies().path, denied);
    Type("P");
    EXPECT_EQ(TextOf(form, "C_CITY"), "") << "refused before anything is typed in vain";
    EXPECT_FALSE(Find(form, "NavigatorPost").isEnabled());
  }

  QWidget& form = *Start().Window(Application::Companies);
  const Path common = admin.Folders.CommonDataDir;
  ASSERT_TRUE(Exists(common / "VANTOREL.LCK"));
  const Unchangeable locks(common / "VANTOREL.LCK");
  const Unchangeable folder(common);
  ExpectDialog("GridSetupForm", [&](QDialog& dialog) {
    ExpectFailure(admin.Settings().Profile().Location(), denied);
    Click(dialog, "ExitBtn");
    EXPECT_TRUE(dialog.isVisible()) << "the user has seen why his layout is not kept";
    Click(dialog, "ExitBtn");
  });
  Choose(form, "EditGridLayout");
}

// The login marks the user as present and the exit as gone; neither may blame the wrong file.
TEST_F(FailingDisk, LoginAndExitNameTheFileThatTheyCannotChange) {
  SpeakEnglish();  // it compares the wording of failures
  if (!Unchangeable::IsPossibleIn(office.Root())) GTEST_SKIP() << "no read-only files here";
  {
    const Unchangeable users(admin.Users().path);
    EXPECT_THAT([&] { Start(); },
                FailsWith(Fault::Other, "Error updating user file.\n\nCannot write " +
                                            admin.Users().path.string() + ": Permission denied."));
  }

  TMainForm& main = Start();
  const Unchangeable save_folder(admin.User.PrivateDir / "SAVE");
  ExpectStockDialog("QMessageBox", [&](QDialog& dialog) {
    auto& box = static_cast<QMessageBox&>(dialog);
    EXPECT_EQ(box.text().toStdString(),
              "Cannot delete " + MonthFile(admin).string() + ": Operation not permitted.");
    Click(*box.button(QMessageBox::Ok));
  });
  Choose(main, "ExitItem");
  EXPECT_FALSE(main.isVisible());
  EXPECT_EQ(UserRow("ADMIN")["S_INUSE"].AsString(), "0") << "so no clean-up message was due";
}

}  // namespace
}  // namespace vantorel::test
