/*
 * Works the modem setup, dial preferences, dialer contact and call log dialogs as a user would,
 * then compares the stored rows with expected text, the fields of a row joined by slashes. A
 * dialog script runs while its dialog is open, so the checks after Run see what has been saved. A
 * message is announced before the click that raises it. The log tests read the grid itself,
 * because filters change what is shown and not what is stored.
 */
#include "comms/dialer/dialer_contact_form.h"
#include "comms/dialer/dialer_fixture.h"
#include "engine/table_services.h"

namespace vantorel::test {
namespace {

TEST_F(DialerTest, ANewModemTypeIsDescribedAndChosenWithAPort) {
  Run("ModemSetupItem", "ModemSetupForm", [&](QDialog& setup) {
    TakePicture(setup, "modem-setup");
    EXPECT_EQ(LeftEdge(setup, "MO_NAME"), LeftEdge(setup, "ModemLookupCombo"));
    EXPECT_EQ(LeftEdge(setup, "MO_INIT"), LeftEdge(setup, "MO_CONNECT")) << "groups line up";
    Click(setup, "NavigatorInsert");
    // The tab moves from the name to the init string. The name is typed in small letters and
    // stored as POCKET.
    Type("pocket\tAT&F");
    // Choice 10 of this list is stored as the text [A10] in MO_DLSUFIX.
    ChooseItem(setup, "AsciiCombo", 10);
    Click(setup, "NavigatorPost");
    Click(setup, "CloseBtn");
  });
  // The table already holds one modem, so the new one is the last row and gets id 2.
  EXPECT_EQ(Lines(admin.Common("MODEM.DBF"), {"MO_ID", "MO_NAME", "MO_INIT", "MO_DLSUFIX"}).back(),
            "2/POCKET/AT&F/[A10]");

  // Reads the table again at each call, so it shows what has been saved so far and not what a
  // dialog still holds.
  const auto stored = [&] {
    return Lines(admin.Users(), {"MO_ID", "S_MO_PORT", "S_MO_RDIAL", "S_MO_DIALP", "S_MO_DCODE"})
        .back();
  };
  // Makes the same edits each time, so a difference between the two runs can come only from the
  // button that closes the dialog.
  const auto change_and_leave_by = [&](const char* button) {
    Run("DialPreferencesItem", "UserPrefsForm", [&](QDialog& preferences) {
      TakePicture(preferences, "dial-preferences");
      // The letters "po" and a tab pick POCKET, which the first part of this test has just added.
      Fill(preferences, "ModemLookupCombo", "po\t");
      ChooseItem(preferences, "ParityCombo", 2);
      // After OK this entry is stored as 120, the second number of S_MO_RDIAL, where 45 stood
      // before.
      Fill(preferences, "DialTimeEdit", "1,2005");
      ChooseItem(preferences, "ToneGroup", 1);
      Fill(preferences, "DialOutEdit", "9");
      ChooseItem(preferences, "TreatmentGroup", 1);
      Click(preferences, button);
    });
  };
  change_and_leave_by("CancelBtn");
  // Cancel leaves modem 1, no parity, 45, tone dialling and the treatment I, just as before the
  // edits.
  EXPECT_EQ(stored(), "1/Com1,9600,None,8,1/2,45,0,1/ATDT/I");
  change_and_leave_by("OkBtn");
  // Each edit shows up in the row: modem 2, Even, 120, ATDP in place of ATDT with the outside line
  // "9," added to it, and A.
  EXPECT_EQ(stored(), "2/Com1,9600,Even,8,1/2,120,0,1/ATDP9,/A");
}

TEST_F(DialerTest, AModemTypeWithoutItsCounterAndAUserWithoutHisRowAreRefused) {
  // A new modem takes its id from this counter row, so without it Post has to refuse.
  Table(admin.CommonCounters()).DeleteAll("FILE", {"MODEM.DBF"});
  Run("ModemSetupItem", "ModemSetupForm", [&](QDialog& setup) {
    Click(setup, "NavigatorInsert");
    Type("pocket");
    ExpectMessage(Msg::NoCounterRow);
    Click(setup, "NavigatorPost");
    // The refused row is dropped before the dialog closes, and the table then holds just the modem
    // it began with.
    Click(setup, "NavigatorCancel");
    Click(setup, "CloseBtn");
  });
  EXPECT_EQ(Lines(admin.Common("MODEM.DBF"), {"MO_NAME"}),
            std::vector<std::string>{"STANDARD AT MODEM"});

  // The session stays logged in as ADMIN while its row now carries another login, so the
  // preferences find no row for this user.
  office.ChangeUser("ADMIN", {{"S_LOGIN", "BOSS"}});
  ExpectMessage(Msg::OwnUserRowMissing);
  Choose(Main(), "DialPreferencesItem");
}

TEST_F(DialerTest, ANewDialerContactIsWrittenOnlyWithOk) {
  const RecordId lonely =
      AddRecord(admin, admin.Companies(), "C_ID", {{"C_NAME", "LONELY LTD"}, {"C_TEL1", "1"}});
  // Opens the same dialog with the same entries and varies only the closing button. The script is
  // announced first, because ShowModal does not return until the dialog has closed.
  const auto record = [&](const char* button) {
    ExpectDialog("DialerContactForm", [&](QDialog& contact) {
      EXPECT_EQ(TextOf(contact, "CompEdit"), "LONELY LTD");
      Fill(contact, "PersonLookupCombo", "van\t");
      EXPECT_EQ(TextOf(contact, "PersonLookupCombo"), "") << "Anna works for another company";
      Fill(contact, "ContactNotes", "No answer from the office.");
      Click(contact, button);
    });
    TDialerContactForm(nullptr, admin, {.company_name = "LONELY LTD", .company_id = lonely})
        .ShowModal();
  };
  record("CancelBtn");
  EXPECT_THAT(RowsOf(admin.Contacts()), testing::IsEmpty());
  record("OkBtn");
  // No person was accepted, so the person id is stored as 0 beside the company id and the note.
  EXPECT_THAT(
      Lines(admin.Contacts(), {"C_ID", "N_P_ID_2", "N_NOTES"}),
      testing::ElementsAre(QString("%1/0/No answer from the office.").arg(lonely).toStdString()));
}

TEST_F(DialerTest, TheLogIsNarrowedByUserCompanyPersonAndPeriod) {
  const RecordId boris = office.AddUser("BORIS", "BAKER,BORIS");
  // The day is also the last digit of the number called, which lets a row be recognised by one
  // character.
  const auto add_call = [&](RecordId user, int day, const char* company, bool to_anna) {
    AddRow(admin.Common("PHONELOG.DBF"),
           {{"S_USER_ID", user},
            {"S_USERNAME", user == 1 ? "ADMINISTRATOR" : "BAKER,BORIS"},
            {"PL_DATE", QDate(2026, 3, day)},
            {"PL_TIME", "09:30"},
            {"C_NAME", company},
            {"P_L_NAME", to_anna ? "VAN DYKE" : ""},
            {"P_F_NAME", to_anna ? "ANNA" : ""},
            {"PL_TELNO", QString("210 777 000%1").arg(day)}});
  };
  add_call(1, 1, "Acme @ Home Ltd", false);
  add_call(boris, 2, "ACME @ HOME", true);
  add_call(1, 3, "ZENITH", false);
  add_call(1, 4, "ACME @ HOME", true);

  Run("DialLogItem", "DialLogForm", [&](QDialog& log) {
    // Joins the last digit of the last column of the rows from top to bottom, so "431" means the
    // calls of days 4, 3 and 1 in that order.
    const auto days = [&] {
      std::string shown;
      for (const QStringList& row : Find<TKVDBGrid>(log, "DialLogGrid").ShownTexts())
        shown += row.last().back().toLatin1();
      return shown;
    };
    const auto days_with = [&](const char* control, const char* text) {
      Fill(log, control, text);
      Click(log, "FilterBtn");
      return days();
    };
    // The log opens on the user's own calls with the newest on top, so the call Boris made on day
    // 2 is absent.
    EXPECT_EQ(days(), "431");
    TakePicture(log, "dial-log");
    // Both "ACME @ HOME" and "Acme @ Home Ltd" match, so neither capitals nor the longer ending
    // matter. Day 2 matches too but belongs to Boris.
    EXPECT_EQ(days_with("CompanyLookup", "ac\t"), "41");
    // Filters add up: of days 4 and 1, only day 4 was a call to Anna.
    EXPECT_EQ(days_with("PersonLookup", "van\t"), "4");
    // Enter applies the user filter without a click on FilterBtn. Company and person still hold,
    // which leaves day 2.
    Fill(log, "UserLookup", "bak\n");
    EXPECT_EQ(days(), "2");
    Fill(log, "UserLookup", "");
    Type("\t");
    Click(log, "ResetBtn");
    EXPECT_EQ(days(), "1234");
    // Both ends of the period are included, and 3/3 reads the same whether the day or the month
    // comes first.
    EXPECT_EQ(days_with("FromEdit", "3/3/2026"), "34");
    EXPECT_EQ(days_with("ToEdit", "3/3/2026"), "3");
    // "soon" is no date, so the lower end falls away while the upper end still holds.
    EXPECT_EQ(days_with("FromEdit", "soon"), "123");
    Click(log, "CloseBtn");
  });
}

TEST_F(DialerTest, AFilterThatTheLogCannotTakeIsReportedAndTheOthersStillApply) {
  // A log whose first names another program has made numbers.
  const Path log_file = admin.Common("PHONELOG.DBF").path;
  std::vector<engine::FieldDef> fields;
  Table old_log(admin.Common("PHONELOG.DBF"));
  // Copies the field list as it is, with P_F_NAME alone turned into a number.
  for (const Field* field : old_log.Fields()) {
    const bool numbered = field->Name() == "P_F_NAME";
    fields.push_back({field->Name(), numbered ? FieldType::Number : field->Type(),
                      size_t(field->Size()), field->Decimals()});
  }
  old_log.Close();
  // The tag definitions are an argument, so they are read from the existing file before
  // CreateTable replaces it.
  engine::CreateTable(admin.Session, log_file, engine::Schema(fields),
                      engine::ReadTagDefinitions(log_file));
  // One row passes both filters, one fails on the date and one on the surname, so a filter that
  // was skipped would show.
  for (const auto& [person, day] : {std::pair("VAN DYKE", 1), {"VAN DYKE", 5}, {"BROWN", 1}}) {
    AddRow(admin.Common("PHONELOG.DBF"), {{"S_USER_ID", 1},
                                          {"PL_DATE", QDate(2026, 3, day)},
                                          {"P_L_NAME", person},
                                          {"PL_TELNO", QString("%1 %2").arg(person).arg(day)}});
  }
  Run("DialLogItem", "DialLogForm", [&](QDialog& log) {
    Fill(log, "PersonLookup", "van\t");
    Fill(log, "ToEdit", "3/3/2026");
    // Choosing Anna Van Dyke filters on the first name as well, and a number field cannot take
    // that part.
    ExpectMessage(Msg::FilterFailed);
    Click(log, "FilterBtn");
    std::vector<QString> numbers;
    for (const QStringList& row : Find<TKVDBGrid>(log, "DialLogGrid").ShownTexts())
      numbers.push_back(row.last());
    // Surname and date still apply: day 5 is too late and BROWN is another person.
    EXPECT_THAT(numbers, testing::ElementsAre("VAN DYKE 1"));
    Click(log, "CloseBtn");
  });
}

}  // namespace
}  // namespace vantorel::test
