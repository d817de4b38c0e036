/*
 * Works the single and the manual dialer as a user would, with the company and the person of
 * DialerTest and a scripted modem on the line. The scripts click and type in an open dialog and
 * use WaitFor to keep in step with the modem before they go on. A call ends by being logged, by
 * becoming a contact or by being dropped, and the tables are read afterwards to tell these apart.
 * Further tests take away the company, the modem or the settings and expect a notice instead of a
 * call.
 */
#include "comms/dialer/dialer_fixture.h"
#include "comms/dialer/manual_dialer_form.h"

#include <QMessageBox>

namespace vantorel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The 2 and the 45 are the first two fields of the redial setting that the fixture gives the user.
const QByteArray kSetUp = "ATZ\rATE0V1X4\rATS0=2\rATS7=45\r";

TEST_F(DialerTest, ACompanyIsRedialledUntilItAnswersAndTheCallIsLogged) {
  // With two replies scripted, the first pass over both numbers fails and the third call rings on.
  modem.DialReplies = {"BUSY", "NO ANSWER"};
  Run("DialItem", "DialerForm", [&](QDialog& dialer) {
    ExpectMessage(Msg::NoNumberDialled);
    Click(dialer, "SuccessfulBtn");
    Click(dialer, "DialBtn");
    // The first pass dials 111 before 222, so this pair can only match once the second pass has
    // begun, when the attempts stand at 1.
    modem.WaitFor("ATDT210 222\rATDT210 111\r");
    EXPECT_EQ(TextOf(dialer, "PhoneValue"), "210 111");
    EXPECT_EQ(TextOf(dialer, "AttemptsValue"), "1");
    TakePicture(dialer, "dialer");
    // Return drops the running call with a lone carriage return, but the number is kept and can
    // still be logged below.
    Press(Qt::Key_Return);
    modem.WaitFor("\r");
    // The carriage return ahead of the set-up belongs to the early click on SuccessfulBtn, which
    // hung up although nothing had been dialled.
    EXPECT_EQ(modem.Received(), "\r" + kSetUp + "ATDT210 111\rATDT210 222\rATDT210 111\r\r");
    Click(dialer, "SuccessfulBtn");
  });
  EXPECT_THAT(Log(), ElementsAre("ACME @ HOME///210 111"));
  EXPECT_THAT(
      Lines(admin.Common("PHONELOG.DBF"), {"S_USER_ID", "S_USERNAME", "PL_DATE", "PL_TIME"}),
      ElementsAre("1/ADMINISTRATOR/10/03/2026/10:20"));
}

TEST_F(DialerTest, NumbersAreReorderedSkippedAndRemovedAndTheCallOpensAContact) {
  Run("DialItem", "DialerForm", [&](QDialog& dialer) {
    ChooseItem(dialer, "CallGroupBox", 1);
    DragRow(dialer, 3, 0);  // home, office and company 1 are now beside the ticks
    Click(dialer, "DialBtn");
    modem.WaitFor("ATDT210 444\r");
    Click(dialer, "SkipNextBtn");
    // Moving to another number drops the call and sends the whole set-up again, so kSetUp stands
    // directly before each of the next numbers.
    modem.WaitFor(kSetUp + "ATDT210 333\r");
    // Removing 333 dials the number after it, and 333 is out of the turn from then on. Going back
    // from 111 therefore leads to 444.
    Click(dialer, "RemoveBtn");
    modem.WaitFor(kSetUp + "ATDT210 111\r");
    TakePicture(dialer, "dialer-person");
    Choose(dialer, "ModemCommands");
    Click(dialer, "SkipPreviousBtn");
    modem.WaitFor(kSetUp + "ATDT210 444\r");
    // The memo holds both sides of the talk, with the modem's OK between the command it answers
    // and the next one.
    EXPECT_TRUE(TextOf(dialer, "DataScopeMemo").contains("ATS7=45\nOK\nATDT210 444"));
    TakePicture(dialer, "dialer-commands");
    Click(dialer, "ContactBtn");
  });
  EXPECT_THAT(Log(), ElementsAre("ACME @ HOME/VAN DYKE/ANNA/210 444"));
  // The contacts window may still be on its way when the dialer has closed, so it is waited for
  // before it is used.
  ASSERT_TRUE(Eventually([&] { return Main().Window(Application::Contacts) != nullptr; }));
  Settle();
  QWidget& contacts = *Main().Window(Application::Contacts);
  Fill(contacts, "N_NOTES", "Called");
  Click(contacts, "NavigatorPost");
  EXPECT_THAT(Lines(admin.Contacts(), {"C_ID", "N_P_ID_2"}), ElementsAre("70002/80001"));
}

