/*
 * Drives the deliveries window as a user would, with clicks, typing and menu choices, then checks
 * the grid, the stored records and the mail that results. The fixture adds a courier, a company
 * and one of its people before a test body runs, and the jobs get days in March 2026, so that
 * orders, filters and totals can be worked out by hand. Messages and modal dialogs hold up the
 * code that opens them, so they are expected before the action that brings them up. The expected
 * values rest on today being 10 March 2026 and on ids counting from 1 in the order records are
 * added.
 */
#include "app/main_window_fixture.h"
#include "comms/mail/read_mail_form.h"
#include "contacts/deliveries/courrier_form.h"
#include "contacts/deliveries/delivery_rules.h"
#include "sample/sample_data.h"

namespace vantorel::test {
namespace {

TKVDBGrid& Jobs(QWidget& form) { return Find<TKVDBGrid>(form, "CourrierGrid"); }

// Joins the last column of the shown rows, the job's id, into one text, so that "4321" tells both
// which jobs are in view and in what order. This stays readable while ids have one digit.
QString Ids(QWidget& form) {
  QString ids;
  for (const QStringList& row : Jobs(form).ShownTexts()) ids += row.last();
  return ids;
}

QDate March(int day) { return {2026, 3, day}; }

class DeliveriesTest : public MainWindowTest {
 protected:
  void AddJob(int from, int to, Values values = {}) {
    // The defaults go in front of the caller's values, so that a field named in both ends up with
    // the caller's. An empty R_DATEFROM passed in thus gives a job without a start date.
    values.insert(
        values.begin(),
        {{"R_DATEFROM", March(from)}, {"R_DATE_TO", March(to)}, {"C_ID", acme}, {"R_P_ID_1", 1}});
    AddRecord(admin, admin.Deliveries(), "R_ID", values);
  }
  Record Job(RecordId id) { return Table(admin.Deliveries()).Lookup("R_ID", {id}); }
  // Lines count from 0 in the order the grid shows, not by id. Ctrl makes a click add its row to
  // those already selected.
  void Pick(QWidget& form, std::initializer_list<int> lines) {
    for (const int line : lines)
      Click(Jobs(form), Jobs(form).CellRect(2, line).center(), Qt::ControlModifier);
  }

