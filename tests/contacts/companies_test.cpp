/*
 * Tests the Companies window together with its people grid, its quick dialogs and its links to the
 * People window. Most tests add rows, open a window, act on it and then look at both the fields
 * shown and the tables. Where the stored bytes matter, a Python script reads the tables without
 * the program's own code. Company ids come from a counter that already stands at 1, so the first
 * company a test adds gets id 2.
 */
#include <QProcess>

#include "app/main_window_fixture.h"
#include "contacts/companies_form.h"
#include "contacts/people_form.h"
#include "dataset/text.h"
#include "harness/fake_desktop.h"
#include "sample/sample_data.h"

namespace vantorel::test {
namespace {

using testing::ElementsAre;

// The live rows of a table as another program reads them, one line of values for each.
QStringList ReadIndependently(const TableRef& table, const QStringList& fields) {
  // The first argument is the file and the rest are field names. Iterating over dbfread.DBF leaves
  // out the rows marked as deleted.
  const QString script =
      "import sys, dbfread\n"
      "for row in dbfread.DBF(sys.argv[1]): print(*(row[f] for f in sys.argv[2:]), sep='|')";
  QProcess python;
  // UTF-8 mode makes Python print Greek in the encoding QString expects of a byte array.
  python.start("/usr/bin/python3",
               QStringList{"-X", "utf8", "-c", script, FromPath(table.path)} + fields);
  python.waitForFinished(-1);
  // The last line end would otherwise give an empty entry. A row that asks for one blank field is
  // dropped as well, and a script that fails gives an empty list.
  return QString(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

class CompaniesTest : public MainWindowTest {
 protected:
  RecordId AddCompany(const QString& name) {
    return AddRecord(admin, admin.Companies(), "C_ID", {{"C_NAME", name}});
  }
  RecordId AddPerson(const QString& surname, RecordId company) {
    return AddRecord(admin, admin.People(), "P_ID", {{"P_L_NAME", surname}, {"C_ID", company}});
  }
  // The first counter row belongs to the companies. It holds the last id given out, not the next
  // one.
  int LastCompanyId() { return RowsOf(admin.DatabaseCounters()).front()["ID"].AsInteger(); }
  static TKVDBGrid& People(QWidget& form) { return Find<TKVDBGrid>(form, "PeopleList"); }
};

TEST_F(CompaniesTest, ACompanyIsEnteredFoundChangedDeletedAndUndeleted) {
  AddCompany("ZENITH");
  QWidget& form = *Start().Window(Application::Companies);
  Click(form, "NavigatorInsert");
  // A company without a name cannot be posted, and the new row stays open for the typing that
  // follows.
  ExpectMessage(Msg::MissingValue);
  Click(form, "NavigatorPost");
  // Tabs go from field to field, the doubled one passing over a field. Text typed in small letters
  // with accents is stored in capitals without them, and "gree" is enough to pick the country.
  Type("Αιγαίον α.ε.\tΕρμού 5\t\t10563\tΑθήνα\tgree\t");
  Click(form, "NavigatorPost");
  // NavigatorInsert saves the first person and starts the second within the same dialog. Enter
  // then saves the second and closes it.
  ExpectDialog("SmallPeopleForm", [](QDialog& dialog) {
    Type("Ιωάννου\tΆννα");
    Click(dialog, "NavigatorInsert");
    Type("baker\tdavid\n");
  });
  Choose(form, "NewPerson");
  EXPECT_EQ(TextOf(form, "RECORDS"), "2");
  // A category that was never chosen is stored as 0 and not as an empty value.
  EXPECT_EQ(RowsOf(admin.Companies()).back()["CCAT2_ID"].AsInteger(), 0);
  EXPECT_FALSE(RowsOf(admin.Companies()).back()["CCAT2_ID"].IsNull());
  const RecordId company = LastCompanyId();
  // Sets up what the deletion must deal with: a delivery and a contact of this company, and a
  // contact of kNoCompany that has to survive.
  AddRecord(admin, admin.Deliveries(), "R_ID", {{"C_ID", company}, {"R_ZIP", "10563"}});
  AddRecord(admin, admin.Contacts(), "N_ID", {{"C_ID", company}});
  AddRecord(admin, admin.Contacts(), "N_ID", {{"C_ID", kNoCompany}});

  Fill(form, "SearchCompanyCombo", "z\n");
  EXPECT_TRUE(People(form).ShownTexts().empty());
  // The focus is still in the search box, where small letters without accents find the name in
  // capitals.
  Type("αιγ\n");
  EXPECT_EQ(People(form).ShownTexts().size(), 2U);
  Fill(form, "C_ZIP", "10677");
  // The change has put the record into editing, and the search is shut off until it is posted.
  EXPECT_FALSE(Find(form, "SearchCompanyCombo").isEnabled());
  Click(form, "NavigatorPost");
  // The delivery had the company's old postcode, 10563, and follows the change.
  EXPECT_THAT(ReadIndependently(admin.Deliveries(), {"R_ZIP"}), ElementsAre("10677"));
  // The blank first row was there before the test. Both new people belong to company 3, since
  // ZENITH took 2.
  EXPECT_THAT(ReadIndependently(admin.People(), {"P_L_NAME", "P_F_NAME", "C_ID"}),
              ElementsAre("||0", "ΙΩΑΝΝΟΥ|ΑΝΝΑ|3", "BAKER|DAVID|3"));

  // The first round cancels at the second question and must leave the delivery in place. The
  // second round accepts and removes it.
  for (const Answer answer : {Answer::Cancel, Answer::Ok}) {
    ExpectMessage(Msg::ConfirmDeleteRecord);
    ExpectMessage(Msg::ConfirmDeleteCompany, answer);
    Click(form, "NavigatorDelete");
    EXPECT_EQ(RowsOf(admin.Deliveries()).size(), answer == Answer::Ok ? 0U : 1U);
  }
  EXPECT_EQ(TextOf(form, "RECORDS"), "1");
  // People outlive their company with the link set to 0, whereas the company's contacts are
  // deleted.
  EXPECT_THAT(ReadIndependently(admin.People(), {"C_ID"}), ElementsAre("0", "0", "0"));
  EXPECT_THAT(ReadIndependently(admin.Contacts(), {"C_ID"}), ElementsAre("1"));

  ExpectDialog("UndeleteForm", [](QDialog& dialog) {
    Click(dialog, "UndeleteBtn");
    dialog.reject();
  });
  Choose(form, "UndeleteRecords");
  EXPECT_EQ(TextOf(form, "RECORDS"), "2");
  EXPECT_THAT(ReadIndependently(admin.People(), {"C_ID"}), ElementsAre("0", "0", "0"))
      << "only the company comes back";
  // Undeleting does not bring back the contact of the company either.
  EXPECT_THAT(ReadIndependently(admin.Contacts(), {"C_ID"}), ElementsAre("1"));
  EXPECT_EQ(ReadIndependently(admin.Companies(), {"C_NAME", "C_ADDRESS", "C_ZIP", "C_CITY",
                                                  "C_L_CHANGE", "C_D_CHANGE"})
                .last(),
            "ΑΙΓΑΙΟΝ Α.Ε.|ΕΡΜΟΥ 5|10677|ΑΘΗΝΑ|ADMIN|2026-03-10");
}

TEST_F(CompaniesTest, ASecondEditorWaitsHisTurnAndThenSeesTheSavedValues) {
  AddCompany("ACME");
  office.AddUser("BORIS", "BORIS");
  auto& first = Open<TCompaniesForm>(admin);
  auto& second = Open<TCompaniesForm>(office.LogIn("BORIS"));
  // Typing starts an edit, which locks the record until it is posted.
  Fill(first, "C_CITY", "leeds");
  ExpectMessage(Msg::RecordLocked);
  Click(second, "NavigatorEdit");
  Click(first, "NavigatorPost");
  // With the lock released the edit begins on freshly read values, so Boris cannot overwrite LEEDS
  // with what he saw earlier.
  Click(second, "NavigatorEdit");
  EXPECT_EQ(TextOf(second, "C_CITY"), "LEEDS");
}

TEST_F(CompaniesTest, AGreekUserIsToldInGreekThatTheCompanyHasBeenDeletedMeanwhile) {
  AddCompany("ACME");
  // The language is set before the window is opened.
  admin.User.LanguageIndex = 1;
  auto& form = Open<TCompaniesForm>(admin);
  office.AddUser("BORIS", "BORIS");
  // ACME has id 2. The open window still shows it after the other session has deleted it.
  Table(office.LogIn("BORIS").Companies()).DeleteAll("C_ID", {2});
  ExpectMessage(Msg::RecordIsGone, Answer::Ok, "Η εγγραφή αυτή έχει στο μεταξύ διαγραφεί.");
  Click(form, "NavigatorEdit");
}

TEST_F(CompaniesTest, TheCascadeChangesNothingWhileAnotherUserHoldsADependant) {
  const RecordId company = AddCompany("ACME");
  AddPerson("ADAMS", company);
  AddRecord(admin, admin.Deliveries(), "R_ID", {{"C_ID", company}});
  // A second session begins to edit the delivery and keeps the lock until the end of the test.
  Table held(office.LogIn("ADMIN").Deliveries());
  held.Edit();

  auto& form = Open<TCompaniesForm>(admin);
  ExpectMessage(Msg::ConfirmDeleteRecord);
  ExpectMessage(Msg::ConfirmDeleteCompany);
  ExpectMessage(Msg::RecordLocked);
  Click(form, "NavigatorDelete");
  EXPECT_EQ(TextOf(form, "C_NAME"), "ACME");
  // The person's row was free to change, yet keeps its company: one locked dependant is enough to
  // stop the whole deletion.
  EXPECT_EQ(RowsOf(admin.People()).back()["C_ID"].AsInteger(), company);
}

TEST_F(CompaniesTest, ThePeopleGridEditsButNeverInserts) {
  // The lists supply the positions, among them BUYER with id 2, which "buy" finds below.
  sample::FillStaffAndLists(admin);
  AddPerson("ADAMS", AddCompany("ACME"));
  auto& form = Open<TCompaniesForm>(admin);
  Focus(People(form));
  // Neither Insert nor moving down past the last row may add a person here.
  Press(Qt::Key_Insert);
  Press(Qt::Key_Down);
  EXPECT_EQ(People(form).ShownTexts().size(), 1U);

  // Empties the surname, so the attempt to leave the row is refused and the cell waits for a new
  // name.
  Press(Qt::Key_Backspace);
  ExpectMessage(Msg::PersonNeedsSurname);
  Press(Qt::Key_Up);
  // Four tabs lead from the surname in column 0 to the position in column 4.
  Type("EVANS\t\t\t\tbuy\t");
  EXPECT_EQ(People(form).ShownTexts()[0][4], "BUYER");
  // Closing the window saves the row still being edited, so the table is read only afterwards.
  EXPECT_TRUE(form.close());
  EXPECT_EQ(RowsOf(admin.People()).back()["P_L_NAME"].AsString(), "EVANS");
  EXPECT_EQ(RowsOf(admin.People()).back()["CPOS_ID"].AsInteger(), 2);
}

// Where the grid may add nobody, typing opens no editor to swallow the keys.
TEST_F(CompaniesTest, TypingIntoAnEmptyPeopleGridOpensNoEditor) {
  AddCompany("ACME");
  // Counted before the window opens, so a row added by opening it or by typing would show.
  const size_t people = RowsOf(admin.People()).size();
  auto& form = Open<TCompaniesForm>(admin);
  Focus(People(form));
  Type("SMITH");
  EXPECT_FALSE(Find(People(form), "CellEdit").isVisible());
  EXPECT_TRUE(People(form).hasFocus());
  EXPECT_EQ(RowsOf(admin.People()).size(), people);
}

TEST_F(CompaniesTest, LinksLeadFromWindowToWindow) {
  AddCompany("ACME");
  AddPerson("YOUNG", AddCompany("ZENITH"));
  AddPerson("ADAMS", 0);
  TMainForm& main = Start();
  QWidget& companies = *main.Window(Application::Companies);
  // ZENITH is the last company, and the People window then opens on the person who belongs to it.
  Click(companies, "NavigatorLast");
  Click(main, "PeopleButton");
  QWidget& people = *main.Window(Application::People);
  EXPECT_EQ(TextOf(people, "P_L_NAME"), "YOUNG");

  Click(people, "NavigatorFirst");
  // Dropping a person on the Companies button starts a new company with that person in its grid.
  // The id 4 is taken at once, before anything is posted.
  DragAndDrop(Find(people, "PeopleLinkImage"), {}, Find(main, "CompaniesButton"), {});
  EXPECT_EQ(People(companies).ShownTexts().at(0)[0], "ADAMS");
  EXPECT_EQ(LastCompanyId(), 4);
  Click(companies, "NavigatorCancel");
  EXPECT_EQ(LastCompanyId(), 3) << "the id goes back";
  // Adams was shown with the new company, but the link had not been stored.
  EXPECT_EQ(RowsOf(admin.People()).back()["C_ID"].AsInteger(), 0);

  Click(companies, "NavigatorInsert");
  // The open insert holds 4, so this company gets 5. Giving 4 back would set the counter below an
  // id in use, so the cancelled id stays a gap.
  AddCompany("TAKES THE NEXT ID");
  Click(companies, "NavigatorCancel");
  EXPECT_EQ(LastCompanyId(), 5) << "an id stays taken once there is a later one";

  Click(companies, "NavigatorFirst");
  // The opposite direction: dropping a company on the People button starts a new person who
  // already belongs to it.
  DragAndDrop(Find(companies, "CompanyLinkImage"), {}, Find(main, "PeopleButton"), {});
  EXPECT_EQ(TextOf(people, "C_ID"), "ACME");
  Type("new");
  Click(people, "NavigatorPost");
  EXPECT_EQ(RowsOf(admin.People()).back()["C_ID"].AsInteger(), 2);
}

TEST_F(CompaniesTest, TheMergeFileIsWrittenBeforeTheDocumentOpens) {
  const FakeDesktop desktop;
  // The name has both quotation marks and a comma, and the city has quotation marks alone.
  AddRecord(admin, admin.Companies(), "C_ID",
            {{"C_NAME", "\"ΑΛΦΑ\", SONS"}, {"C_CITY", "THE \"CITY\""}});
  auto& form = Open<TCompaniesForm>(admin);
  const Path doc = admin.User.PrivateDir / "DOC";
  // An empty path stands for a file dialog left without a choice, and then no merge file may be
  // written.
  ExpectFileDialog({});
  Choose(form, "SelectDoc");
  EXPECT_FALSE(Exists(doc / "WORDPRO.TXT"));

  Choose(form, "DefaultDoc");
  EXPECT_THAT(desktop.Opened(), ElementsAre(doc / "WORDPRO.DOC"));
  // Quotation marks inside a value are dropped, and a value with a comma is put in quotation
  // marks. The company has no people, so the four personal columns are empty.
  EXPECT_EQ(FromStored(ReadWholeFile(doc / "WORDPRO.TXT")),
            "PERSON_TITLE,PERSON_NAME,PERSON_SURNAME,PERSONAL_OFFICE_FAX,COMPANY_NAME,COMPANY_"
            "ADDRESS,COMPANY_ZIP,"
            "COMPANY_CITY,COMPANY_COUNTRY,COMPANY_TEL_1,COMPANY_FAX\r\n,,,,\"ΑΛΦΑ, SONS\",,,THE "
            "CITY,,,\r\n");
  // With the document gone, the same command ends in a message.
  RemoveFile(doc / "WORDPRO.DOC");
  ExpectMessage(Msg::DocumentNotOpened);
  Choose(form, "DefaultDoc");
}

TEST_F(CompaniesTest, AMissingCounterRowRefusesTheInsert) {
  // Deletes the current row, which on a table just opened is the first, the companies' counter.
  Table(admin.DatabaseCounters()).Delete();
  auto& form = Open<TCompaniesForm>(admin);
  ExpectMessage(Msg::NoCounterRow);
  Click(form, "NavigatorInsert");
  // The refused insert leaves no new row open, so there is nothing to post.
  EXPECT_FALSE(Find(form, "NavigatorPost").isEnabled());
}

// Without their counter rows, or without a name, the quick dialogs keep what was typed and save
// nothing; closing them then leaves no row behind.
TEST_F(CompaniesTest, TheQuickDialogsStayOpenOnWhatTheyCannotSave) {
  AddPerson("ADAMS", AddCompany("ACME"));
  // Removes every counter row, so neither a person nor a company can be given an id.
  for (Table counters(admin.DatabaseCounters()); !counters.IsEmpty();) counters.Delete();
  const size_t companies = RowsOf(admin.Companies()).size();
  const size_t people = RowsOf(admin.People()).size();
  // Presses OK, expects the given refusal and checks that the dialog is still open for another
  // try.
  const auto stays_open = [this](QDialog& dialog, Msg refusal) {
    ExpectMessage(refusal);
    Click(dialog, "OkBtn");
    EXPECT_TRUE(dialog.isVisible()) << static_cast<int>(refusal);
  };

  ExpectDialog("SmallPeopleForm", [&](QDialog& dialog) {
    Type("baker");
    stays_open(dialog, Msg::NoCounterRow);
    EXPECT_EQ(TextOf(dialog, "P_L_NAME"), "BAKER");
    dialog.close();
  });
  Choose(Open<TCompaniesForm>(admin), "NewPerson");
  // The missing name is reported before the missing counter, so the second refusal appears once a
  // name has been typed.
  ExpectDialog("SmallCompanyForm", [&](QDialog& dialog) {
    stays_open(dialog, Msg::MissingValue);
    Type("zenith");
    stays_open(dialog, Msg::NoCounterRow);
    dialog.close();
  });
  Choose(Open<TPeopleForm>(admin), "NewCompany");
  // Closing after a refusal must not leave a half-made row in either table.
  EXPECT_EQ(RowsOf(admin.Companies()).size(), companies);
  EXPECT_EQ(RowsOf(admin.People()).size(), people);
}

TEST_F(CompaniesTest, AStoredLayoutComesBackAndADoubleClickOpensThePerson) {
  sample::FillStaffAndLists(admin);
  sample::FillCompanies(admin, 40);
  TMainForm& main = Start();
  QWidget& form = *main.Window(Application::Companies);
  // Moves to a company with people, since the surname is read from the first row of the grid.
  Click(form, "NavigatorNext");
  TakePicture(main, "companies");
  const QString surname = People(form).ShownTexts().at(0)[0];
  // Waits for the double click further down, which opens the person in the grid's first row.
  ExpectDialog("SmallPeopleForm", [&](QDialog& dialog) {
    EXPECT_EQ(TextOf(dialog, "P_L_NAME"), surname);
    TakePicture(dialog, "quick-person");
    EXPECT_EQ(LeftEdge(dialog, "CPOS_ID"), LeftEdge(dialog, "P_L_NAME"));
    Fill(dialog, "P_L_NAME", "");
    // A person without a surname is refused, and closing the dialog leaves the old surname in the
    // grid.
    ExpectMessage(Msg::EmptyRecord);
    Click(dialog, "OkBtn");
    dialog.close();
  });
  DoubleClick(People(form), People(form).CellRect(0, 0).center());
  EXPECT_EQ(People(form).ShownTexts().at(0)[0], surname);

  // Row -1 is the header, so this drags the title of column 2 to the place of column 0.
  DragAndDrop(People(form), People(form).CellRect(2, -1).center(), People(form),
              People(form).CellRect(0, -1).center());
  Choose(form, "SaveFormSettings");
  // A newly opened window must start with the moved column, which shows that the layout was stored
  // and not just kept by the first window.
  EXPECT_EQ(People(Open<TCompaniesForm>(admin)).Columns().front()->Name(), "P_PRV_TEL1");
}

}  // namespace
}  // namespace vantorel::test
