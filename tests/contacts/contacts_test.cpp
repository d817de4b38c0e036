/*
 * Drives the contacts window, and in some tests the deliveries, companies, people and schedule
 * windows too, through typed keys and clicks, then reads the stored tables to see what was kept.
 * ContactsTest sets up a second user, a company and a person before each test body runs, and gives
 * helpers that add records, answer the follow-up dialogs and read rows back. Expected dialogs and
 * messages are registered before the click that raises them, so each such block reads in reverse:
 * first the answers, then the trigger. RaisedWindowTest builds on the same fixture to check that
 * raising or resizing a window asks nothing.
 */
#include <QLocalServer>

#include "admin/report_titles.h"
#include "app/main_window_fixture.h"
#include "base/replacement.h"
#include "contacts/deliveries/courrier_form.h"
#include "contacts/log/contacts_form.h"
#include "dataset/text.h"
#include "harness/fake_desktop.h"
#include "sample/sample_data.h"
#include "schedule/duration_text.h"
#include "schedule/slot_table.h"
#include "schedule/times.h"

namespace vantorel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Listens as the notifier does, once it has announced itself.
class NotifierEar {
 public:
  // The link must already be listening, as the constructor writes to its socket. It announces a
  // handle of its own there, and the link answers by connecting back to the server opened under
  // that handle. XOR with a nonzero constant keeps the two handles different, so the two socket
  // names are built from different numbers. The server has to listen before the announcement goes
  // out, or the link would find nobody to connect to.
  explicit NotifierEar(NotifierLink& link) {
    const auto handle = static_cast<uint16_t>(link.OwnHandle() ^ 0x5555);
    server_.listen(NotifierLink::SocketName(handle));
    QLocalSocket out;
    out.connectToServer(NotifierLink::SocketName(link.OwnHandle()));
    out.write(QString("1030 %1 0\n").arg(handle).toLatin1());
    Eventually([&] { return server_.hasPendingConnections(); });
    // The socket belongs to server_, which deletes it, so in_ is a plain pointer.
    in_ = server_.nextPendingConnection();
  }
  // Everything read so far is kept in heard_, so a line that arrives in two pieces is still found,
  // and so is one that came before the call.
  bool Hears(const QByteArray& line) {
    return Eventually([&] { return (heard_ += in_->readAll()).contains(line); });
  }

 private:
  QLocalServer server_;
  QLocalSocket* in_ = nullptr;
  QByteArray heard_;
};

// Sorting makes the expected lists independent of the order in which the grid shows its rows.
QStringList Notes(QWidget& form) {
  QStringList notes;
  for (const QStringList& row : Find<TKVDBGrid>(form, "ContactsGrid").ShownTexts()) notes << row[5];
  notes.sort();
  return notes;
}

class ContactsTest : public MainWindowTest {
 protected:
  RecordId AddContact(RecordId owner, const QString& notes, Values values = {}) {
    // The defaults go in front of the caller's values, so a field named by both stands twice with
    // the caller's value last. With {"C_ID", kNoCompany} the list holds acme first and kNoCompany
    // after it, and the tests count on the later one holding.
    values.insert(
        values.begin(),
        {{"N_OWNER_ID", owner}, {"N_NOTES", notes}, {"C_ID", acme}, {"N_OLDDATE", admin.Today()}});
    return AddRecord(admin, admin.Contacts(), "N_ID", values);
  }
  // Row 0 is the day without a time, and row 1 the first slot of the working day.
  void ExpectSlotPicked(int row, int day, Handler first = {}) {
    // The handler runs only when the dialog opens, after this method has returned, so it captures
    // row, day and first by value. Slots are half an hour long: row 3 is stored as 1000 and row 4
    // as 1030, which puts row 1 at 09:00. Day 0 is today.
    ExpectDialog("FreeBusyForm", [=](QDialog& dialog) {
      Fire(first);
      auto& grid = Find<SlotTable>(dialog, "WorkGrid");
      DoubleClick(grid, grid.CellRect(row, day).center());
    });
  }
  // Works only for a contact that has no follow-up yet, because one that has a task opens
  // ContactsPTMForm without asking for a slot. The contact itself is left unsaved, so the caller
  // still has to post or cancel it.
  void PlanFollowUp(QWidget& form) {
    ExpectSlotPicked(3, 1);
    ExpectDialog("ContactsPTMForm", [](QDialog& dialog) { Click(dialog, "NavigatorPost"); });
    Click(form, "PtmBtn");
  }
  void Attach(QWidget& form, const QStringList& added, int removed = 0) {
    // Capturing by reference is enough here, since the click at the end runs the handler before
    // Attach returns.
    ExpectDialog("AttachForm", [&](QDialog& dialog) {
      for (int i = 0; i < removed; ++i) {
        // The list closes up after each removal, so taking item 0 again and again removes the
        // first files in turn: with a, b, c and removed = 2, only c is left.
        ChooseItem(dialog, "FileList", 0);
        Click(dialog, "RemoveBtn");
      }
      for (const QString& name : added) {
        // The file has to exist before it is picked, so an empty one is written first.
        ReplaceFile(office.Root() / ToPath(name), "");
        ExpectFileDialog(office.Root() / ToPath(name));
        Click(dialog, "AttachBtn");
      }
      dialog.accept();
    });
    Click(form, "AttachBtn");
  }
  // Joins the ID of the owning contact to the bare file name: a path ending in "/a" on contact 1
  // becomes "1a". This shows at once whether a file hangs on the wrong contact.
  QStringList StoredAttachments() {
    QStringList names;
    for (const Record& row : RowsOf(admin.Attachments()))
      names << row["ID"].AsString() + row["FILE"].AsString().section('/', -1);
    return names;
  }
  std::vector<Record> Tasks() { return RowsOf(admin.Common("PTM.DBF")); }
  // Gives the last row of the table, which is the contact added latest. The table must not be
  // empty, because back() has no element to return then.
  Record Contact() { return RowsOf(admin.Contacts()).back(); }