  const RecordId tom = AddRecord(admin, admin.Users(), "S_USER_ID",
                                 {{"S_USERNAME", "RIVERA,TOM"}, {"S_C_OCCUP", "2"}});
  // Members are initialized in the order they are declared, and smith uses the id of acme, so acme
  // has to stay above it.
  const RecordId acme =
      AddRecord(admin, admin.Companies(), "C_ID", {{"C_NAME", "ACME"}, {"C_ZIP", "10563"}});
  const RecordId smith =
      AddRecord(admin, admin.People(), "P_ID", {{"P_L_NAME", "SMITH"}, {"C_ID", acme}});
};

TEST_F(DeliveriesTest, AJobGoesFromTemplateToCompletedAndItsAssignerHearsOfIt) {
  office.AddUser("BORIS", "BAKER,BORIS");
  TMainForm& main = Start();
  Click(main, "CourrierButton");
  QWidget& form = *main.Window(Application::Courrier);
  ChooseItem(form, "Tabs", 1);
  Click(form, "NavigatorInsert");
  // The first letters are enough for the lookups: "ac" finds ACME, "sm" SMITH, "pick" PICK-UP and
  // "bak" BAKER,BORIS, who becomes the assigner. Each tab moves on to the next field, so the text
  // depends on the tab order of the form.
  Type("ac\tsm\tpick\tbak\tTwo boxes\t11/3/2026");
  Click(form, "RegisteredCheck");
  // The date typed above is what the template is refused for. The window stays on the Templates
  // tab, and the post goes through once R_DATEFROM is empty.
  ExpectMessage(Msg::TemplateHasDates);
  ChooseItem(form, "Tabs", 0);
  EXPECT_EQ(Find<QTabBar>(form, "Tabs").currentIndex(), 1);
  Fill(form, "R_DATEFROM", "");
  Click(form, "NavigatorPost");

  // The template took id 1, so the job this double-click makes from it is 2.
  DoubleClick(Jobs(form), Jobs(form).CellRect(2, 0).center());
  EXPECT_EQ(TextOf(form, "Person2LookupCombo"), "SMITH");
  ExpectMessage(Msg::DeliveryNeedsDate);
  // The date typed next goes in without a click, so the refusal has to leave the focus in
  // R_DATEFROM.
  Click(form, "NavigatorPost");
  Type("11/3/2026");
  ChooseItem(form, "Priority", Exact);
  // An exact day makes the end follow the start. Asap needs a span, and 11 March to 11 March is
  // none, so that choice is refused and the box goes blank.
  EXPECT_EQ(TextOf(form, "R_DATE_TO"), "11/03/2026");
  ExpectMessage(Msg::PriorityNeedsDateSpan);
  ChooseItem(form, "Priority", Asap);
  EXPECT_EQ(TextOf(form, "Priority"), "");
  Click(form, "NavigatorPost");
  EXPECT_EQ(Job(2)["R_PRIORITY"].AsString(), "3");
  // No postcode was typed: it comes from the company's C_ZIP.
  EXPECT_EQ(Job(2)["R_ZIP"].AsString(), "10563");

  ExpectDialog("MarkCompletedForm", [](QDialog& dialog) {
    TakePicture(dialog, "mark-completed");
    Click(dialog, "UpdateBtn");
  });
  Choose(form, "MarkAsCompleted");
  EXPECT_EQ(Ids(form), "");
  ChooseItem(form, "Tabs", 2);
  EXPECT_EQ(Ids(form), "2");
  // The dialog was confirmed without a day being typed, so the job gets today's.
  EXPECT_EQ(Job(2)["R_DONETDAY"].AsDate(), March(10));

  ExpectDialog("ReadMailForm", [](QDialog& reader) {
    EXPECT_EQ(TextOf(reader, "M_SUBJECT"), "\"ACME / SMITH\"");
    EXPECT_EQ(TextOf(reader, "MailText"), "\"PICK-UP\"\n\"Two boxes\"");
    reader.close();
  });
  TReadMailForm(nullptr, office.LogIn("BORIS")).ShowModal();
}

TEST_F(DeliveriesTest, JobsAreSortedNarrowedAndTotalled) {
  // The values make the orders differ: by R_DATEFROM the jobs run 4, 3, 2, 1 (none, 9, 10, 12) and
  // by postcode 4, 2, 1, 3.
  AddJob(12, 12, {{"R_ZIP", "3"}, {"R_TIMEDONE", "1030"}, {"R_DONETDAY", March(10)}});
  AddJob(10, 10, {{"R_ZIP", "2"}, {"R_TIMEDONE", "0945"}, {"R_COU_ID", tom}});
  AddJob(9, 11, {{"R_ZIP", "4"}, {"R_TIMEDONE", "0800"}, {"R_COU_ID", tom}});
  AddJob(10, 10, {{"R_ZIP", "1"}, {"R_DATEFROM", {}}});
  auto& form = Open<TCourrierForm>(admin);
  EXPECT_EQ(Ids(form), "4321");
  Choose(form, "CalculateTotalTime");
  // 10:30, 9:45 and 8:00 add up to 28:15. The hours run on past 24, and the job without a time
  // adds nothing.
  EXPECT_EQ(TextOf(form, "TotalTime"), "28:15");
  Choose(form, "ZipCode");
  EXPECT_EQ(Ids(form), "4213");
  EXPECT_FALSE(Find(form, "TotalTime").isVisible());

  // With today the tenth, 1 keeps the job that starts on it and 2 those whose span takes it in,
  // such as 9 to 11. 3 leaves job 1, whose R_DONETDAY is the tenth. Lifting the filter with 0
  // shows the jobs by R_DONETDAY, blanks first: 2, 3 and 4, then 1.
  for (const auto& [filter, ids] : {std::pair(1, "2"), {2, "23"}, {3, "1"}, {0, "2341"}}) {
    ChooseItem(form, "RadioGroupFilter", filter);
    EXPECT_EQ(Ids(form), ids) << filter;
  }
  // Narrowing to a courier shows his jobs by start date again: job 3 from the ninth, then job 2
  // from the tenth.
  Fill(form, "CourierFilter", "riv\n");
  EXPECT_EQ(Ids(form), "32");
  Choose(form, "ZipCode");
  EXPECT_EQ(Ids(form), "23") << "his jobs only, by postcode";
  Choose(form, "DateFrom");
  // A day that cannot be read costs the date filter alone. Job 3 stays in view although it does
  // not start on the tenth, and the courier filter still holds.
  Fill(form, "ScheduleDate", "never");
  ExpectMessage(Msg::DateFilterFailed);
  ChooseItem(form, "RadioGroupFilter", 1);
  EXPECT_EQ(Ids(form), "32");
}

// The window needs every field of its table, but the schedule filter does not rely on that: one of
// its filters that the table cannot take is told, and the other still narrows the jobs.
TEST_F(DeliveriesTest, AScheduleFilterThatCannotBeSetIsToldAndTheOtherStillApplies) {
  DropFields(admin.Deliveries(), {"R_DATE_TO"});
  // AddJob would write R_DATE_TO, which the table no longer has, so the rows are added directly.
  for (const int day : {10, 11, 10})
    AddRecord(admin, admin.Deliveries(), "R_ID", {{"R_DATEFROM", March(day)}, {"C_ID", acme}});
  Table jobs(admin.Deliveries());
  std::vector<Msg> told;
  // A failure goes to the callback and Apply carries on, so one call yields both the message and
  // the narrowed rows: the tenth keeps ids 1 and 3 and drops 2.
  DeliveryView{.filter = DeliveryView::ExactDay, .day = "10/3/2026"}.Apply(
      admin, jobs, [&](Msg failure) { told.push_back(failure); });
  EXPECT_THAT(told, testing::ElementsAre(Msg::DateFilterFailed));
  QStringList shown;
  jobs.ForEachRow([&] { shown << jobs["R_ID"].AsString(); });
  EXPECT_EQ(shown, QStringList({"1", "3"}));
}

// A template gives each job made from it its own id; while one is being entered, what works on the
// jobs in view rests.
TEST_F(DeliveriesTest, ATemplateMakesNumberedJobsThatShowTheirHours) {
  // R_KEEP is what makes a record a template. This one takes id 1 and the job below takes 2, which
  // leaves 3 and 4 for the copies.
  AddRecord(admin, admin.Deliveries(), "R_ID",
            {{"R_KEEP", true},
             {"C_ID", acme},
             {"R_NOTES", "weekly"},
             {"R_TIMEFROM", "0930"},
             {"R_TIME_TO", "1100"}});
  AddJob(10, 11, {{"R_TIMEFROM", "0800"}});
  auto& form = Open<TCourrierForm>(admin);
  for (int copy = 0; copy < 2; ++copy) {
    ChooseItem(form, "Tabs", 1);
    // The double-click leaves the copy in edit on the jobs tab, the state in which the commands
    // and filters below have to be off.
    DoubleClick(Jobs(form), Jobs(form).CellRect(2, 0).center());
    EXPECT_EQ(Find<QTabBar>(form, "Tabs").currentIndex(), 0);
    EXPECT_FALSE(Find<QMenu>(form, "Sort").menuAction()->isEnabled());
    for (const char* command :
         {"AssignDates", "PrintPreview", "MarkAsCompleted", "UndeleteRecords"})
      EXPECT_FALSE(Find<QAction>(form, command).isEnabled()) << command;
    for (const char* control : {"CourierFilter", "RadioGroupFilter"})
      EXPECT_FALSE(Find(form, control).isEnabled()) << control;
    Fill(form, "R_DATEFROM", "20/3/2026");
    Click(form, "NavigatorPost");
  }
  for (const RecordId copy : {3, 4}) {
    EXPECT_EQ(Job(copy)["R_NOTES"].AsString(), "weekly") << copy;
    // Were R_KEEP copied along with the notes, the new record would be one more template instead
    // of a job.
    EXPECT_FALSE(Job(copy)["R_KEEP"].AsBoolean()) << copy;
  }
  EXPECT_TRUE(Find(form, "CourierFilter").isEnabled());
  QStringList hours;
  for (const QStringList& row : Jobs(form).ShownTexts()) hours << row[4] + ' ' + row.last();
  // Job 2 starts on the tenth and the copies on the twentieth. A From time without a To time is
  // shown alone, with no dash.
  EXPECT_THAT(hours, testing::ElementsAre("08:00 2", "09:30-11:00 3", "09:30-11:00 4"));
}

// A job that has its day keeps it; its assigner is told even when its company has gone.
TEST_F(DeliveriesTest, CompletingKeepsAGivenDayAndTellsTheAssigner) {
  // No company has the id acme + 1000, which takes the place of the default C_ID.
  AddJob(
      12, 12,
      {{"R_DONETDAY", March(8)}, {"R_REGISTER", true}, {"C_ID", acme + 1000}, {"R_P_ID_1", tom}});
  AddJob(12, 12);
  auto& form = Open<TCourrierForm>(admin);
  Pick(form, {0, 1});
  ExpectDialog("MarkCompletedForm", [](QDialog& dialog) { Click(dialog, "UpdateBtn"); });
  Choose(form, "MarkAsCompleted");
  EXPECT_EQ(Ids(form), "");
  EXPECT_TRUE(Job(1)["R_DONE"].AsBoolean());
  EXPECT_EQ(Job(1)["R_DONETDAY"].AsDate(), March(8));
  EXPECT_EQ(Job(2)["R_DONETDAY"].AsDate(), March(10));
  const std::vector<Record> mail = RowsOf(admin.Common("MAIL.DBF"));
  ASSERT_EQ(mail.size(), 1U) << "only the registered job is told";
  // The subject is made from the company's name, which cannot be found, so nothing stands between
  // the quotes.
  EXPECT_EQ(mail[0]["M_SUBJECT"].AsString(), "\"\"");
  EXPECT_EQ(mail[0]["M_TO"].AsInteger(), tom);
  EXPECT_EQ(mail[0]["M_APP"].AsInteger(), 3);
  EXPECT_EQ(mail[0]["M_USERS_TO"].AsString(), "1,|");
}

TEST_F(DeliveriesTest, AssigningTellsHowFarItGot) {
  SpeakEnglish();  // it compares the wording of failures
  for (const int day : {10, 11, 12}) AddJob(day, day);
  admin.User.DefaultCourierId = tom;
  auto& form = Open<TCourrierForm>(admin);
  Table held(office.LogIn("ADMIN").Deliveries(), "R_ID");
  held.Last();
  held.Edit();
  Pick(form, {0, 2});
  ExpectDialog("AssignDatesForm", [&](QDialog& dialog) {
    Type("13/3/2026\t");
    EXPECT_EQ(TextOf(dialog, "DayEdit"), "13/03/2026");
    TakePicture(dialog, "assign-dates");
    // The spaces make the count a word of its own, so that a 1 inside a longer number does not
    // pass.
    ExpectMessage(Msg::JobsPartlyDone, Answer::Ok, " 1 ");
    Click(dialog, "UpdateBtn");
  });
  Choose(form, "AssignDates");
  EXPECT_EQ(Job(1)["R_DONETDAY"].AsDate(), March(13));
  // No courier was chosen in the dialog: this is the user's default, set before the window opened.
  EXPECT_EQ(Job(1)["R_COU_ID"].AsInteger(), tom);
  EXPECT_TRUE(Job(2)["R_DONETDAY"].IsNull());

  Pick(form, {0});
  ExpectDialog("AssignDatesForm", [](QDialog& dialog) {
    // The two boxes clear the day and courier that the first round gave job 1.
    Click(dialog, "BlankDates");
    Click(dialog, "BlankCouriers");
    Click(dialog, "UpdateBtn");
  });
  Choose(form, "AssignDates");
  EXPECT_TRUE(Job(1)["R_DONETDAY"].IsNull());
  EXPECT_EQ(Job(1)["R_COU_ID"].AsInteger(), 0);
}

TEST_F(DeliveriesTest, TheGridEditsThroughItsCombosAndAMissingCompanyLendsNoPostcode) {
  AddJob(10, 11, {{"C_ID", acme - 1000}});
  auto& form = Open<TCourrierForm>(admin);
  Focus(Jobs(form));
  // Column 16 holds the courier. "riv" is enough for its combo to find RIVERA,TOM, and the tab
  // confirms the choice.
  Jobs(form).SelectColumn(16);
  Type("riv\t");
  Click(form, "NavigatorPost");
  EXPECT_EQ(Job(1)["R_COU_ID"].AsInteger(), tom);
  EXPECT_TRUE(Job(1)["R_ZIP"].IsNull());
}

TEST_F(DeliveriesTest, TheCouriersListIsPrintedFromTheRowsInView) {
  sample::FillOffice(admin, 60);
  // The right to the reports window is taken away before the main window starts, so the preview
  // has to open without it.
  admin.Settings().WriteBool(settings::AccessTo(Application::Reports), false);
  TMainForm& main = Start();
  QWidget& form = *main.Launch(Application::Courrier);
  Settle();
  TakePicture(main, "deliveries");
  // Lower-case λαμ finds ΛΑΜΠΡΟΥ,ΣΤΑΥΡΟΣ, the name that then ends the report's header.
  Fill(form, "CourierFilter", "λαμ\n");
  const std::vector<QStringList> jobs = Jobs(form).ShownTexts();
  Choose(form, "PrintPreview");
  QWidget& report = *main.Window(Application::Reports);
  TakePicture(main, "delivery-list");
  EXPECT_THAT(TextOf(report, "Header").toStdString(),
              testing::EndsWith("10/03/2026   -   ΛΑΜΠΡΟΥ,ΣΤΑΥΡΟΣ"));
  EXPECT_EQ(Find<TKVDBGrid>(report, "QueryList").Columns().size(), 7U);
  EXPECT_EQ(Find<TKVDBGrid>(report, "QueryList").ShownTexts().at(0).last(), jobs.at(0).last());

  // Going back to the deliveries closes the report, while the list behind it keeps its filter and
  // order.
  Click(main, "CourrierButton");
  EXPECT_EQ(main.Window(Application::Reports), nullptr) << "he may make no reports";
  EXPECT_EQ(Jobs(form).ShownTexts(), jobs);
}

// A number in the grid that cannot be read is refused once when the Templates tab is clicked, which
// keeps the tab, and not at all once Cancel has given it up.
TEST_F(DeliveriesTest, AnUnreadableCellIsRefusedOnceAndNotAfterCancel) {
  TMainForm& main = Start();
  Click(main, "CourrierButton");
  QWidget& form = *main.Window(Application::Courrier);
  Click(form, "NavigatorInsert");
  SelectColumnOf(Jobs(form), "R_AA");
  Type("b-1");
  ExpectMessage(Msg::BadNumber);
  ChooseItem(form, "Tabs", 1);
  EXPECT_EQ(Find<QTabBar>(form, "Tabs").currentIndex(), 0);
  EXPECT_EQ(TextOf(Jobs(form), "CellEdit"), "b-1");
  Click(form, "NavigatorCancel");
  Settle();
  // The insert was cancelled, so no half-filled record may be left in the table.
  EXPECT_TRUE(RowsOf(admin.Deliveries()).empty());
}

// A job's From time holds text that is no time, and the Deliveries window is in front.
QWidget& TypeUnreadableTime(TMainForm& main) {
  Click(main, "CourrierButton");
  QWidget& form = *main.Window(Application::Courrier);
  Click(form, "R_TIMEFROM");
  // The focus is still in the field on return, so the refusal is yet to come, and the caller has
  // to expect it before moving away.
  Type("99999999999A");
  return form;
}

// However many fields hold text that cannot be read, one refusal is shown at a time; the field
// keeps the focus and the record its edit, so that the user can mend it.
TEST_F(DeliveriesTest, UnreadableFieldsAreRefusedOneAtATime) {
  AddJob(10, 12);
  QWidget& form = TypeUnreadableTime(Start());
  // A quick hand is in the date before the refusal of the time opens.
  QWidget& date = Find(form, "R_DATEFROM");
  SendMouse(date, QEvent::MouseButtonPress, {5, 5});
  SendMouse(date, QEvent::MouseButtonRelease, {5, 5});
  ExpectMessage(Msg::BadTime);
  // The key lands in the date, so that field now holds unreadable text too, although the refusal
  // puts the focus back in the time.
  Type("Ω");
  EXPECT_TRUE(Find(form, "R_TIMEFROM").hasFocus());

  ExpectMessage(Msg::BadDate);
  // Two fields are unreadable here, yet one post refuses one of them: first the date and, once
  // that is mended, the time.
  Click(form, "NavigatorPost");
  EXPECT_TRUE(date.hasFocus());
  Fill(form, "R_DATEFROM", "11/3/2026");
  ExpectMessage(Msg::BadTime);
  Click(form, "NavigatorPost");
  EXPECT_TRUE(Find(form, "R_TIMEFROM").hasFocus());
  Fill(form, "R_TIMEFROM", "10:30");
  Click(form, "NavigatorPost");
  EXPECT_EQ(Job(1)["R_DATEFROM"].AsDate(), March(11));
  EXPECT_EQ(Job(1)["R_TIMEFROM"].AsString(), "1030");
}

// Calling another window is leaving the field, which refuses once and keeps the focus; Esc gives up
// the text, and the window comes.
TEST_F(DeliveriesTest, AnUnreadableFieldKeepsTheFocusWhenAnotherWindowIsCalled) {
  AddJob(10, 12);
  TMainForm& main = Start();
  QWidget& form = TypeUnreadableTime(main);
  ExpectMessage(Msg::BadTime);
  Click(main, "PeopleButton");
  EXPECT_TRUE(Find(form, "R_TIMEFROM").hasFocus());
  // Esc drops the typed text, so the second click leaves a readable field and meets no refusal.
  Press(Qt::Key_Escape);
  Click(main, "PeopleButton");
  EXPECT_TRUE(main.Window(Application::People)->isAncestorOf(QApplication::focusWidget()));
}

}  // namespace
}  // namespace vantorel::test
