/*
 * Drives the batch dialer through its window while a scripted modem records what is dialled. Rows
 * reach the dial list from the main window's lists or directly through AddEntry. The scripts then
 * work the open dialog, and the tests compare the list, the log or the contacts with what should
 * be left. A message or dialog is announced before the action that brings it up.
 */
#include "comms/dialer/dialer_fixture.h"

namespace vantorel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BatchDialerTest : public DialerTest {
 protected:
  void AddEntry(const QString& company, Values values) {
    // Ids count up from 1 in the order of the calls, so a test's rows have a known order.
    values.insert(values.end(), {{"C_NAME", company}, {"BD_ID", ++last_id_}});
    AddRow(DialListFile(admin), values);
  }
  std::vector<std::string> Companies() { return Lines(DialListFile(admin), {"C_NAME"}); }
  static void ClickCell(QWidget& form, const QString& name, int column, int line,
                        Qt::KeyboardModifiers held = {}) {
    auto& grid = Find<TKVDBGrid>(form, name);
    Click(grid, grid.CellRect(column, line).center(), held);
  }
  void CloseKeepingTheList(QDialog& dialer) {
    ExpectMessage(Msg::ConfirmDeleteDialList, Answer::No);
    Click(dialer, "CloseBtn");
  }

 private:
  int last_id_ = 0;
};

TEST_F(BatchDialerTest, AllFourListWindowsAddToTheList) {
  for (int i = 0; i < 2; ++i) {
    AddRecord(admin, admin.Contacts(), "N_ID",
              {{"C_ID", kAcme}, {"N_P_ID_2", kAnna}, {"N_OWNER_ID", 1}});
  }
  AddRecord(admin, admin.Deliveries(), "R_ID",
            {{"C_ID", kAcme}, {"R_DATEFROM", admin.Today()}, {"R_DATE_TO", admin.Today()}});
  Choose(*Main().ActiveWindow(), "DialListCompany");
  Choose(*Main().ActiveWindow(), "DialListPerson");
  for (const char* window : {"PeopleButton", "CourrierButton", "ContactsButton"}) {
    Click(Main(), window);
    Choose(*Main().ActiveWindow(), "AddToDialList");
  }
  QWidget& contacts = *Main().ActiveWindow();
  for (const int line : {0, 1}) ClickCell(contacts, "ContactsGrid", 0, line, Qt::ControlModifier);
  Choose(contacts, "AddToDialList");

  // Adding the picked rows also unpicks them, so choosing the command again would not add the same
  // pair.
  EXPECT_THAT(Find<TKVDBGrid>(contacts, "ContactsGrid").SelectedIDs(), IsEmpty());
  // Rows 1 and 2 come from the company window, 3 from the people, and 4 from the delivery, which
  // names no person and so has no home number. Row 5 is the contact at hand, and 6 and 7 are the
  // two picked ones.
  EXPECT_THAT(Lines(DialListFile(admin), {"BD_ID", "C_ID", "P_ID", "C_TEL2", "P_HOMETEL1"}),
              ElementsAre("1/70002//210 222/", "2/70002/80001/210 222/210 444",
                          "3/70002/80001/210 222/210 444", "4/70002//210 222/",
                          "5/70002/80001/210 222/210 444", "6/70002/80001/210 222/210 444",
                          "7/70002/80001/210 222/210 444"));

  // A row picked in the grid becomes a contact like any other.
  Run("BatchDialItem", "BDialerForm", [&](QDialog& dialer) {
    ClickCell(dialer, "DialerDBGrid", 0, 6);
    Click(dialer, "DialBtn");
    modem.WaitFor("ATDT210 333\r");
    ExpectDialog("DialerContactForm", [](QDialog& contact) { Click(contact, "OkBtn"); });
    Click(dialer, "ContactBtn");
    CloseKeepingTheList(dialer);
  });
  EXPECT_EQ(Lines(admin.Contacts(), {"C_ID", "N_P_ID_2", "N_TYPE"}).back(), "70002/80001/1");
  // The row whose call became a contact has left the list, which leaves 6 of 7.
  EXPECT_EQ(Lines(DialListFile(admin), {"BD_ID"}).size(), 6U);
}

