/*
 * Tests the task grid, the task dialog and the group editor through the schedule window, checking
 * both the texts shown and the rows stored. Most tests prepare rows first, open the window, act
 * with mouse and keys and then read the table afresh by id. Opening the window again replaces
 * `form`, so grids and panels have to be looked up anew after it.
 */
#include "controls/panel_clock.h"
#include "controls/radio_group.h"
#include "sample/sample_data.h"
#include "schedule/ptm_fixture.h"

namespace vantorel::test {
namespace {

class TasksTest : public PtmTest {
 protected:
  RecordId AddGroup(AppContext& user, const QString& name) {
    return AddRecord(user, TaskGroupTable(user), "PG_ID",
                     {{"S_USER_ID", user.User.CurrentUserId}, {"PG_NAME", name}});
  }
};

TEST(DurationText, ShowsTheLargestUnitThatFits) {
  using enum DurationText::Unit;
  // Values are in days. 0.04 is 57.6 minutes and shows as 58, whereas 0.05 is 1.2 hours and shows
  // as 1 hour. 29.6 rounds to 30 days and so becomes a month.
  const std::pair<double, DurationText> cases[] = {
      {0, {}},          {0.04, {58, Minutes}}, {0.05, {1, Hours}}, {0.5, {12, Hours}},
      {29, {29, Days}}, {29.6, {1, Months}},   {90, {3, Months}},  {360, {1, Years}},
      {800, {2, Years}}};
  for (const auto& [days, text] : cases) EXPECT_EQ(DurationText::Of(days), text) << days;
}

TEST_F(TasksTest, ATaskIsEnteredInItsDialogAndItsReminderFollowsIt) {
  // Also begins with SA, but belongs to MARIA, so the combo must pass over it when SA is typed
  // below.
  AddGroup(maria, "SAILING");
  const RecordId sales = AddGroup(admin, "SALES");
  OpenSchedule();
  ExpectDialog("PTMTaskForm", [&](QDialog& dialog) {
    ExpectMessage(Msg::TaskNeedsDescription);
    Click(dialog, "NavigatorPost");
    Fill(dialog, "DESCRIPTIO", "Send the offer");
    Fill(dialog, "T_DATETODO", "11/03/2026");
    // Two days ahead: the deadline on the 11th gives a start on the 9th.
    Fill(dialog, "TimeDText", "2");
    Click(dialog, "REMINDFLG");
    ChooseItem(dialog, "PInterval", DurationText::Hours);
    // Typed into the field that has the focus after the unit is chosen; 12 hours are stored as 0.5
    // days.
    Type("12");
    Fill(dialog, "TaskGroupCombo", "SA\n");
    ChooseItem(dialog, "Priority", 3);
    TakePicture(dialog, "task");
    Click(dialog, "NavigatorPost");
  });
  Choose(*form, "NewTask");
  EXPECT_EQ(Entry(1)["T_DATEFR_P"], Datum(March(9)));
  EXPECT_EQ(Entry(1)["T_DATETO_P"], Datum(March(11)));
  EXPECT_EQ(Entry(1)["T_TASKGRID"], Datum(sales));
  EXPECT_EQ(Entry(1)["T_DURAT_P"], Datum(0.5));
  EXPECT_TRUE(IsDueAt(Entry(1), March(10)));  // not before the day that is shown
  EXPECT_EQ(ShownTasks(kGroup), "SALES");

  Table notifier(ScheduleTable(maria));
  // Marks the reminder as already shown, from another login. IsDueAt also requires the mark to be
  // off, so the new date has to clear it.
  notifier.Update([&] { notifier["T_NOTIFIED"].Set(true); });
  Click(Tasks(), Task(0, kExecution));
  Type("20/03/2026\n");
  ShowTab(kToDo);
  // The lead of two days is kept: 20 March less two is the 18th.
  EXPECT_TRUE(IsDueAt(Entry(1), March(18)));
  DoubleClick(Tasks(), Task(0, kAlarm));
  EXPECT_FALSE(Entry(1)["T_REMINDFL"].AsBoolean());
  ShowTab(kActive);
  // The task now starts on the 18th, so it is not active today.
  EXPECT_EQ(ShownTasks(), "");
  ExpectMessage(Msg::NoTaskChosen);
  DoubleClick(Tasks(), Task(0));
}

// A new task has no priority yet; the keyboard on the group still shows where it is.
TEST_F(TasksTest, APriorityWithNothingCheckedShowsTheFocus) {
  OpenSchedule();
  ExpectDialog("PTMTaskForm", [&](QDialog& dialog) {
    const auto& priority = Find<TRadioGroup>(dialog, "Priority");
    ASSERT_EQ(priority.ItemIndex(), -1);
    QWidget& first = *priority.ButtonAt(0);
    // Width plus height is half the button's outline, the least that the focus has to light up.
    EXPECT_GE(PixelsLitByFocus(first, &priority), first.width() + first.height());
    TakePicture(dialog, "focus-priority");
    // Cancelled first, so that closing has no half-entered task to save.
    Click(dialog, "NavigatorCancel");
    dialog.close();
  });
  Choose(*form, "NewTask");
}

TEST_F(TasksTest, ANotificationIsKeptWithItsTask) {
  AddEntry(admin, "Stocktaking");
  OpenSchedule();
  ExpectDialog("PTMTaskForm", [&](QDialog& dialog) {
    // Registered inside the task dialog's script because the mail window opens on top of it.
    ExpectDialog("SendMailForm", [](QDialog& mail) {
      EXPECT_EQ(TextOf(mail, "SubjectEdit"), "\"Stocktaking\"");
      Fill(mail, "LookupComboTo", "MAR\n");
      Click(mail, "Send");
    });
    Click(dialog, "NotifyBtn");
    dialog.close();
  });
  DoubleClick(Tasks(), Task(0));
  // The task holds the id of the mail that was sent.
  EXPECT_EQ(Entry(1)["M_ID"], RowsOf(admin.Common("MAIL.DBF")).at(0)["M_ID"]);
}

TEST_F(TasksTest, TheGridEditsInPlace) {
  AddGroup(admin, "OFFICE");
  OpenSchedule();
  Click(Tasks(), Task(0));
  // SelectColumn counts one more column in front than TaskColumn does.
  Tasks().SelectColumn(1 + kTask);
  // The tabs lead from the description to the group, where OF picks OFFICE, and on to the duration
  // of 3 days.
  Type("Order paper\tOF\n\t3");
  Click(Tasks(), Task(0, kPriority));
  ChooseItem(*form, "PriorityCombo", 2);
  // Leaving the task grid saves the row.
  Click(Day(), Slot(0));
  EXPECT_EQ(Entry(1)["T_DESCRIPT"], Datum("Order paper"));
  EXPECT_EQ(Entry(1)["T_TASKGRNM"], Datum("OFFICE"));
  EXPECT_EQ(Entry(1)["T_DURAT_P"], Datum(3));
  EXPECT_EQ(Entry(1)["T_PRIORITY"], Datum("2"));

  Click(Tasks(), Task(0));
  Press(Qt::Key_Backspace);
  ExpectMessage(Msg::EmptyRecord);
  // Moving off a row whose description was emptied brings the message and puts the old text back.
  Press(Qt::Key_Down);
  EXPECT_EQ(ShownTasks(), "Order paper");
}

TEST_F(TasksTest, SelectedTasksAreCompletedTogetherAndTheRestCanBeSorted) {
  const RecordId master = AddSeries(admin, "Post", "01", March(10));
  for (const char* priority : {"4", "3", "2", "1"}) {
    AddEntry(admin, priority, {{"T_PRIORITY", priority}});
  }
  OpenSchedule();
  // The command has to fail on the tab that the window opens with; it works on the to-do tab.
  EXPECT_THROW(Choose(*form, "ByPriority"), Error);
  ShowTab(kToDo);
  for (const int line : {0, 2}) Click(Tasks(), Task(line), Qt::ControlModifier);
  Click(*form, "CompletedBitBtn");
  EXPECT_EQ(InstancesOf(master), "10 11*");
  // Completing the instance of the 10th has added the one of the 11th at the end of the list.
  EXPECT_EQ(ShownTasks(), "4|2|1|Post");
  Choose(*form, "ByPriority");
  // The instance has no priority and sorts before 1.
  EXPECT_EQ(ShownTasks(), "Post|1|2|4");
  ShowTab(kCompleted);
  EXPECT_EQ(ShownTasks(), "3|Post");
}

TEST_F(TasksTest, ATaskWhosePriorityCannotBeReadIsOfferedForDeletion) {
  const RecordId damaged = AddEntry(admin, "Imported", {{"T_PRIORITY", "X"}});
  AddEntry(admin, "Sound", {{"T_PRIORITY", "2"}, {"T_DATEFR_P", March(9)}});
  // Expected before the window opens, because the question comes up as the rows are loaded.
  ExpectMessage(Msg::ConfirmDeleteDamagedRecord, Answer::No);
  OpenSchedule();
  Click(Tasks(), Task(1));
  Click(Tasks(), Task(0));  // asked once only
  EXPECT_EQ(ShownTasks(), "Imported|Sound");
  // A kept row shows its unreadable priority as blank.
  EXPECT_EQ(ShownTasks(kPriority), "|ALAP");
  form->close();

  // The earlier No holds for that window only, so a new one asks again.
  ExpectMessage(Msg::ConfirmDeleteDamagedRecord, Answer::Yes);
  OpenSchedule();
  EXPECT_FALSE(Entry(damaged));
  EXPECT_EQ(ShownTasks(), "Sound");
}

TEST_F(TasksTest, EntriesFollowTheNameOfTheirGroup) {
  OpenSchedule();
  EditGroups([](QDialog& dialog) {
    Click(dialog, "NavigatorInsert");
    Type("sales");
  });
  // The one group has id 1, which the entries below refer to.
  ASSERT_EQ(RowsOf(TaskGroupTable(admin)).size(), 1);
  const Values grouped = {{"T_TASKGRID", 1}, {"T_TASKGRNM", "SALES"}};
  AddEntry(admin, "Mine", grouped);
  // Same group id and name, but in MARIA's schedule, so neither the renaming nor the deletion may
  // reach it.
  const RecordId hers = AddEntry(maria, "Hers", grouped);

  EditGroups([](QDialog& dialog) {
    Click(dialog, "NavigatorEdit");
    Fill(dialog, "PG_NAME", "export");
    TakePicture(dialog, "groups");
  });
  // Entries store a copy of the group's name, so a renaming has to be written into them; names are
  // kept in capitals.
  EXPECT_EQ(ShownTasks(kGroup), "EXPORT");
  EditGroups([&](QDialog& dialog) {
    ExpectMessage("Delete Record?");
    Click(dialog, "NavigatorDelete");
  });
  EXPECT_EQ(ShownTasks(kGroup), "");
  EXPECT_EQ(Entry(hers)["T_TASKGRNM"], Datum("SALES"));
}

TEST_F(TasksTest, TheUserKeepsTheTaskGridAsHeArrangedIt) {
  // A function rather than a reference, since the panel belongs to the window and a second one is
  // opened below.
  const auto panel = [&] {
    return &dynamic_cast<TGridPanel&>(*Tasks().parentWidget()->parentWidget());
  };
  OpenSchedule();
  // Row -1 is the header; the description is dragged to the place of the days column.
  DragAndDrop(Tasks(), Tasks().CellRect(kTask, -1).center(), Tasks(),
              Tasks().CellRect(kDays, -1).center());
  QWidget& strip = Find(*form, "ResizePanel");
  // From 3 to -37 is 40 pixels upwards, which makes the panel higher.
  DragAndDrop(strip, {30, 3}, strip, {30, -37});
  EXPECT_EQ(panel()->PanelHeight(), 270);
  Choose(*form, "SaveFormSettings");
  // The second number is the panel's height; the pairs after it follow the order of the columns,
  // description first.
  EXPECT_EQ(admin.Settings().Read(settings::kPtmLayout), "3,270|4,44|1,7|2,16|3,14|5,17|6,16|");

  OpenSchedule();
  EXPECT_EQ(Tasks().Columns()[kDays]->Name(), "T_DESCRIPT");
  EXPECT_EQ(panel()->PanelHeight(), 270);
  // The strip goes no higher than the window allows, and down to a sliver.
  DragAndDrop(Find(*form, "ResizePanel"), {30, 3}, Find(*form, "ResizePanel"), {30, -2000});
  EXPECT_GT(panel()->PanelHeight(), 270);
  EXPECT_LT(panel()->PanelHeight(), form->height());
  DragAndDrop(Find(*form, "ResizePanel"), {30, 3}, Find(*form, "ResizePanel"), {30, 2000});
  EXPECT_EQ(panel()->PanelHeight(), 10);
}

TEST_F(TasksTest, TheWindowShowsAWorkingDayInTheUsersOwnLayout) {
  sample::FillSchedule(admin, 400);
  AddSeries(admin, "Weekly report", "10010000", March(10));
  OpenSchedule();
  DoubleClick(Day(), Slot(4, DayGrid::kAlarm));
  DoubleClick(Tasks(), Task(2, kAlarm));
  Click(Day(), Slot(0));
  auto& clock = Find<TKVPanelClock>(*form, "KVPanelClock1");
  Click(clock);
  // One click switches the panel to its clock.
  EXPECT_EQ(clock.PanelMode(), pmClock);
  TakePicture(*form, "schedule");

  admin.Settings().Write(settings::kPtmLayout, "3,200|4,30|2,12|");
  OpenSchedule();
  // The layout names two columns, and the alarm and recurrence columns stand before them, which
  // makes four and puts the description at index 2.
  EXPECT_EQ(Tasks().Columns().size(), 4);
  EXPECT_EQ(Tasks().Columns()[2]->Name(), "T_DESCRIPT");
}

// A command that moves the table first saves the task being typed in the grid, or drops it when it
// has no description, as a move in the grid would.
TEST_F(TasksTest, ACommandFirstSavesOrDropsTheTaskBeingTyped) {
  OpenSchedule();
  // Begins a task in the empty grid without leaving the row, so it is still unsaved when the
  // command is chosen.
  const auto type_into_new_row = [&](TaskColumn column, const QString& text) {
    Click(Tasks(), Task(0));
    Tasks().SelectColumn(1 + column);
    Type(text);
  };
  const std::pair<const char*, const char*> commands[] = {{"Find", "FindForm"},
                                                          {"TaskGroups", "EditGroupForm"},
                                                          {"UndeleteRecords", "UndeleteForm"},
                                                          {"EditGridLayout", "GridSetupForm"}};
  for (const auto& [command, dialog] : commands) {
    // A duration without a description: the row must vanish without a message.
    type_into_new_row(kDays, "3");
    ExpectDialog(dialog, [](QDialog& opened) { opened.reject(); });
    Choose(*form, command);
    EXPECT_EQ(ShownTasks(), "") << command;
  }
  // Sorting is tried here because the command is refused on the active tab.
  ShowTab(kToDo);
  type_into_new_row(kDays, "3");
  Choose(*form, "ByPriority");
  EXPECT_EQ(ShownTasks(), "");

  ShowTab(kActive);
  type_into_new_row(kTask, "Call Bob");
  ExpectDialog("FindForm", [](QDialog& opened) { opened.reject(); });
  Choose(*form, "Find");
  // Id 1 shows that the rows dropped before it used up none.
  EXPECT_EQ(Entry(1)["T_DESCRIPT"], Datum("Call Bob"));
}

}  // namespace
}  // namespace vantorel::test