TEST_F(DialerTest, APersonIsCalledAtHomeAndTheContactIsWrittenAtOnce) {
  const RecordId offer =
      AddRecord(admin, admin.Resource("NSUBJ.DBF"), "NSUBJ_ID", {{"NSUBJ_NM", "ZEBRA OFFER"}});
  // The dialer takes its subject from the active window. Opened from the people it calls the
  // person, and the choice between company and person is disabled.
  Click(Main(), "PeopleButton");
  Run("DialItem", "DialerForm", [&](QDialog& dialer) {
    EXPECT_FALSE(Find(dialer, "CallGroupBox").isEnabled());
    Click(dialer, "DialBtn");
    modem.WaitFor("ATDT210 444\r");
    ExpectDialog("DialerContactForm", [&](QDialog& contact) {
      EXPECT_EQ(TextOf(contact, "PersonLookupCombo"), "VAN DYKE ANNA");
      // The letters zeb are enough to find ZEBRA OFFER, and the two tabs lead on to the notes, as
      // the stored row shows.
      Type("zeb\t\tWants a visit in April.");
      TakePicture(contact, "dialer-contact");
      Click(contact, "OkBtn");
    });
    Choose(dialer, "NewContact");
    Choose(dialer, "NewContact");  // the call has been dealt with
    Click(dialer, "CloseBtn");
  });
  EXPECT_THAT(Log(), ElementsAre("ACME @ HOME/VAN DYKE/ANNA/210 444"));
  EXPECT_THAT(Lines(admin.Contacts(),
                    {"N_ID", "N_OWNER_ID", "C_ID", "N_P_ID_2", "N_TYPE", "N_OLDTIME", "N_NOTES"}),
              ElementsAre("1/1/70002/80001/1/1020/Wants a visit in April."));
  EXPECT_EQ(RowsOf(admin.Contacts()).at(0)["NSUBJ_ID"].AsInteger(), offer);
}