TEST_F(BatchDialerTest, RowsAreDialledInTurnAndLeaveTheListWithTheirCall) {
  AddEntry("ALPHA", {{"C_TEL1", "11"}, {"C_TEL2", "12"}});
  AddEntry("BETA", {{"P_L_NAME", "BROWN"}, {"P_PRV_TEL1", "21"}});
  AddEntry("ACME", {{"C_TEL1", "31"}, {"C_ID", kAcme}, {"P_ID", kAnna}});
  AddEntry("DELTA", {{"P_HOMETEL2", "41"}});
  modem.DialReplies = {"BUSY", "BUSY"};
  Run("BatchDialItem", "BDialerForm", [&](QDialog& dialer) {
    Click(dialer, "DialBtn");
    modem.WaitFor("ATDT21\r");
    // The two busy replies use up ALPHA's numbers 11 and 12. No reply is scripted for 21, so
    // BETA's call rings on until the script deals with it.
    EXPECT_EQ(modem.Received(), "ATZ\rATE0V1X4\rATS0=2\rATS7=45\rATDT11\rATDT12\rATDT21\r");
    TakePicture(dialer, "dialer-batch");
    Press(Qt::Key_Down);  // looking ahead does not change whom the call is logged for
    Click(dialer, "SuccessfulBtn");
    // The first click has logged the call and finished with it, so the second finds no number and
    // must not log BETA twice.
    ExpectMessage(Msg::NoNumberDialled);
    Click(dialer, "SuccessfulBtn");
    EXPECT_THAT(Companies(), ElementsAre("ALPHA", "ACME", "DELTA"));

    Click(dialer, "DialBtn");
    modem.WaitFor("ATDT31\r");
    // ACME has only the number 31, so going back leads to the last number of the row before it.
    // That is ALPHA's 12, since BETA is gone.
    Click(dialer, "SkipPreviousBtn");
    modem.WaitFor("ATDT12\r");
    ClickCell(dialer, "DialerDBGrid", 4, 1);
    modem.WaitFor("ATDT31\r");
    ExpectDialog("DialerContactForm", [](QDialog& contact) { Click(contact, "OkBtn"); });
    Click(dialer, "ContactBtn");

    Click(dialer, "DialBtn");
    modem.WaitFor("ATDT41\r");
    // DELTA has no company, so no contact is written, yet the call is logged and its row leaves
    // the list.
    ExpectMessage(Msg::CallHasNoCompany);
    Click(dialer, "ContactBtn");
    CloseKeepingTheList(dialer);
  });
  EXPECT_THAT(Log(), ElementsAre("BETA/BROWN//21", "ACME///31", "DELTA///41"));
  EXPECT_THAT(Lines(admin.Contacts(), {"C_ID", "N_P_ID_2"}), ElementsAre("70002/80001"));
  EXPECT_THAT(Companies(), ElementsAre("ALPHA"));
}

TEST_F(BatchDialerTest, TheCallListOrdersTheColumnsAndTheColumnsOrderTheCalls) {
  AddEntry("ALPHA", {{"P_PRV_TEL1", "1"}, {"C_TEL1", "2"}, {"C_TEL2", "3"}, {"P_HOMETEL1", "4"}});
  Run("BatchDialItem", "BDialerForm", [&](QDialog& dialer) {
    Click(dialer, "Check2");
    DragRow(dialer, 0, 3);
    // The arrangement is saved here and must hold in the next dialog, which dials 4, 3 and 1 and
    // leaves out 2.
    Choose(dialer, "SaveGridSettings");
    CloseKeepingTheList(dialer);
  });
  // Three numbers in two passes need six replies, as the last field of the fixture's redial
  // setting, 1, allows one repeat.
  modem.DialReplies.assign(6, "BUSY");
  Run("BatchDialItem", "BDialerForm", [&](QDialog& dialer) {
    // The question comes by itself once the passes are used up, so it has to be expected before
    // dialling starts.
    ExpectMessage(Msg::ConfirmDeleteDialList, Answer::Yes);
    Click(dialer, "DialBtn");
    EXPECT_TRUE(Eventually([&] { return !dialer.isVisible(); }));
  });
  modem.WaitFor("ATS7=45\rATDT4\rATDT3\rATDT1\rATDT4\rATDT3\rATDT1\r\r");
  // The answer Yes removes the table's file itself, not just its rows.
  EXPECT_FALSE(Exists(admin.User.PrivateDir / "BDIALER.DBF"));
}

TEST_F(BatchDialerTest, PickedRowsAreDeletedAfterAsking) {
  SpeakEnglish();
  for (const char* company : {"A", "B", "C", "D"}) AddEntry(company, {});
  Run("BatchDialItem", "BDialerForm", [&](QDialog& dialer) {
    for (const int line : {3, 1}) ClickCell(dialer, "DialerDBGrid", 0, line, Qt::ControlModifier);
    const auto press_delete = [&](Answer answer) {
      ExpectMessage("Delete Records.", answer);
      Press(Qt::Key_Delete, Qt::ControlModifier);
      return Companies();
    };
    // The answer No keeps the rows and also the picks, which the next press still uses.
    EXPECT_EQ(press_delete(Answer::No).size(), 4U);
    EXPECT_THAT(press_delete(Answer::Yes), ElementsAre("A", "C"));
    EXPECT_THAT(press_delete(Answer::Yes), ElementsAre("C"));
    EXPECT_THAT(press_delete(Answer::Yes), IsEmpty());
    // An empty list closes without the question about deleting it, so no message is expected.
    Click(dialer, "CloseBtn");
  });
}

}  // namespace
}  // namespace vantorel::test
