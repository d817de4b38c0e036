// The real program, as a user starts it.
#include <fstream>

#include "core/named_databases.h"
#include "core/password.h"
#include "dataset/text.h"
#include "desktop.h"
#include "harness/scripted_modem.h"
#include "setup/installation.h"

namespace vantorel::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// The main window's title once ADMIN is logged in to the MAIN database. Waiting for it tells a
// test that the login is over and that keys will reach the menus.
constexpr const char* kAdminTitle = "Vantorel Istrel 1.2 - [ADMIN:MAIN]";

// Waits for the program to stop and gives its exit code. The result of the wait is not used; the
// state is read again instead, so a program still running, or one that crashed or was killed,
// gives -1 and cannot be mistaken for the 0 and 1 that the tests expect.
int ExitCode(QProcess& program) {
  Eventually([&] { return program.state() == QProcess::NotRunning; });
  const bool ended =
      program.state() == QProcess::NotRunning && program.exitStatus() == QProcess::NormalExit;
  return ended ? program.exitCode() : -1;
}

// Reads the user's row through a context of its own on the given root, because the first test
// installs a root other than the fixture's.
QString InUse(const Path& root, const QString& login = "ADMIN") {
  AppContext reader(root);
  return Table(reader.Users()).Lookup("S_LOGIN", {login})["S_INUSE"].AsString();
}