TEST_F(DialerTest, AContactNeedsACompanyAndWithoutOneTheDialerDialsOn) {
  // A C_ID of 0 means that the person belongs to no company.
  AddRow(admin.People(), {{"P_ID", 80'002},
                          {"C_ID", 0},
                          {"P_L_NAME", "ADAMS"},
                          {"P_F_NAME", "BOB"},
                          {"P_HOMETEL1", "210 555"}});
  Click(Main(), "PeopleButton");
  Fill(*Main().ActiveWindow(), "SearchPeopleCombo", "ADA\n");
  Run("DialItem", "DialerForm", [&](QDialog& dialer) {
    Click(dialer, "DialBtn");
    modem.WaitFor("ATDT210 555\r");
    EXPECT_EQ(TextOf(dialer, "PersonValue"), "ADAMS BOB");
    ExpectMessage(Msg::CallHasNoCompany);
    Click(dialer, "ContactBtn");
    // The refused contact leaves the call running, so it can still be stopped, skipped or logged.
    EXPECT_TRUE(Find(dialer, "StopBtn").isEnabled());
    // This person has a single number, so the skip comes round to it and dials it again.
    Click(dialer, "SkipNextBtn");
    modem.WaitFor(kSetUp + "ATDT210 555\r");
    Click(dialer, "SuccessfulBtn");
  });
  EXPECT_THAT(Log(), ElementsAre("/ADAMS/BOB/210 555"));
  EXPECT_THAT(RowsOf(admin.Contacts()), IsEmpty());
}

TEST_F(DialerTest, OnAnEmptyCompaniesWindowItsNoticesAreInformation) {
  // The title checked below is the English one.
  SpeakEnglish();
  Table(admin.Companies()).DeleteAll("C_ID", {kAcme});
  ASSERT_EQ(Main().ActiveWindow(), Main().Window(Application::Companies));
  Run("DialItem", "DialerForm", [&](QDialog& dialer) {
    // Without a company there is nothing to attach a contact to and no number that could have been
    // dialled, so each button has its own notice. The dialer stays open after both.
    for (const auto& [button, number] : {std::pair("ContactBtn", Msg::CallHasNoCompany),
                                         {"SuccessfulBtn", Msg::NoNumberDialled}}) {
      ExpectStockDialog("QMessageBox", [number](QDialog& dialog) {
        auto& box = static_cast<QMessageBox&>(dialog);
        EXPECT_EQ(box.property("message").toInt(), static_cast<int>(number));
        EXPECT_EQ(box.icon(), QMessageBox::Information);
        EXPECT_EQ(box.windowTitle(), "Information");
        EXPECT_EQ(box.buttons().size(), 1);
        TakePicture(box, "dialer-notice");
        box.buttons().front()->click();
      });
      Click(dialer, button);
    }
    Click(dialer, "CloseBtn");
  });
  EXPECT_THAT(RowsOf(admin.Contacts()), IsEmpty());
}

TEST_F(DialerTest, ATypedNumberIsDialledUntilTheAttemptsAreUsedUpOrItIsLogged) {
  office.ChangeUser("ADMIN", {{"S_MO_DCODE", "R"}, {"S_MO_ICODE", "+30"}, {"S_MO_ACODE", "210"}});
  modem.DialReplies = {"BUSY", "BUSY"};
  Run("ManualDialItem", "MDialerForm", [&](QDialog& dialer) {
    // With no number typed this click sends nothing. The text and its Return then start the
    // dialling, so the set-up appears just once.
    Click(dialer, "DialBtn");
    Type("+30 210 555\n");
    // The dialer closes by itself when both attempts were busy, and nothing is logged.
    EXPECT_TRUE(Eventually([&] { return !dialer.isVisible(); }));
  });
  modem.WaitFor("\r\r");
  // Treatment R takes off the +30 and the 210, so 555 is dialled. The last carriage return stands
  // alone and drops the line.
  EXPECT_EQ(modem.Received(), kSetUp + "ATDT555\rATDT555\r\r");
  EXPECT_THAT(Log(), IsEmpty());

  Run("ManualDialItem", "MDialerForm", [&](QDialog& dialer) {
    Choose(dialer, "ModemCommands");
    Type("+30 210 556\n");
    modem.WaitFor("ATDT556\r");
    TakePicture(dialer, "dialer-manual");
    Click(dialer, "StopBtn");
    Click(dialer, "SuccessfulBtn");
  });
  // The log keeps the number as it was typed, not the 556 that was dialled, and a stopped call can
  // still be logged.
  EXPECT_THAT(Log(), ElementsAre("///+30 210 556"));
}

// The echo of "ATDT555 BOOK" holds "OK", and those of the others "BUSY" and "ERROR": none of them
// is the modem's answer, so each number rings on rather than being redialled at once.
TEST_F(DialerTest, AnEchoingModemIsAnsweredOnlyByItsOwnReplies) {
  office.ChangeUser("ADMIN", {{"S_MO_DCODE", "I"}, {"S_MO_RDIAL", "2,45,0,2"}});
  modem.Echoes = true;
  Run("ManualDialItem", "MDialerForm", [&](QDialog& dialer) {
    QByteArray dialled;
    for (const char* number : {"555 BOOK", "555 BUSY", "ERROR 555"}) {
      Fill(dialer, "PhoneEdit", number);
      Click(dialer, "DialBtn");
      dialled += kSetUp + "ATDT" + number + "\r";
      modem.WaitFor("ATDT" + QByteArray(number) + "\r");
      QTest::qWait(500);  // five times the redial pause
      EXPECT_EQ(modem.Received().toStdString(), dialled.toStdString()) << number;
      Click(dialer, "StopBtn");
      modem.WaitFor("\r");
      // Stopping sends one carriage return, which has to be counted in before the next number is
      // compared.
      dialled += "\r";
    }
    Click(dialer, "CloseBtn");
  });
}

// The log keeps 19 characters of a number, and the dialer takes no more.
TEST_F(DialerTest, ATypedNumberIsNoLongerThanTheLogKeeps) {
  Run("ManualDialItem", "MDialerForm", [&](QDialog& dialer) {
    Type("+30 210 1234567 ext 8899");
    // The parts take 3, 3, 7 and 3 characters and the three blanks between them make 19, so the
    // last blank and 8899 are refused.
    EXPECT_EQ(TextOf(dialer, "PhoneEdit"), "+30 210 1234567 ext");
    // The manual dialer logs a typed number even if it was never dialled.
    Click(dialer, "SuccessfulBtn");
  });
  EXPECT_THAT(Log(), ElementsAre("///+30 210 1234567 ext"));
}

TEST_F(DialerTest, ARedialTakesTheNumberAsItIsTypedDuringThePause) {
  // The third field makes the pause 1 second, which gives the script time to change the number
  // between the two calls.
  office.ChangeUser("ADMIN", {{"S_MO_RDIAL", "2,45,1,1"}});
  modem.DialReplies = {"BUSY"};
  Run("ManualDialItem", "MDialerForm", [&](QDialog& dialer) {
    Type("555\n");
    modem.WaitFor("ATDT555\r");
    // The number is read again when the pause ends, so 556 is dialled, and it still counts as the
    // second attempt of the same series.
    Fill(dialer, "PhoneEdit", "556");
    modem.WaitFor("ATDT556\r");
    EXPECT_EQ(TextOf(dialer, "AttemptsValue"), "1");
    Click(dialer, "StopBtn");
    Click(dialer, "CloseBtn");
  });
  EXPECT_THAT(Log(), IsEmpty());
}

TEST_F(DialerTest, AModemThatIsUnpluggedMissingOrOfNoKnownTypeIsReported) {
  Run("ManualDialItem", "MDialerForm", [&](QDialog& dialer) {
    Type("555\n");
    modem.WaitFor("ATDT555\r");
    // The box comes up on its own after the modem is unplugged, not from a click, so the flag
    // tells the script when it has been seen.
    bool told = false;
    ExpectStockDialog("QMessageBox", [&](QDialog& box) {
      told = box.property("message") == static_cast<int>(Msg::ModemNotResponding);
      box.accept();
    });
    modem.Unplug();
    ASSERT_TRUE(Eventually([&] { return told; }));
    // The message box took the focus, so the dialer is made active again before it is clicked.
    Activate(dialer);
    Click(dialer, "StopBtn");
    ExpectMessage(Msg::ModemNotResponding);
    Click(dialer, "DialBtn");
    Click(dialer, "CloseBtn");
  });

  // With the modem still unplugged the message is all that appears: no dialer is expected to open.
  ExpectMessage(Msg::ModemNotResponding);
  Choose(Main(), "DialItem");

  // With an unusable modem type the dialer does open, but it cannot dial. The type is reported
  // although the modem is still unplugged, so it is checked ahead of the port.
  const auto expect_no_dialling = [&](Msg reason, const QString& naming = {}) {
    ExpectMessage(reason, Answer::Ok, naming);
    Run("DialItem", "DialerForm", [&](QDialog& dialer) {
      EXPECT_FALSE(Find(dialer, "DialBtn").isEnabled());
      Click(dialer, "CloseBtn");
    });
  };
  office.ChangeUser("ADMIN", {{"MO_ID", 9}});
  expect_no_dialling(Msg::ModemTypeMissing);
  // The table is removed last, because an id that is not found in it and a table that cannot be
  // read are different messages.
  RemoveFile(admin.Common("MODEM.DBF").path);
  expect_no_dialling(Msg::ModemTypeUnreadable, "MODEM.DBF: No such file");
}

TEST_F(DialerTest, AUserWhoseSettingsAreGoneOrUnreadableCannotDial) {
  const auto expect_no_dialling = [&](Msg reason, const QString& naming = {}) {
    ExpectMessage(reason, Answer::Ok, naming);
    ExpectDialog("MDialerForm", [](QDialog& dialer) {
      EXPECT_FALSE(Find(dialer, "DialBtn").isEnabled());
      // Return in the number field must not get round the disabled button, and the last line of
      // the test shows that the modem received nothing.
      Type("555\n");
      Click(dialer, "CloseBtn");
    });
    TMDialerForm(nullptr, admin).ShowModal();
  };
  // First only the user's row is missing, then the whole table. The row has to go while there is
  // still a table to delete it from.
  Table(admin.Users()).DeleteAll("S_USER_ID", {admin.User.CurrentUserId});
  expect_no_dialling(Msg::DialSettingsMissing);
  RemoveFile(admin.Users().path);
  expect_no_dialling(Msg::DialSettingsUnreadable, "SETUP.DBF: No such file");
  EXPECT_EQ(modem.Received(), "");
}

}  // namespace
}  // namespace vantorel::test