  // Members are initialised in the order they are declared, so acme must stay above smith, whose
  // record takes its ID.
  const RecordId boris = office.AddUser("BORIS", "BAKER,BORIS");
  const RecordId acme = AddRecord(admin, admin.Companies(), "C_ID", {{"C_NAME", "ACME"}});
  const RecordId smith = AddRecord(admin, admin.People(), "P_ID",
                                   {{"P_L_NAME", "SMITH"}, {"P_F_NAME", "JOHN"}, {"C_ID", acme}});
};

TEST_F(ContactsTest, ACallIsLoggedForAColleagueAndFollowedUpInHisSchedule) {
  TMainForm& main = Start();
  // Set up before anything is saved, so that the message checked near the end of the test cannot
  // be missed.
  NotifierEar notifier(main.Context().Notifier);
  Click(main, "ContactsButton");
  QWidget& form = *main.Window(Application::Contacts);
  Fill(form, "UserName", "bak\n");
  Click(form, "NavigatorInsert");
  // A record with nothing filled in is refused, and the insert goes on: the typing below continues
  // in the same record.
  ExpectMessage(Msg::EmptyRecord);
  Click(form, "NavigatorPost");
  // Each prefix picks an entry and the tab moves on to the next field: company, person, medium,
  // subject. The first prefix needs no click, as the keyboard is already in the company after
  // Insert.
  Type("ac\tsm\ttel\toff\t");
  Fill(form, "N_NOTES", "Wants a price.\nUrgent.");
  Click(form, "NavigatorPost");
  EXPECT_EQ(TextOf(form, "Person2LookupCombo"), "SMITH JOHN");
  EXPECT_EQ(Contact()["N_OWNER_ID"].AsInteger(), boris);
  // Nobody typed a time; the contact took it from the clock, which stands at 10:20.
  EXPECT_EQ(Contact()["N_OLDTIME"].AsString(), "1020");
  QStringList mail;
  for (const Record& copy : RowsOf(admin.Common("MAIL.DBF"))) {
    mail << QStringList{copy["M_TO"].AsString(), copy["M_SENT"].AsString(),
                        copy["M_SUBJECT"].AsString(), copy["M_USERS_TO"].AsString()}
                .join('|');
  }
  // Logging a contact for another user writes two copies of one mail, one marked as sent and one
  // not. The empty last part is M_USERS_TO.
  EXPECT_THAT(mail, ElementsAre("1|True|ACME / SMITH|", "2|False|ACME / SMITH|"));

  ExpectSlotPicked(3, 1);
  ExpectDialog("ContactsPTMForm", [](QDialog& dialog) {
    Click(dialog, "REMINDFLG");
    TakePicture(dialog, "follow-up");
    Click(dialog, "NavigatorPost");
  });
  Click(form, "PtmBtn");
  Click(form, "NavigatorPost");
  const Record task = Tasks().at(0);
  EXPECT_EQ(task["S_USER_ID"].AsInteger(), boris);
  // The line break in the notes comes out as two spaces, so the description stays on one line.
  EXPECT_EQ(task["T_DESCRIPT"].AsString(), "\"ACME/SMITH JOHN-Wants a price.  Urgent.\"");
  EXPECT_EQ(task["T_TIMETODO"].AsString(), "1000");
  EXPECT_EQ(Contact()["T_ID"], task["T_ID"]);
  EXPECT_TRUE(notifier.Hears("1029 3 0"));
  EXPECT_EQ(RowsOf(admin.Common("MAIL.DBF")).size(), 2U) << "an edit writes no mail";

  // The contact has its task now, so the button opens the task directly. The slot dialog comes up
  // from inside it, which is why its expectation is registered within the handler, just before
  // ChangeDateBtn.
  ExpectDialog("ContactsPTMForm", [&](QDialog& dialog) {
    ExpectSlotPicked(1, 3);
    Click(dialog, "ChangeDateBtn");
    Click(dialog, "NavigatorPost");
  });
  Click(form, "PtmBtn");
  EXPECT_EQ(Find<TKVDBGrid>(form, "ContactsGrid").ShownTexts()[0][0], "13/03/2026");

  ExpectDialog("ContactsPTMForm", [&](QDialog& dialog) {
    ExpectMessage(Msg::ConfirmDeleteRecord);
    Click(dialog, "NavigatorDelete");
  });
  Click(form, "PtmBtn");
  EXPECT_THAT(Tasks(), IsEmpty());
  // Deleting the task from its dialog also clears the link in the contact, without a further Post
  // in the contacts window.
  EXPECT_EQ(Contact()["T_ID"].AsInteger(), 0);
}