// Waits for a printed or exported file to be complete, and returns what it says.
QString Written(const Path& file) {
  // One attempt at reading the file through an outside tool: pdftotext writes a PDF's text to its
  // standard output, where -layout keeps words of one printed line together, and cat serves for
  // the rest. A tool that fails, as on a file that is not there yet, gives an empty string, which
  // the wait below takes as "ask again".
  const auto text = [&] {
    QProcess reader;
    if (file.extension() == ".pdf") {
      reader.start("pdftotext", {"-layout", FromPath(file), "-"});
    } else {
      reader.start("cat", {FromPath(file)});
    }
    reader.waitForFinished(60'000);
    return reader.exitCode() == 0 ? QString(reader.readAllStandardOutput()) : QString();
  };
  if (!Eventually([&] { return !text().isEmpty(); }))
    throw Error("Nothing was written to " + file.string());
  return text();
}

// Renames everything below the folder to lower case, but not the folder itself. The entries are
// gathered in a vector first, since renaming while a directory is being iterated may or may not
// show the new names. A subfolder's contents are done before the subfolder, so that the path in
// entry still holds during the recursion: SDATA/X.DBF becomes SDATA/x.dbf, then sdata/x.dbf.
void LowerNames(const Path& folder) {
  for (const Path& entry : std::vector<Path>(std::filesystem::directory_iterator(folder), {})) {
    if (is_directory(entry)) LowerNames(entry);
    rename(entry, folder / ToPath(FromPath(entry.filename()).toLower()));
  }
}

// Runs the built program as a separate process in the fixture's office. The tests drive it through
// desktop with keys and clicks, and check the outcome in the tables, which they read from this
// process. As the two run side by side, a check on a table is wrapped in Eventually wherever the
// program may still be writing.
class Program : public MainWindowTest {
 protected:
  // The program finds its root through the folder that it is in.
  Program() {
    copy_file(BuiltProgram("vantorel"), program_);
    SpeakEnglish();  // the titles it waits for and the letters it types
    // The row holds the hash of the password, while the tests pass or type SECRET itself.
    office.ChangeUser("ADMIN", {{"S_PWHASH", HashPassword("SECRET").c_str()}});
  }
  // Given a login and its password, the program goes straight to its main window; without
  // arguments it asks for them in the Verify window. Anything set with desktop.Set for a program
  // has to be set before this call.
  QProcess& Run(const QStringList& arguments = {}) {
    return desktop.Run(FromPath(program_), arguments);
  }

  // Types a new record into a list window and returns it as stored.
  Record Enter(const QString& window, const QString& keys, const TableRef& table) {
    desktop.AwaitWindow(window);
    const size_t before = RowsOf(table).size();
    desktop.Press("alt+i");
    desktop.Type(keys);
    desktop.Press("alt+o");
    if (!Eventually([&] { return RowsOf(table).size() > before; }))
      throw Error("Nothing was saved in " + window.toStdString());
    return RowsOf(table).back();
  }

  // Prints to a PDF file through the print dialog.
  void PrintTo(const Path& pdf) {
    desktop.AwaitWindow("Print", true);
    // Goes to the file name and selects what stands there, so that the path typed next replaces it
    // instead of being added to it.
    desktop.Do({"key", "alt+f", "ctrl+a"});
    desktop.Type(FromPath(pdf) + '\n');
  }

  Desktop desktop;

 private:
  // Uses office, which the base class has already built by the time this initializer runs; the
  // constructor's body then finds the path ready for its copy.
  Path program_ = office.ProgramDir() / "vantorel";
};

TEST_F(Program, FromAFreshRootWithAnAwkwardNameToACleanExit) {
  const Path root = office.Root().parent_path() / "Το γραφείο μας";
  // Installing with the program's own folder makes the copy there start on this new root, whose
  // name has Greek letters and spaces, and not on the fixture's root.
  Install({root, office.ProgramDir(), "first password"});
  // Lower-case names show that the program finds its files on a file system that tells cases
  // apart, whatever case they were installed in.
  LowerNames(root);
  QProcess& program = Run();
  desktop.AwaitWindow("Verify");
  desktop.Type("admin\tfirst password\n");
  const QString window = desktop.AwaitWindow(kAdminTitle);
  EXPECT_EQ(InUse(root), "1");

  // With the window minimized, a second start has something to do: its process ends by itself with
  // 0, and the window that comes back must be the first one, with the same id. If the window had
  // stayed in view, finding it again would prove nothing.
  desktop.Do({"windowminimize", "--sync", window});
  EXPECT_EQ(ExitCode(Run()), 0);
  EXPECT_EQ(desktop.AwaitWindow(kAdminTitle), window);

  desktop.Do({"key", "alt+f", "n"});
  desktop.AwaitWindow("New Database");
  // The name is typed in small letters and becomes FAIR, in the title as in the list of databases
  // read from the lower-case sdata folder below.
  desktop.Type("fair\n");
  desktop.AwaitWindow("[ADMIN:FAIR]");
  desktop.Do({"key", "alt+f", "x"});
  EXPECT_EQ(ExitCode(program), 0);
  // A normal exit takes back the mark that the login set in the user's row.
  EXPECT_EQ(InUse(root), "0");
  EXPECT_EQ(ListDatabases(root / "sdata"), (QStringList{"FAIR", "MAIN"}));
}

TEST_F(Program, AWorkingDayByTheKeyboard) {
  QProcess& program = Run({"ADMIN", "SECRET"});
  // Opens a list by its letter in the menu behind alt+a. Companies needs no such call, as its
  // window is there after the login.
  const auto open = [&](const QString& key) { desktop.Do({"key", "alt+a", key}); };

  const Record company = Enter("[Companies]", "acme\t1 high street", admin.Companies());
  EXPECT_EQ(company["C_ADDRESS"].AsString(), "1 HIGH STREET");
  open("p");
  EXPECT_EQ(Enter("[People]", "smith\tjohn", admin.People())["P_F_NAME"].AsString(), "JOHN");
  open("o");
  // The name followed by Return picks the company, and nine tabs lead from there to the notes. The
  // comparison of C_ID shows that the contact is tied to the stored company and does not just
  // repeat its name. Notes keep their small letters, unlike names and addresses.
  const Record contact =
      Enter("[Contacts]", "acme\n" + QString(9, '\t') + "Wants an offer.", admin.Contacts());
  EXPECT_EQ(contact["C_ID"], company["C_ID"]);
  EXPECT_EQ(contact["N_NOTES"].AsString(), "Wants an offer.");
  // Taken before the date is chosen and compared below as the start of a range, so that the test
  // still holds if midnight passes while it runs.
  const QDate today = QDate::currentDate();
  desktop.Click(desktop.AwaitWindow("[Contacts]"), 153, 100);  // New Contact Date
  desktop.AwaitWindow("Free/Busy Time");
  desktop.Press("Return");  // today
  desktop.AwaitWindow("Next Contact");
  desktop.Press("alt+o");
  desktop.AwaitWindow("[Contacts]");
  // The first alt+o accepted the next contact; this one saves the contact itself, which is when it
  // receives the id of its task.
  desktop.Press("alt+o");
  const TableRef schedule = admin.Common("PTM.DBF");
  // A T_ID of 0 means that the contact has no task yet. The test stops here if that does not
  // change, as the lookup on the next line would have no task to find.
  ASSERT_TRUE(Eventually([&] { return RowsOf(admin.Contacts())[0]["T_ID"].AsInteger() != 0; }));
  const Record task = Table(schedule).Lookup("T_ID", {RowsOf(admin.Contacts())[0]["T_ID"]});
  EXPECT_TRUE(task["T_DATETODO"].AsDate() >= today &&
              task["T_DATETODO"].AsDate() <= QDate::currentDate());
  // The task's text is made of the company's name, a dash and the contact's notes, all inside
  // quotation marks.
  EXPECT_EQ(task["T_DESCRIPT"].AsString(), "\"ACME-Wants an offer.\"");
  open("d");
  // Four tabs lead from the company to the notes, and one more to the date. Day and month are both
  // 10, so the check does not depend on their order.
  const Record delivery =
      Enter("[Deliveries]", "acme\n\t\t\t\tSamples\t10/10/2036", admin.Deliveries());
  EXPECT_EQ(delivery["C_ID"], company["C_ID"]);
  EXPECT_EQ(delivery["R_DATEFROM"].AsDate(), QDate(2036, 10, 10));
  open("s");
  desktop.AwaitWindow("[Schedule]");
  desktop.Do({"key", "alt+r", "n"});
  desktop.AwaitWindow("[Reports]");
  // Leaves with several child windows still open, which must not hold up the exit.
  desktop.Do({"key", "alt+f", "x"});
  EXPECT_EQ(ExitCode(program), 0);
}

TEST_F(Program, CallsReportsLabelsAndAnExport) {
  // Built before the program starts, because the port is handed over on the next line: the
  // variable is read from this process's environment and set for the program, which would
  // otherwise not reach this modem.
  ScriptedModem modem;
  desktop.Set("VANTOREL_COM1", qEnvironmentVariable("VANTOREL_COM1"));
  QProcess& program = Run({"ADMIN", "SECRET"});
  // Four tabs after the name comes the city, and two after that the telephone number that the
  // dialer uses.
  Enter("[Companies]", "acme\t\t\t\tathens\t\t210 555 0100", admin.Companies());

  desktop.Do({"key", "alt+d", "d"});
  desktop.AwaitWindow("Dialer");
  desktop.Press("Return");
  // The number goes out with its spaces, just as it was typed, and ends in a carriage return.
  // Waiting for it makes sure that dialing has begun before the next Return stops it, which sends
  // a lone carriage return.
  modem.WaitFor("ATDT210 555 0100\r");
  desktop.Press("Return");  // Stop, with the receiver in the other hand
  modem.WaitFor("\r");
  desktop.Press("alt+u");  // Successful
  const TableRef calls = admin.Common("PHONELOG.DBF");
  // The call reaches the log once its outcome is chosen, so the row has to be waited for.
  ASSERT_TRUE(Eventually([&] { return !RowsOf(calls).empty(); }));
  EXPECT_EQ(RowsOf(calls)[0]["C_NAME"].AsString(), "ACME");
  EXPECT_EQ(RowsOf(calls)[0]["PL_TELNO"].AsString(), "210 555 0100");

  // A report of company and city, run, printed and exported from its pop-up menu.
  desktop.Do({"key", "alt+r", "n"});
  const QString report = desktop.AwaitWindow("[Reports]");
  // Home and Return take the first field, the company; three steps down and Return take the
  // fourth, the city. The exported header below, Company,City, confirms the choice.
  desktop.Do({"key", "Tab", "Home", "Return", "Down", "Down", "Down", "Return"});
  // Each command is reached by counting arrows from the opened menu: one Down runs the report, two
  // print it. Up goes round to the end of the menu, so one Up exports, and two Ups reach the
  // submenu of the labels. A change in the order of the menu's items breaks these keys.
  desktop.Do({"key", "Menu", "Down", "Return"});
  desktop.Do({"key", "Menu", "Down", "Down", "Return"});
  const TempFolder out;
  PrintTo(out / "report.pdf");
  // The space between the columns of a printed page may vary; simplified() brings it down to one
  // blank, so that only the words and their order count.
  EXPECT_THAT(Written(out / "report.pdf").simplified().toStdString(), HasSubstr("ACME ATHENS"));

  desktop.AwaitWindow("[Reports]");
  desktop.Do({"key", "Menu", "Up", "Return"});
  const QString exporter = desktop.AwaitWindow("Export", true);
  desktop.Click(exporter, -24, 26);  // the button beside the file name
  desktop.AwaitWindow("Export to file");
  desktop.Type(FromPath(out / "companies.csv") + '\n');
  desktop.AwaitWindow("Export", true);
  desktop.Press("alt+g");
  desktop.AwaitWindow("Information");
  desktop.Press("Return");
  // Compares the whole file: a header with the columns' titles, one line for the company, and \r\n
  // at the end of both.
  EXPECT_EQ(Written(out / "companies.csv").toStdString(), "Company,City\r\nACME,ATHENS\r\n");
  desktop.AwaitWindow("Export", true);
  desktop.Press("Escape");

  // Labels with the company's name, placed on the label and printed from their preview.
  desktop.AwaitWindow("[Reports]");
  desktop.Do({"key", "Menu", "Up", "Up", "Right", "Down", "Return"});
  const QString design = desktop.AwaitWindow("Label Design");
  desktop.Do({"key", "Tab", "Return"});  // the first field, to be placed with the mouse
  desktop.Click(design, 482, 168);       // in the middle of the label
  desktop.Click(design, -141, -26);      // Preview
  const QString preview = desktop.AwaitWindow("Label Preview");
  desktop.Click(preview, -59, 19);  // Print
  PrintTo(out / "labels.pdf");
  // One company in the table gives one label, so its name must be all that the page says.
  EXPECT_EQ(Written(out / "labels.pdf").trimmed(), "ACME");
  desktop.AwaitWindow("Label Preview");
  desktop.Press("Escape");
  desktop.AwaitWindow("Label Design");
  desktop.Press("Escape");
  desktop.AwaitWindow("[Reports]");
  desktop.Do({"key", "alt+f", "x"});
  EXPECT_EQ(ExitCode(program), 0);
}

TEST_F(Program, AnImportUndoneByARestoreAndADayInGreek) {
  AddRecord(admin, admin.Companies(), "C_ID", {{"C_NAME", "ACME"}});
  const TempFolder out;
  const Path file = out / "new.csv";
  // The headings differ from the program's own names for the fields, so the import depends on the
  // pairs assigned below.
  std::ofstream(file, std::ios::binary) << "Name,Town\r\nBETA LTD,PATRA\r\n";
  // Gives a company as name/city, so ACME without a city is "ACME/". An Error from a table that is
  // being replaced becomes a value equal to none of the expected lists, and a wait on this
  // function goes on instead of ending the test.
  const auto names = [&] {
    try {
      std::vector<std::string> lines = Lines(admin.Companies(), {"C_NAME", "C_CITY"});
      std::erase(lines, "/");  // the rows kept for the id counter
      return lines;
    } catch (const Error&) {
      return std::vector<std::string>{"unreadable"};  // while it is being restored
    }
  };
  QProcess& program = Run({"ADMIN", "SECRET"});
  desktop.AwaitWindow(kAdminTitle);
  desktop.Do({"key", "alt+f", "a"});
  const auto maintenance = [&] {
    // Arrows rather than a letter, which opens the submenu only after the keys that follow it. A
    // busy program may take an arrow before its menu is open, and so open another window.
    for (int attempt = 1;; ++attempt) {
      desktop.Do({"key", "--delay", "100", "alt+f", "Down", "Down", "Right", "Return"});
      const QString window = desktop.AwaitAnotherWindow(kAdminTitle);
      if (desktop.TitleOf(window).contains("Database Utilities")) return window;
      if (attempt == 3) throw Error("The menu opened " + desktop.TitleOf(window).toStdString());
      desktop.Press("Escape");
      desktop.AwaitWindow(kAdminTitle, true);
    }
  };
  desktop.Click(maintenance(), -75, 310);  // Backup All
  // The backup made here, with ACME alone, is what Restore All brings back at the end. The file is
  // awaited first, then the message that the backup is done.
  const Path backup = office.Root() / "SDATA" / "BACKUP" / "CMAIN.DBF";
  ASSERT_TRUE(Eventually([&] { return Exists(backup); }));
  desktop.AwaitWindow("Information");  // that it is done
  desktop.Press("Return");
  desktop.AwaitWindow("Database Utilities", true);
  desktop.Press("Escape");

  desktop.AwaitWindow(kAdminTitle, true);
  desktop.Do({"key", "alt+f", "i"});
  const QString import = desktop.AwaitWindow("Import", true);
  desktop.Click(import, -24, 25);
  desktop.AwaitWindow("Import from file");
  desktop.Type(FromPath(file) + '\n');
  desktop.AwaitWindow("Import", true);
  // The height of a row and the horizontal places of the two lists. Company = Name clicks at
  // heights 116 and 81; City = Town, the pair {4, 1}, at 116 + 4 * 17 = 184 and 81 + 1 * 17 = 98.
  constexpr int kRow = 17, kIntoList = 280, kFileList = 465;
  for (const auto& [into, from] : {std::pair{0, 0}, {4, 1}}) {  // Company = Name, City = Town
    // Twice, for the first click after the file dialog may come before the window takes clicks
    // again; choosing the same fields again changes nothing.
    for (int time = 0; time < 2; ++time) {
      desktop.Click(import, kIntoList, 116 + into * kRow);
      desktop.Click(import, kFileList, 81 + from * kRow);
    }
    desktop.Click(import, -137, -74);  // Assign
  }
  desktop.Click(import, -142, -30);  // Go
  desktop.AwaitWindow("Confirm");
  desktop.Press("alt+n");  // no backup before it
  desktop.AwaitWindow("Information");
  desktop.Press("Return");
  // Waits for the number of rows alone, so that wrong contents show up in full in the next check.
  // The single "unreadable" entry cannot pass for two rows.
  EXPECT_TRUE(Eventually([&] { return names().size() == 2; }));
  EXPECT_THAT(names(), ElementsAre("ACME/", "BETA LTD/PATRA"));
  desktop.AwaitWindow("Import", true);
  desktop.Press("Escape");

  desktop.AwaitWindow(kAdminTitle, true);
  desktop.Click(maintenance(), -75, 380);  // Restore All
  desktop.AwaitWindow("Confirm");
  desktop.Press("alt+y");
  // BETA LTD has to be gone and ACME back; until then the list may be unreadable or still hold
  // both.
  EXPECT_TRUE(Eventually([&] { return names() == std::vector<std::string>{"ACME/"}; }));
  desktop.AwaitWindow("Information");
  desktop.Press("Return");
  desktop.AwaitWindow("Database Utilities", true);
  desktop.Press("Escape");

  desktop.AwaitWindow(kAdminTitle, true);
  // After alt+f a, alt+f u opens Users, as the next test shows; after alt+f m it opens User
  // Preferences, which is wanted here.
  desktop.Do({"key", "alt+f", "m"});
  desktop.Do({"key", "alt+f", "u"});
  desktop.Click(desktop.AwaitWindow("User Preferences"), 238, 56);  // the language
  // Home and Down reach the second language whatever was chosen before, and the row stores it as
  // 1.
  desktop.Do({"key", "Home", "Down", "Return"});
  desktop.Press("Escape");
  desktop.AwaitWindow(kAdminTitle, true);
  EXPECT_TRUE(Eventually([&] { return UserRow("ADMIN")["S_LANG"].AsInteger() == 1; }));
  desktop.Do({"key", "alt+a", "c"});
  // A window opened after the change has its Greek title, while the letters of the menus, c and x,
  // work as before.
  desktop.AwaitWindow("[Εταιρείες]");
  desktop.Do({"key", "alt+f", "x"});
  EXPECT_EQ(ExitCode(program), 0);
}

TEST_F(Program, AColleagueACourierADeliveryListAndMail) {
  AddRecord(admin, admin.Companies(), "C_ID", {{"C_NAME", "ACME"}});
  const TempFolder out;
  QProcess& program = Run({"ADMIN", "SECRET"});
  desktop.AwaitWindow(kAdminTitle);
  desktop.Do({"key", "alt+f", "a"});
  desktop.Do({"key", "alt+f", "u"});
  const QString users = desktop.AwaitWindow("Users", true);
  const Path marias_folder = office.Root() / "USERS" / "MARIA";
  desktop.Press("alt+i");
  // The tabs fill one field after another, ending with her own folder. She starts below with MARIA
  // and PW1, the capitals of what is typed here.
  desktop.Type("maria\tpw1\tprivate\tmain\t" + FromPath(marias_folder));
  desktop.Click(users, 31, 205);   // she logs in
  desktop.Click(users, 181, 284);  // her surname
  desktop.Type("pappa\tmaria");
  desktop.Press("alt+o");
  ASSERT_TRUE(Eventually([&] { return static_cast<bool>(UserRow("MARIA")); }));
  desktop.Press("alt+i");
  desktop.Click(users, 181, 284);
  desktop.Type("nikou\tkostas\t");
  desktop.Do({"key", "End", "alt+o"});  // the last position is the courier's
  // The courier has no login to be found by, so he is looked up by surname and first name. The
  // lookup is made anew on each call and is false until his row is stored.
  const auto courier = [&] { return Table(admin.Users()).Lookup("S_USERNAME", {"NIKOU,KOSTAS"}); };
  ASSERT_TRUE(Eventually([&] { return static_cast<bool>(courier()); }));
  EXPECT_EQ(courier()["S_LOGIN"].AsString(), "");
  desktop.Press("Escape");
  desktop.AwaitWindow(kAdminTitle, true);
  desktop.Do({"key", "alt+f", "m"});

  // A delivery for the courier, and his list.
  desktop.Do({"key", "alt+a", "d"});
  Enter("[Deliveries]", "acme\n\t\t\t\tSamples\t10/10/2036", admin.Deliveries());
  const QString main = desktop.AwaitWindow("[Deliveries]");
  // Opens the pop-up menu with the right button and counts down to the item, the first being 1:
  // item 4 assigns dates, and item 6 takes the list to the Reports window.
  const auto delivery_menu = [&](int item) {
    desktop.Click(main, 48, 451, "3");  // on the first row, where no cell editor is in the way
    for (int down = 0; down < item; ++down) desktop.Press("Down");
    desktop.Press("Return");
  };
  delivery_menu(4);
  const QString dates = desktop.AwaitWindow("Assign Dates");
  desktop.Type("10/10/2036");
  desktop.Click(dates, 207, 57);  // the courier
  // The first letters are enough to pick NIKOU,KOSTAS, as the id stored in the delivery shows.
  desktop.Type("nik");
  desktop.Do({"key", "Return", "Return"});
  ASSERT_TRUE(Eventually(
      [&] { return RowsOf(admin.Deliveries())[0]["R_COU_ID"] == courier()["S_USER_ID"]; }));
  EXPECT_EQ(RowsOf(admin.Deliveries())[0]["R_DONETDAY"].AsDate(), QDate(2036, 10, 10));
  desktop.AwaitWindow("[Deliveries]");
  delivery_menu(6);
  desktop.Click(desktop.AwaitWindow("[Reports]"), 225, 380);  // Print
  PrintTo(out / "deliveries.pdf");
  EXPECT_THAT(Written(out / "deliveries.pdf").simplified().toStdString(),
              AllOf(HasSubstr("Contact person ACME"), HasSubstr("Notes Samples")));

  desktop.AwaitWindow("[Reports]");
  desktop.Do({"key", "alt+a", "m"});
  desktop.AwaitWindow("Electronic Mail");
  desktop.Press("alt+n");
  const QString sending = desktop.AwaitWindow("Send Mail");
  desktop.Type("pap\n");
  desktop.Click(sending, 405, 197);
  desktop.Type("Samples\tPlease take them to ACME.");
  desktop.Press("alt+s");
  // Reads the mail table anew and keeps the rows addressed to this user, so that it can be used
  // inside a wait and is not misled by anyone else's copy.
  const auto mail_to = [&](const Record& user) {
    std::vector<Record> mail = RowsOf(admin.Common("MAIL.DBF"));
    std::erase_if(mail, [&](const Record& copy) { return copy["M_TO"] != user["S_USER_ID"]; });
    return mail;
  };
  ASSERT_TRUE(Eventually([&] { return !mail_to(UserRow("MARIA")).empty(); }));
  EXPECT_EQ(mail_to(UserRow("MARIA"))[0]["M_SUBJECT"].AsString(), "Samples");
  desktop.AwaitWindow("Electronic Mail");
  desktop.Press("Escape");
  desktop.AwaitWindow("[Reports]");

  // She reads it at her own desk.
  const TempFolder her_runtime;
  // Without a runtime folder of her own, her start would count as a second start of ADMIN's
  // program and end at once, as in the first test. It is set after ADMIN's program has started and
  // so touches hers alone.
  desktop.Set("XDG_RUNTIME_DIR", FromPath(her_runtime.Location()));
  QProcess& maria = Run({"MARIA", "PW1"});
  desktop.Activate("[MARIA:MAIN]");
  desktop.Do({"key", "alt+a", "m"});
  desktop.Click(desktop.AwaitWindow("Electronic Mail"), 320, -30);  // Mark Read
  EXPECT_TRUE(Eventually([&] { return mail_to(UserRow("MARIA"))[0]["M_READ"].AsBoolean(); }));
  desktop.Press("Escape");
  desktop.AwaitWindow("Vantorel Istrel 1.2 - [MARIA:MAIN]", true);
  desktop.Do({"key", "alt+f", "x"});
  EXPECT_EQ(ExitCode(maria), 0);
  // Both main windows are on one desktop, so ADMIN's has to be brought to the front before it is
  // sent keys.
  desktop.Activate("[ADMIN:MAIN]");
  desktop.Do({"key", "alt+f", "x"});
  EXPECT_EQ(ExitCode(program), 0);
}

TEST_F(Program, ThreeWrongPasswordsEndIt) {
  // The case of a password counts: secret is not SECRET, so the program falls back to asking. This
  // refusal is not one of the three that follow.
  QProcess& program = Run({"ADMIN", "secret"});
  QString dialog;
  for (int attempt = 0; attempt < 3; ++attempt) {
    // The window keeps its title after a wrong password, so a new one is recognized by its id.
    // Without this wait the next name and password could go to the window that is just closing. On
    // the first pass dialog is empty, and any window will do.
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
  // Linux shows a process's arguments to other users in this file. It is read after the main
  // window has come up, when the program must already have wiped the password from it.
  QFile arguments(QString("/proc/%1/cmdline").arg(program.processId()));
  ASSERT_TRUE(arguments.open(QIODevice::ReadOnly));
  EXPECT_FALSE(arguments.readAll().contains("SECRET"));

  desktop.Do({"key", "alt+f", "u"});
  desktop.AwaitWindow("User Preferences");
  // Sends SIGTERM while a dialog is open. The program must still leave with 0 and clear its mark
  // in the user's row, as it does when left from the menu.
  program.terminate();
  EXPECT_EQ(ExitCode(program), 0);
  EXPECT_EQ(InUse(office.Root()), "0");
}

TEST_F(Program, AUserWhoWasKilledStandsInNobodysWay) {
  office.AddUser("MARIA", "PAPPA,MARIA");
  QProcess& colleague = Run({"ADMIN", "SECRET"});
  desktop.AwaitWindow(kAdminTitle);
  TMainForm& maria = Start("MARIA");
  // The dialogs have to be announced before the command that raises them: first the name of the
  // new database, then the question about copying the shared lists.
  const auto expect_copy_of_shared_lists = [&] {
    ExpectDialog("NewForm", [](QDialog&) { Type("MINE\n"); });
    ExpectMessage(Msg::ConfirmCopySharedLists, Answer::Yes);
  };
  expect_copy_of_shared_lists();
  // ADMIN is at work in the other process, so this attempt ends in the message and makes no
  // database.
  ExpectMessage(Msg::OthersLoggedIn);
  Choose(maria, "NewItem");

  // A killed process cannot clear its own mark. ExitCode is called for its wait alone, since the
  // result after a kill is -1.
  colleague.kill();
  ExitCode(colleague);
  expect_copy_of_shared_lists();
  // The same command, now without the message about others: the dead program no longer counts as a
  // user. The start below shows that it does not keep ADMIN himself out either.
  Choose(maria, "NewItem");
  EXPECT_EQ(maria.Context().CurrentDbName(), "MINE");

  Run({"ADMIN", "SECRET"});
  desktop.AwaitWindow(kAdminTitle);
}

TEST_F(Program, AStartThatFailsSaysWhy) {
  // Waits for the program to end, which must be with 1, and only then reads everything it wrote to
  // its error output.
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
  // Held in a variable, so the exclusive use lasts to the end of the test, the last start
  // included. That start must still name SETUP.DBF, so the missing file is noticed before the
  // lock. Neither start has arguments, and both fail before anyone is asked to log in.
  const engine::ExclusiveUse maintenance = admin.Session.HoldExclusively(admin.Users().path);
  EXPECT_THAT(reason(Run()), HasSubstr("exclusive use"));
  RemoveFile(office.ProgramDir() / "SETUP.DBF");
  EXPECT_THAT(reason(Run()), HasSubstr("SETUP.DBF"));
}

}  // namespace
}  // namespace vantorel::test
