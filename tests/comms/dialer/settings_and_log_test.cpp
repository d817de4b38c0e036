#include "comms/dialer/dialer_fixture.h"

namespace vantorel::test {
namespace {

TEST_F(DialerTest, ANewModemTypeIsDescribedAndChosenWithAPort) {
  Run("ModemSetupItem", "ModemSetupForm", [&](QDialog& setup) {
    TakePicture(setup, "modem-setup");
    Click(setup, "NavigatorInsert");
    Type("pocket\tAT&F");
    ChooseItem(setup, "AsciiCombo", 10);
    Click(setup, "NavigatorPost");
    Click(setup, "CloseBtn");
  });
  EXPECT_EQ(Lines(admin.Common("MODEM.DBF"), {"MO_ID", "MO_NAME", "MO_INIT", "MO_DLSUFIX"}).back(),
            "2/POCKET/AT&F/[A10]");

  const auto stored = [&] {
    return Lines(admin.Users(), {"MO_ID", "S_MO_PORT", "S_MO_RDIAL", "S_MO_DIALP", "S_MO_DCODE"})
        .back();
  };
  const auto change_and_leave_by = [&](const char* button) {
    Run("DialPreferencesItem", "UserPrefsForm", [&](QDialog& preferences) {
      TakePicture(preferences, "dial-preferences");
      Fill(preferences, "ModemLookupCombo", "po\t");
      ChooseItem(preferences, "ParityCombo", 2);
      Fill(preferences, "DialTimeEdit", "1,2005");
      ChooseItem(preferences, "ToneGroup", 1);
      Fill(preferences, "DialOutEdit", "9");
      ChooseItem(preferences, "TreatmentGroup", 1);
      Click(preferences, button);
    });
  };
  change_and_leave_by("CancelBtn");
  EXPECT_EQ(stored(), "1/Com1,9600,None,8,1/2,45,0,1/ATDT/I");
  change_and_leave_by("OkBtn");
  EXPECT_EQ(stored(), "2/Com1,9600,Even,8,1/2,120,0,1/ATDP9,/A");
}

TEST_F(DialerTest, TheLogIsNarrowedByUserCompanyPersonAndPeriod) {
  const RecordId boris = office.AddUser("BORIS", "BAKER,BORIS");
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
    EXPECT_EQ(days(), "431");
    TakePicture(log, "dial-log");
    EXPECT_EQ(days_with("CompanyLookup", "ac\t"), "41");
    EXPECT_EQ(days_with("PersonLookup", "van\t"), "4");
    Fill(log, "UserLookup", "bak\n");
    EXPECT_EQ(days(), "2");
    Fill(log, "UserLookup", "");
    Type("\t");
    Click(log, "ResetBtn");
    EXPECT_EQ(days(), "1234");
    EXPECT_EQ(days_with("FromEdit", "3/3/2026"), "34");
    EXPECT_EQ(days_with("ToEdit", "3/3/2026"), "3");
    EXPECT_EQ(days_with("FromEdit", "soon"), "123");
    Click(log, "CloseBtn");
  });
}

}  // namespace
}  // namespace vantorel::test