TEST_F(ContactsTest, AFollowUpDeletedInTheScheduleLeavesItsContact) {
  AddContact(1, "call back");
  TMainForm& main = Start();
  QWidget& form = *main.Launch(Application::Contacts);
  ExpectSlotPicked(0, 0);
  // Closing the dialog without its own Post still keeps the follow-up: one task is found below.
  ExpectDialog("ContactsPTMForm", [](QDialog& dialog) { dialog.close(); });
  Click(form, "PtmBtn");
  Click(form, "NavigatorPost");
  ASSERT_EQ(Tasks().size(), 1U);

  QWidget& schedule = *main.Launch(Application::PTM);
  Focus(Find(schedule, "ReminderDBGrid"));
  ExpectMessage(Msg::ConfirmDeleteRecord);
  Press(Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_THAT(Tasks(), IsEmpty());
  // The contact survives and its link goes back to 0, although the task was deleted from another
  // window while the contacts stayed open.
  EXPECT_EQ(Contact()["T_ID"].AsInteger(), 0);
}

TEST_F(ContactsTest, CancellingTakesBackOnlyTheFollowUpThatWasPlannedMeanwhile) {
  // T_ID 77 points at no task. The first click only reports that; the next one, in PlanFollowUp,
  // asks for a slot as for a contact that never had a follow-up.
  AddContact(1, "first", {{"T_ID", 77}});
  auto& form = Open<TContactsForm>(admin);
  ExpectMessage(Msg::FollowUpTaskMissing);
  Click(form, "PtmBtn");
  PlanFollowUp(form);
  Click(form, "NavigatorPost");

  Click(form, "NavigatorInsert");
  // No follow-up was planned during this insert, so cancelling it must leave the earlier task
  // alone.
  Click(form, "NavigatorCancel");
  Click(form, "NavigatorInsert");
  ExpectSlotPicked(2, 1);
  ExpectDialog("ContactsPTMForm", [&](QDialog& dialog) {
    Fill(dialog, "T_DURATODO", "01:00");
    // Row 2 is 09:30 and the first follow-up starts at 10:00 on the same day, so only 00:30 is
    // free and an hour does not fit. The first Post is refused with that figure, and the second
    // goes through.
    ExpectMessage(Msg::DurationExceedsFreeTime, Answer::Ok, "00:30");
    Click(dialog, "NavigatorPost");
    Click(dialog, "NavigatorPost");
  });
  Click(form, "PtmBtn");
  // The new task is stored as soon as its dialog is posted, before the contact is. That is why
  // Cancel has something to take back.
  EXPECT_EQ(Tasks().size(), 2U);
  Click(form, "NavigatorCancel");
  ASSERT_EQ(Tasks().size(), 1U);
  EXPECT_EQ(Tasks()[0]["T_ID"], Contact()["T_ID"]);
}

// It is 10:20. A reminder that would be due already is refused, or shortened for a second OK.
TEST_F(ContactsTest, AFollowUpsReminderMustLieAhead) {
  SpeakEnglish();
  AddContact(1, "call back");
  auto& form = Open<TContactsForm>(admin);
  const auto reminder = [](QDialog& dialog) {
    return Find<QCheckBox>(dialog, "REMINDFLG").isChecked();
  };

  ExpectSlotPicked(0, 0);
  ExpectDialog("ContactsPTMForm", [&](QDialog& dialog) {
    // Without a unit there is no lead time and the reminder is off. Typing a number brings back a
    // unit and ticks the reminder by itself.
    ChooseItem(dialog, "Interval", DurationText::NoUnit);
    EXPECT_EQ(TextOf(dialog, "TimeText"), "");
    EXPECT_FALSE(reminder(dialog));
    Fill(dialog, "TimeText", "5");
    EXPECT_EQ(TextOf(dialog, "Interval"), "minutes");
    EXPECT_TRUE(reminder(dialog));
    ExpectMessage(Msg::ReminderForPastEntry);
    Click(dialog, "NavigatorPost");
    // The refusal leaves the dialog open, so it has to be cancelled here.
    Click(dialog, "NavigatorCancel");
  });
  Click(form, "PtmBtn");
  EXPECT_THAT(Tasks(), IsEmpty()) << "today without a time begins at midnight";

  ExpectSlotPicked(4, 0);
  ExpectDialog("ContactsPTMForm", [&](QDialog& dialog) {
    // The slot starts at 10:30, ten minutes from now. The usual lead of 15 minutes would fall at
    // 10:15, which is past, so the reminder starts out unticked.
    EXPECT_EQ(TextOf(dialog, "TimeText") + ' ' + TextOf(dialog, "Interval"), "15 minutes");
    EXPECT_EQ(TextOf(dialog, "T_DURATODO"), "00:15");
    EXPECT_FALSE(reminder(dialog));
    Click(dialog, "REMINDFLG");
    // Ticking it all the same makes the first Post cut the lead to 7 minutes, which puts the
    // reminder at 10:23. The dialog stays open with the new figure until a second Post accepts it.
    ExpectMessage(Msg::LeadTimeShortened, Answer::Ok, "00:07");
    Click(dialog, "NavigatorPost");
    EXPECT_EQ(TextOf(dialog, "TimeText") + ' ' + TextOf(dialog, "Interval"), "7 minutes");
    Click(dialog, "NavigatorPost");
  });
  Click(form, "PtmBtn");
  Click(form, "NavigatorPost");
  ASSERT_EQ(Tasks().size(), 1U);
  const Record task = Tasks()[0];
  EXPECT_EQ(task["T_TIMETODO"].AsString(), "1030");
  EXPECT_EQ(task["T_DURATODO"].AsString(), "0015");
  EXPECT_TRUE(task["T_REMINDFL"].AsBoolean());
  // The lead is stored as a fraction of a day, so it is multiplied back into minutes, and it lies
  // slightly above the 7 shown in the dialog.
  EXPECT_NEAR(task["T_REM_TIME"].AsFloat() * kMinutesPerDay, 7.0048, 0.001);
  EXPECT_EQ(task["T_RMPERIOD"], task["T_REM_TIME"]);
  // The moment of the reminder is the start less the stored lead, both in days. The tolerance of
  // 1e-6 days is just under a tenth of a second.
  EXPECT_NEAR(task["T_TDATEREM"].AsFloat(),
              DaySerial(admin.Today(), 10 * 60 + 30) - task["T_REM_TIME"].AsFloat(), 1e-6);
  EXPECT_EQ(Contact()["T_ID"], task["T_ID"]);
}

TEST_F(ContactsTest, AFollowUpObeysTheRightsOnTheOwnersSchedule) {
  AddContact(boris, "his");
  admin.SettingsOf(boris).Write(settings::kScheduleRights, "[1,2]");
  auto& form = Open<TContactsForm>(admin);
  Fill(form, "UserName", "bak\n");
  ExpectDialog("FreeBusyForm", [&](QDialog& dialog) {
    auto& grid = Find<SlotTable>(dialog, "WorkGrid");
    // The refusal comes at the double click and leaves the slot dialog open, so the handler closes
    // it itself. ContactsPTMForm is not expected at all.
    ExpectMessage(Msg::MayNotInsertEntry);
    DoubleClick(grid, grid.CellRect(3, 1).center());
    dialog.close();
  });
  Click(form, "PtmBtn");
  EXPECT_THAT(Tasks(), IsEmpty());
  // Post is enabled only while a record is being edited, so this shows that the refused follow-up
  // did not start an edit of the contact.
  EXPECT_FALSE(Find(form, "NavigatorPost").isEnabled());
}

TEST_F(ContactsTest, EachViewShowsWhatItsUsersAllow) {
  const RecordId clara = office.AddUser("CLARA", "CLARKE,CLARA");
  admin.SettingsOf(clara).Write(settings::kContactsRights, "[1,1]");
  admin.SettingsOf(boris).Write(settings::kContactsRights, "[11,1]");
  // Each user gets three contacts that differ in one respect: a plain one, one without a company
  // and with another medium, and a private one. The names in the views below tell which rule hid a
  // row.
  for (const auto& [owner, name] : {std::pair(1, "a"), {boris, "b"}, {clara, "c"}}) {
    AddContact(owner, name);
    AddContact(owner, QString(name) + " alone", {{"C_ID", kNoCompany}, {"NMED_ID", 2}});
    AddContact(owner, QString(name) + " private", {{"N_PRIVATE", true}});
  }
  auto& form = Open<TContactsForm>(admin);
  // Private contacts show only in the administrator's own view; with no user chosen even his own
  // are left out. CLARA's never appear, as her rights refuse him. A company filter drops the
  // "alone" contacts, which have no company.
  const struct {
    const char *user, *company;
    QStringList shown;
  } views[] = {{"adm", "", {"a", "a alone", "a private"}},
               {"adm", "ac", {"a", "a private"}},
               {"bak", "", {"b", "b alone"}},
               {"bak", "ac", {"b"}},
               {"", "ac", {"a", "b"}},
               {"", "", {"a", "a alone", "b", "b alone"}}};
  for (const auto& view : views) {
    for (const auto& [combo, text] :
         {std::pair("UserName", view.user), {"FilterCombo", view.company}}) {
      Fill(form, combo, text);
      Type("\n");
    }
    EXPECT_EQ(Notes(form), view.shown) << view.user << ' ' << view.company;
  }
  // The last view has no user chosen, and editing is refused in that state.
  ExpectMessage(Msg::NoUserChosen);
  Click(form, "NavigatorEdit");

  ExpectDialog("QueryFilterForm", [&](QDialog& dialog) {
    Fill(dialog, "MediumCombo", "e-m\n");
    Fill(dialog, "FromEdit", "soon");
    ExpectMessage(Msg::BadDate);
    Click(dialog, "OkBtn");
  });
  Choose(form, "FiltersItem");
  // An unreadable date sets none of the filters, so the view is the same as before the dialog.
  EXPECT_THAT(Notes(form), ElementsAre("a", "a alone", "b", "b alone"));
  ExpectDialog("QueryFilterForm", [](QDialog& dialog) {
    // Only the date is filled in this time, yet the view narrows to the e-mail contacts: the
    // medium chosen before the refusal was kept.
    Fill(dialog, "FromEdit", "10/3/2026");
    TakePicture(dialog, "contact-filters");
    Click(dialog, "OkBtn");
  });
  Choose(form, "FiltersItem");
  EXPECT_THAT(Notes(form), ElementsAre("a alone", "b alone"));
  EXPECT_TRUE(TextOf(form, "FilterPanel").endsWith(" 3"));

  ExpectMessage(Msg::RightNotGranted);
  Fill(form, "UserName", "cla\n");
  EXPECT_EQ(TextOf(form, "UserName"), "ADMINISTRATOR");
  // After the refusal the view falls back to the administrator alone, with the filters still in
  // force.
  EXPECT_THAT(Notes(form), ElementsAre("a alone"));
  // Picked with the mouse, from the list's own window: the refusal opens over the contacts.
  auto& users = Find<TKVDBLookupCombo>(form, "UserName");
  // Without the closing newline the list stays open, so that the line can be clicked.
  Fill(form, "UserName", "cla");
  ExpectMessage(Msg::RightNotGranted);
  Click(users.List(), users.List().CellRect(0, users.List().CurrentLine()).center());
  EXPECT_EQ(TextOf(form, "UserName"), "ADMINISTRATOR");

  Table(admin.Contacts()).DeleteAll("N_ID", {});
  ExpectDialog("UndeleteForm", [](QDialog& dialog) {
    // Nine contacts were deleted and five are offered. That matches the administrator's own three
    // plus the two of BORIS that are not private.
    EXPECT_EQ(Find<TKVDBGrid>(dialog, "UndeleteGrid").ShownTexts().size(), 5U);
    dialog.close();
  });
  Choose(form, "UndeleteRecords");
}

// A table of an older installation may lack fields to filter on: each filter that cannot be set is
// told, and the others still narrow the view.
TEST_F(ContactsTest, AFilterThatCannotBeSetIsToldAndTheOthersStillApply) {
  // The fields must go before the window opens the table.
  DropFields(admin.Contacts(), {"N_STATUS", "N_TYPE"});
  AddContact(1, "by phone", {{"NMED_ID", 1}});
  AddContact(1, "by mail", {{"NMED_ID", 2}});
  auto& form = Open<TContactsForm>(admin);
  ExpectDialog("QueryFilterForm", [&](QDialog& dialog) {
    Fill(dialog, "MediumCombo", "e-m\n");
    ChooseItem(dialog, "PendingGroup", 0);
    ChooseItem(dialog, "TypeGroup", 1);
    ExpectMessage(Msg::PendingFilterFailed);
    ExpectMessage(Msg::TypeFilterFailed);
    Click(dialog, "OkBtn");
  });
  Choose(form, "FiltersItem");
  EXPECT_THAT(Notes(form), ElementsAre("by mail"));
  // The count in the panel covers only the filter that could be set.
  EXPECT_TRUE(TextOf(form, "FilterPanel").endsWith(" 1"));
}

// The notification and the quick person entry take the contact as it is being typed, and while it
// is, the view stays as it was.
TEST_F(ContactsTest, AContactBeingTypedIsNotifiedAndGetsANewPerson) {
  auto& form = Open<TContactsForm>(admin);
  Click(form, "NavigatorInsert");
  for (const char* control : {"UserName", "FilterCombo"})
    EXPECT_FALSE(Find(form, control).isEnabled()) << control;
  for (const char* command : {"FiltersItem", "UndeleteRecords"})
    EXPECT_FALSE(Find<QAction>(form, command).isEnabled()) << command;
  // The company is chosen first, and the person entered next is then found under it while the
  // contact is still unsaved.
  Type("ac\t");
  ExpectDialog("SmallPeopleForm", [](QDialog&) { Type("brown\tanna\n"); });
  Choose(form, "NewPerson");
  Fill(form, "Person2LookupCombo", "bro\n");
  Fill(form, "NMED_ID", "tel\n");
  Fill(form, "NSUBJ_ID", "off\n");
  Fill(form, "N_NOTES", "Wants a price.");
  ExpectDialog("SendMailForm", [](QDialog& dialog) {
    EXPECT_EQ(TextOf(dialog, "SubjectEdit"), "\"ACME / BROWN ANNA\"");
    EXPECT_EQ(TextOf(dialog, "MailText"), "\"TELEPHONE / OFFER\"\n\"Wants a price.\"");
    dialog.close();
  });
  Click(form, "NotifyBtn");
  Click(form, "NavigatorPost");
  // IDs run on, so the person entered here comes right after smith.
  EXPECT_EQ(Contact()["N_P_ID_2"].AsInteger(), smith + 1);
  EXPECT_EQ(Contact()["M_ID"].AsInteger(), 0) << "no mail was sent";
  for (const char* control : {"UserName", "FilterCombo"})
    EXPECT_TRUE(Find(form, control).isEnabled()) << control;
  EXPECT_TRUE(Find<QAction>(form, "FiltersItem").isEnabled());
}

TEST_F(ContactsTest, AttachmentsFollowTheirOwnContact) {
  auto& form = Open<TContactsForm>(admin);
  Click(form, "NavigatorInsert");
  Fill(form, "N_NOTES", "three files");
  Attach(form, {"a", "b", "c"});
  // Opening the dialog again and changing nothing must not lose the files already attached to the
  // unsaved contact.
  Attach(form, {});
  Click(form, "NavigatorPost");
  EXPECT_EQ(Contact()["C_ID"].AsInteger(), kNoCompany);
  EXPECT_THAT(StoredAttachments(), ElementsAre("1a", "1b", "1c"));

  // This file is attached during an edit that is cancelled, so it must not turn up in the next
  // list.
  Attach(form, {"d"});
  Click(form, "NavigatorCancel");
  // The removal is followed by Insert without a Post in between. It must hold for the first
  // contact, and the new contact must start with an empty list.
  Attach(form, {}, 2);
  Click(form, "NavigatorInsert");
  Fill(form, "N_NOTES", "no files");
  Click(form, "NavigatorPost");
  EXPECT_THAT(StoredAttachments(), ElementsAre("1c"));

  Focus(Find(form, "ContactsGrid"));
  Press(Qt::Key_Down);
  EXPECT_TRUE(TextOf(form, "AttachBtn").endsWith(": 1"));
  ExpectMessage(Msg::ConfirmDeleteRecord);
  Click(form, "NavigatorDelete");
  EXPECT_THAT(StoredAttachments(), IsEmpty());
}

TEST_F(ContactsTest, TheDownKeyStartsTheVeryFirstContact) {
  TMainForm& main = Start();
  Choose(main, "ContactsItem");
  QWidget& form = *main.Window(Application::Contacts);
  Find(form, "ContactsGrid").setFocus();
  Press(Qt::Key_Down);
  EXPECT_TRUE(Find(form, "NavigatorPost").isEnabled());
}

TEST_F(ContactsTest, APersonNeedsHisCompanyAndLinksLeadBothWays) {
  AddRecord(admin, admin.Companies(), "C_ID", {{"C_NAME", "ZENITH"}});
  TMainForm& main = Start();
  QWidget& companies = *main.Window(Application::Companies);
  // Dropping the company's link on the button opens the contacts with a new record that already
  // has the company and its person.
  DragAndDrop(Find(companies, "CompanyLinkImage"), {}, Find(main, "ContactsButton"), {});
  QWidget& form = *main.Window(Application::Contacts);
  EXPECT_EQ(TextOf(form, "Person2LookupCombo"), "SMITH JOHN");
  ExpectDialog("SendMailForm", [](QDialog& dialog) {
    EXPECT_EQ(TextOf(dialog, "SubjectEdit"), "\"ACME / SMITH JOHN\"");
    Fill(dialog, "LookupComboTo", "bak\n");
    Click(dialog, "Send");
  });
  Click(form, "NotifyBtn");

  // The tab moves from the emptied company to the person, who cannot be picked without a company.
  ExpectMessage(Msg::NoCompanyChosen);
  Fill(form, "SearchCombo", "");
  Type("\t");
  Fill(form, "SearchCombo", "z\n");
  // SMITH belongs to ACME, so changing the company to ZENITH clears him.
  EXPECT_EQ(TextOf(form, "Person2LookupCombo"), "");
  Fill(form, "N_NOTES", "moved");
  Click(form, "NavigatorPost");
  EXPECT_EQ(Contact()["N_P_ID_2"].AsInteger(), 0);
  EXPECT_EQ(Contact()["M_ID"].AsInteger(), 1);
  Click(main, "CompaniesButton");
  // The button leads back to the company of the contact, not to the one the link was dragged from.
  EXPECT_EQ(TextOf(companies, "C_NAME"), "ZENITH");

  sample::FillOffice(admin, 120);
  Click(main, "ContactsButton");
  Focus(Find(form, "ContactsGrid"));
  Press(Qt::Key_Down);
  PlanFollowUp(form);
  Click(form, "NavigatorPost");
  TakePicture(main, "contacts");
}

// A date in the grid that cannot be read is refused once by each command that would leave it, and
// not at all once Cancel has given it up.
TEST_F(ContactsTest, AnUnreadableCellIsRefusedOnceAndNotAfterCancel) {
  TMainForm& main = Start();
  Click(main, "ContactsButton");
  QWidget& form = *main.Window(Application::Contacts);
  auto& grid = Find<TKVDBGrid>(form, "ContactsGrid");
  Click(form, "NavigatorInsert");
  SelectColumnOf(grid, "N_OLDDATE");
  Type("99/99/99");
  // An empty second entry means the button is in the contacts window; any other text means the
  // main window.
  const std::pair<const char*, const char*> commands[] = {
      {"NavigatorPost", ""}, {"PtmBtn", ""}, {"PTMButton", "main"}};
  for (const auto& [button, where] : commands) {
    SCOPED_TRACE(button);
    ExpectMessage(Msg::BadDate);
    Click(*where == '\0' ? form : main, button);
    EXPECT_EQ(main.ActiveWindow(), &form);
    EXPECT_EQ(TextOf(grid, "CellEdit"), "99/99/99");
  }
  Click(form, "NavigatorCancel");
  // Lets pending events run, so that a late reaction to the given-up cell would still come before
  // the check.
  Settle();
  EXPECT_TRUE(RowsOf(admin.Contacts()).empty());
}

// Edit Grid Layout settles the cell first, as the other commands do: an unreadable one is refused
// before the dialog opens, and once it is mended the change made in the dialog holds.
TEST_F(ContactsTest, EditGridLayoutSettlesTheCellFirst) {
  TMainForm& main = Start();
  Click(main, "ContactsButton");
  QWidget& form = *main.Window(Application::Contacts);
  auto& grid = Find<TKVDBGrid>(form, "ContactsGrid");
  Click(form, "NavigatorInsert");
  SelectColumnOf(grid, "N_OLDDATE");
  Type("99/99/99");
  ExpectMessage(Msg::BadDate);
  Choose(form, "EditGridLayout");
  EXPECT_EQ(TextOf(grid, "CellEdit"), "99/99/99");

  SelectColumnOf(grid, "N_OLDDATE");
  // Escape gives up the text in the cell while the insert goes on, so the dialog can open now.
  Press(Qt::Key_Escape);
  ExpectDialog("GridSetupForm", [](QDialog& dialog) {
    Fill(dialog, "FixedColsEdit", "2");
    Click(dialog, "ExitBtn");
  });
  Choose(form, "EditGridLayout");
  // The grid counts one fixed column more than the number typed in the dialog.
  EXPECT_EQ(grid.FixedCols(), 3);
}

// Raising a window gives the keyboard back to the control that had it, which is no entering: with
// Insert and Cancel, after a switch to Companies and back, and for a record dropped on its button.
class RaisedWindowTest : public ContactsTest {
 protected:
  void RaiseContactsAndDeliveries() {
    const std::pair<const char*, Application> windows[] = {
        {"ContactsButton", Application::Contacts}, {"CourrierButton", Application::Courrier}};
    TMainForm& main = Start();
    QWidget& companies = *main.Window(Application::Companies);
    for (const auto& [button, application] : windows) {
      SCOPED_TRACE(button);
      Click(main, button);
      QWidget& form = *main.Window(application);
      Click(form, "NavigatorInsert");
      Click(form, "NavigatorCancel");
      // Two turns, because coming back a second time must be as quiet as the first.
      for (int turn = 0; turn < 2; ++turn) {
        Click(main, "CompaniesButton");
        Click(main, button);
      }
      EXPECT_EQ(main.ActiveWindow(), &form);
      Click(main, "CompaniesButton");
      DragAndDrop(Find(companies, "CompanyLinkImage"), {}, Find(main, button), {});
      EXPECT_EQ(main.ActiveWindow(), &form);
      EXPECT_EQ(TextOf(form, "Person2LookupCombo"), "SMITH JOHN");
      // The drop has started a new record, which must be ended before the next window has its
      // turn.
      Click(form, "NavigatorCancel");
    }
  }

  // A restore from the menu bar, a click on the title and a maximise from it, in both languages,
  // with the keyboard in the company or in the grid: it stays there, and nothing is asked.
  void ResizeContactsAndDeliveries() {
    const std::tuple<const char*, Application, const char*, const char*> windows[] = {
        {"ContactsButton", Application::Contacts, "SearchCombo", "ContactsGrid"},
        {"CourrierButton", Application::Courrier, "CompanyLookupCombo", "CourrierGrid"}};
    for (const int language : {0, 1}) {
      // Set before Start, so that the window comes up in that language. The window is closed at
      // the end of each round for the same reason.
      office.ChangeUser("ADMIN", {{"S_LANG", language}});
      TMainForm& main = Start();
      for (const auto& [button, application, company, grid] : windows) {
        Click(main, button);
        QWidget& form = *main.Window(application);
        // The cast is unchecked and relies on the form being the direct child of its MDI frame.
        auto& frame = *static_cast<QMdiSubWindow*>(form.parentWidget());
        for (const char* control : {company, grid}) {
          SCOPED_TRACE(testing::Message() << language << ' ' << button << ' ' << control);
          Click(form, control);
          ClickTitleBar(frame, QStyle::SC_TitleBarNormalButton);
          EXPECT_FALSE(frame.isMaximized());
          TakePicture(main, QString("%1-restored-%2").arg(form.objectName()).arg(language));
          ClickTitleBar(frame, QStyle::SC_TitleBarLabel);
          // Maximising again leaves the frame as it was found, so the next control can begin with
          // a restore too.
          ClickTitleBar(frame, QStyle::SC_TitleBarMaxButton);
          EXPECT_TRUE(frame.isMaximized());
          EXPECT_EQ(QApplication::focusWidget(), &Find(form, control));
        }
      }
      main.close();
    }
  }
};

TEST_F(RaisedWindowTest, EmptyContactsAndDeliveriesRefuseNothing) {
  RaiseContactsAndDeliveries();
  ResizeContactsAndDeliveries();
}

TEST_F(RaisedWindowTest, FilledContactsAndDeliveriesRefuseNothing) {
  AddContact(1, "called");
  // With a row in both tables the grids have a cell to hold the keyboard, which the empty case
  // lacks.
  AddRecord(admin, admin.Deliveries(), "R_ID", {{"C_ID", acme}, {"R_P_ID_1", 1}});
  RaiseContactsAndDeliveries();
  ResizeContactsAndDeliveries();
}

}  // namespace
}  // namespace vantorel::test

