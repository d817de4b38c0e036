// The real program, as a user starts it.
#include "core/named_databases.h"
#include "core/password.h"
#include "dataset/text.h"
#include "desktop.h"
#include "setup/installation.h"

namespace vantorel::test {
namespace {

using testing::HasSubstr;

constexpr const char* kAdminTitle = "Vantorel Istrel 1.2 - [ADMIN:MAIN]";

int ExitCode(QProcess& program) {
  Eventually([&] { return program.state() == QProcess::NotRunning; });
  const bool ended =
      program.state() == QProcess::NotRunning && program.exitStatus() == QProcess::NormalExit;
  return ended ? program.exitCode() : -1;
}

QString InUse(const Path& root, const QString& login = "ADMIN") {
  AppContext reader(root);
  return Table(reader.Users()).Lookup("S_LOGIN", {login})["S_INUSE"].AsString();
}

void LowerNames(const Path& folder) {
  for (const Path& entry : std::vector<Path>(std::filesystem::directory_iterator(folder), {})) {
    if (is_directory(entry)) LowerNames(entry);
    rename(entry, folder / ToPath(FromPath(entry.filename()).toLower()));
  }
}

class Program : public MainWindowTest {
 protected:
  // The program finds its root through the folder that it is in.
  Program() {
    copy_file(BuiltProgram("vantorel"), program_);
    office.ChangeUser("ADMIN", {{"S_PWHASH", HashPassword("SECRET").c_str()}});
  }
  QProcess& Run(const QStringList& arguments = {}) {
    return desktop.Run(FromPath(program_), arguments);
  }

  Desktop desktop;

 private:
  Path program_ = office.ProgramDir() / "vantorel";
};

TEST_F(Program, FromAFreshRootWithAnAwkwardNameToACleanExit) {
  const Path root = office.Root().parent_path() / "Το γραφείο μας";
  Install({root, office.ProgramDir(), "first password"});
  LowerNames(root);
  QProcess& program = Run();
  desktop.AwaitWindow("Verify");
  desktop.Type("admin\tfirst password\n");
  const QString window = desktop.AwaitWindow(kAdminTitle);
  EXPECT_EQ(InUse(root), "1");

  desktop.Do({"windowminimize", "--sync", window});
  EXPECT_EQ(ExitCode(Run()), 0);
  EXPECT_EQ(desktop.AwaitWindow(kAdminTitle), window);

  desktop.Do({"key", "alt+f", "n"});
  desktop.AwaitWindow("New Database");
  desktop.Type("fair\n");
  desktop.AwaitWindow("[ADMIN:FAIR]");
  desktop.Do({"key", "alt+f", "x"});
  EXPECT_EQ(ExitCode(program), 0);
  EXPECT_EQ(InUse(root), "0");
  EXPECT_EQ(ListDatabases(root / "sdata"), (QStringList{"FAIR", "MAIN"}));
}

TEST_F(Program, AWorkingDayByTheKeyboard) {
  QProcess& program = Run({"ADMIN", "SECRET"});
  const auto enter = [&](const QString& window, const QString& keys, const TableRef& table) {
    desktop.AwaitWindow(window);
    const size_t before = RowsOf(table).size();
    desktop.Press("alt+i");
    desktop.Type(keys);
    desktop.Press("alt+o");
    if (!Eventually([&] { return RowsOf(table).size() > before; }))
      throw Error("Nothing was saved in " + window.toStdString());
    return RowsOf(table).back();
  };
  const auto open = [&](const QString& key) { desktop.Do({"key", "alt+a", key}); };

  const Record company = enter("[Companies]", "acme\t1 high street", admin.Companies());
  EXPECT_EQ(company["C_ADDRESS"].AsString(), "1 HIGH STREET");
  open("p");
  EXPECT_EQ(enter("[People]", "smith\tjohn", admin.People())["P_F_NAME"].AsString(), "JOHN");
  open("o");
  const Record contact =
      enter("[Contacts]", "acme\n" + QString(9, '\t') + "Wants an offer.", admin.Contacts());
  EXPECT_EQ(contact["C_ID"], company["C_ID"]);
  EXPECT_EQ(contact["N_NOTES"].AsString(), "Wants an offer.");
  open("d");
  const Record delivery =
      enter("[Deliveries]", "acme\n\t\t\t\tSamples\t10/10/2036", admin.Deliveries());
  EXPECT_EQ(delivery["C_ID"], company["C_ID"]);
  EXPECT_EQ(delivery["R_DATEFROM"].AsDate(), QDate(2036, 10, 10));
  open("t");
  desktop.AwaitWindow("[Personal Time Management]");
  desktop.Do({"key", "alt+r", "n"});
  desktop.AwaitWindow("[Reports]");
  desktop.Do({"key", "alt+f", "x"});
  EXPECT_EQ(ExitCode(program), 0);
}

TEST_F(Program, ThreeWrongPasswordsEndIt) {
  QProcess& program = Run({"ADMIN", "secret"});
  QString dialog;
  for (int attempt = 0; attempt < 3; ++attempt) {
    ASSERT_TRUE(Eventually([&] { return desktop.AwaitWindow("Verify") != dialog; }));
    dialog = desktop.AwaitWindow("Verify");
    desktop.Type("admin\twrong\n");
  }
  desktop.AwaitWindow("Error");
  desktop.Press("Return");
  EXPECT_EQ(ExitCode(program), 1);
  EXPECT_THAT(program.readAllStandardError().toStdString(), HasSubstr("Access Denied"));
}

TEST_F(Program, ItHidesItsPasswordAndLeavesCleanlyWhenTheSessionEnds) {
  QProcess& program = Run({"ADMIN", "SECRET"});
  desktop.AwaitWindow(kAdminTitle);
  QFile arguments(QString("/proc/%1/cmdline").arg(program.processId()));
  ASSERT_TRUE(arguments.open(QIODevice::ReadOnly));
  EXPECT_FALSE(arguments.readAll().contains("SECRET"));

  desktop.Do({"key", "alt+f", "u"});
  desktop.AwaitWindow("User Preferences");
  program.terminate();
  EXPECT_EQ(ExitCode(program), 0);
  EXPECT_EQ(InUse(office.Root()), "0");
}

TEST_F(Program, AUserWhoWasKilledStandsInNobodysWay) {
  office.AddUser("MARIA", "PAPPA,MARIA");
  QProcess& colleague = Run({"ADMIN", "SECRET"});
  desktop.AwaitWindow(kAdminTitle);
  TMainForm& maria = Start("MARIA");
  const auto expect_copy_of_shared_lists = [&] {
    ExpectDialog("NewForm", [](QDialog&) { Type("MINE\n"); });
    ExpectMessage(Msg::ConfirmCopySharedLists, Answer::Yes);
  };
  expect_copy_of_shared_lists();
  ExpectMessage(Msg::OthersLoggedIn);
  Choose(maria, "NewItem");

  colleague.kill();
  ExitCode(colleague);
  expect_copy_of_shared_lists();
  Choose(maria, "NewItem");
  EXPECT_EQ(maria.Context().CurrentDbName(), "MINE");

  Run({"ADMIN", "SECRET"});
  desktop.AwaitWindow(kAdminTitle);
}

TEST_F(Program, AStartThatFailsSaysWhy) {
  const auto reason = [&](QProcess& program) {
    EXPECT_EQ(ExitCode(program), 1);
    return program.readAllStandardError().toStdString();
  };
  office.ChangeUser("ADMIN", {{"S_PPATH", "/nowhere"}});
  QProcess& program = Run({"ADMIN", "SECRET"});
  desktop.AwaitWindow("Error");
  desktop.Press("Return");
  EXPECT_THAT(reason(program), HasSubstr("Invalid Private Path."));

  office.ChangeUser("ADMIN", {{"S_PPATH", {}}});
  EXPECT_THAT(reason(Run({"ADMIN", "SECRET"})), HasSubstr("no private folder"));
  const engine::ExclusiveUse maintenance = admin.Session.HoldExclusively(admin.Users().path);
  EXPECT_THAT(reason(Run()), HasSubstr("exclusive use"));
  RemoveFile(office.ProgramDir() / "SETUP.DBF");
  EXPECT_THAT(reason(Run()), HasSubstr("SETUP.DBF"));
}

}  // namespace
}  // namespace vantorel::test