namespace vantorel::test {
namespace {

// Where the administrator sees a label, he corrects it: in the window, in the windows that label
// the same field, and as the column title of the reports. Picking a person needs no company first.
TEST_F(ContactsTest, AnAdministratorCorrectsTheLabelsOfContactsAndDeliveries) {
  SpeakEnglish();
  AddContact(1, "no company", {{"C_ID", kNoCompany}});
  // A field with a report title may appear only once here: after its round the title reads "Our
  // title", and a second entry would no longer find the expected text.
  const struct {
    Application window;
    const char *form, *label, *control, *field;
    QString report_title;  // empty where the reports have no column for the field
  } picks[] = {
      {Application::Contacts, "ContactsForm", "MediumLabel", "NMED_ID", "NMED_ID", "Medium"},
      {Application::Contacts, "ContactsForm", "NotesLabel", "N_NOTES", "N_NOTES", "Notes"},
      {Application::Contacts, "ContactsForm", "PersonLabel", "Person2LookupCombo", "P_ID", ""},
      {Application::Contacts, "ContactsForm", "CompanyNameLabel", "SearchCombo", "C_ID", "Company"},
      {Application::Courrier, "CourrierForm", "PersonLabel", "Person2LookupCombo", "P_ID", ""},
      {Application::Courrier, "CourrierForm", "TaskLabel", "WorkLookupCombo", "RTASK_ID", "Task"},
      {Application::Courrier, "CourrierForm", "DurationLabel", "DurationTimeEdit", "R_TIMEDONE",
       "Duration"},
  };
  TMainForm& main = Start();
  for (const auto& pick : picks) {
    QWidget& window = *main.Launch(pick.window);
    const QString corrected = QString("Our ") + pick.label;
    ExpectDialog("LangUpdateForm", [&](QDialog& dialog) {
      EXPECT_EQ(Find(dialog, "MainTitleEdit").isVisible(), !pick.report_title.isEmpty());
      EXPECT_EQ(TextOf(dialog, "MainTitleEdit"), pick.report_title);
      Fill(dialog, "FormLabelEdit", corrected);
      if (!pick.report_title.isEmpty()) Fill(dialog, "MainTitleEdit", "Our title");
      Click(dialog, "OkBtn");
    });
    // Both clicks hold Shift and Control, and one dialog is expected for the two together.
    Click(Find(window, pick.control), {}, Qt::ShiftModifier | Qt::ControlModifier);
    Click(Find(window, pick.label), {}, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(TextOf(window, pick.label), corrected);
    // The key parts are language, form, label and kind of text, in that order.
    const Record row = Table(admin.Common("LANGS.DBF"))
                           .Lookup("ALL", {admin.CurrentLanguageCode(), pick.form, pick.label,
                                           static_cast<int>(TextKind::Caption)});
    EXPECT_EQ(row["LA_TEXT"].AsString(), corrected) << pick.form << ' ' << pick.label;
    if (!pick.report_title.isEmpty()) {
      EXPECT_EQ(MainReportTitle(admin, pick.form, pick.field)->text, "Our title") << pick.field;
    }
  }
  // The label was corrected in the contacts window under another name, CompanyNameLabel.
  EXPECT_EQ(TextOf(Open<TCourrierForm>(admin), "LabelCompanyName"), "Our CompanyNameLabel")
      << "the company's label is the same in every window";
}

}  // namespace
}  // namespace vantorel::test

namespace vantorel::test {
namespace {

// Each window writes the person and the company of its record for the letter; the deliveries have
// no title for it.
TEST_F(ContactsTest, TheMergeFileTakesThePartyOfEachWindow) {
  const FakeDesktop desktop;
  const auto change = [](const TableRef& file, const char* tag, RecordId id, const Values& values) {
    Table table(file, tag);
    // ASSERT_TRUE leaves only this lambda, so the test itself runs on after a failure.
    ASSERT_TRUE(table.FindKey({id}));
    table.Update([&] {
      for (const auto& [field, value] : values) table[field].Set(value);
    });
  };
  // The values differ from field to field, so a swapped column would show, and the comma in the
  // address checks the quoting. Company and person get different countries: the company country
  // comes out as AUSTRALIA from People and as GREECE from the other two windows.
  change(admin.Companies(), "C_ID", acme,
         {{"C_ADDRESS", "1 MILL LANE, LEEDS"},
          {"C_ZIP", "LS1"},
          {"C_CITY", "LEEDS"},
          {"COUNTRY_ID", 19},
          {"C_TEL1", "0113"},
          {"C_FAX1", "0114"}});
  change(admin.People(), "P_ID", smith,
         {{"P_TITLE", "MR"}, {"P_PRV_FAX1", "0115"}, {"COUNTRY_ID", 3}});
  AddContact(1, "letter", {{"N_P_ID_2", smith}});
  AddRecord(admin, admin.Deliveries(), "R_ID",
            {{"C_ID", acme}, {"R_P_ID_2", smith}, {"R_DATEFROM", admin.Today()}});
  const QString names =
      "PERSON_NAME,PERSON_SURNAME,PERSONAL_OFFICE_FAX,COMPANY_NAME,COMPANY_ADDRESS,COMPANY_ZIP,"
      "COMPANY_CITY,COMPANY_COUNTRY,COMPANY_TEL_1,COMPANY_FAX\r\n";
  const QString party = "JOHN,SMITH,0115,ACME,\"1 MILL LANE, LEEDS\",LS1,LEEDS,";
  const struct {
    Application window;
    QString file;
  } letters[] = {
      {Application::People, "PERSON_TITLE," + names + "MR," + party + "AUSTRALIA,0113,0114\r\n"},
      {Application::Contacts, "PERSON_TITLE," + names + "MR," + party + "GREECE,0113,0114\r\n"},
      {Application::Courrier, names + party + "GREECE,0113,0114\r\n"},
  };
  TMainForm& main = Start();
  const Path doc = admin.User.PrivateDir / "DOC";
  for (const auto& letter : letters) {
    QWidget& window = *main.Launch(letter.window);
    // People has to be moved to SMITH first, while the other two windows have a single record to
    // stand on.
    if (letter.window == Application::People) Fill(window, "SearchPeopleCombo", "smi\n");
    Choose(window, "DefaultDoc");
    // The windows share one file name, so each result has to be read before the next window writes
    // its own.
    EXPECT_EQ(FromStored(ReadWholeFile(doc / "WORDPRO.TXT")), letter.file);
  }
  EXPECT_EQ(desktop.Opened(3).size(), 3U);
}

}  // namespace
}  // namespace vantorel::test
