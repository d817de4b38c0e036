/*
 * Drives the schedule form with keys, clicks and drags, and checks both what the day grid shows
 * and what the table holds. ShownDay lists occupied slots as "slot:text", with "+" for a slot that
 * an entry continues into. On the default half-hour grid slot 0 is 09:00, so slot 4 is 11:00.
 * Expected messages and dialogs are registered before the action that raises them.
 */
#include "schedule/ptm_fixture.h"

namespace vantorel::test {
namespace {

using DayGridTest = PtmTest;

TEST_F(DayGridTest, AnAppointmentIsTypedDraggedAndUnscheduled) {
  OpenSchedule();
  TypeIntoSlot(4, "Bank\n");
  EXPECT_EQ(ShownDay(), "4:Bank");
  EXPECT_EQ(Entry(1)["T_TIMETODO"], Datum("1100"));
  EXPECT_EQ(Entry(1)["T_L_CHANGE"], Datum("ADMIN"));
  DoubleClick(Day(), Slot(4, DayGrid::kAlarm));
  EXPECT_TRUE(IsDueAt(Entry(1), March(10), 11 * 60));

  // Moving the entry takes its reminder along: due at 11:00 before, at 12:00 after.
  DragAndDrop(Day(), Slot(4), Day(), Slot(6));
  EXPECT_EQ(ShownDay(), "6:Bank");
  EXPECT_TRUE(Entry(1)["T_REMINDFL"].AsBoolean());
  EXPECT_TRUE(IsDueAt(Entry(1), March(10), 12 * 60));

  DragAndDrop(Day(), Slot(6), Day(), Slot(1));  // it is 10:20 by now
  // Slot 1 is 09:30, already past, so the double-click must leave the reminder off.
  DoubleClick(Day(), Slot(1, DayGrid::kAlarm));
  EXPECT_FALSE(Entry(1)["T_REMINDFL"].AsBoolean());

  // Dropped on the task list, the entry loses its slot and becomes a task; dragging it back gives
  // it a time again.
  DragAndDrop(Day(), Slot(1), Tasks(), Task(0));
  EXPECT_EQ(ShownDay(), "");
  EXPECT_EQ(ShownTasks(), "Bank");
  DragAndDrop(Tasks(), Task(0), Day(), Slot(3));
  EXPECT_EQ(ShownDay(), "3:Bank");
  EXPECT_EQ(ShownTasks(), "");
}

TEST_F(DayGridTest, TypedTextGoesToItsOwnSlotHoweverThatIsLeft) {
  OpenSchedule();
  TypeIntoSlot(0, "By arrow");
  Press(Qt::Key_Down);
  Type("Dropped");
  // Escape discards the text typed into slot 1, which is why that slot is missing below.
  Press(Qt::Key_Escape);
  TypeIntoSlot(2, "By click");
  // Clicking into slot 3 is what saves slot 2; the click on another date then saves slot 3.
  TypeIntoSlot(3, "By date");
  auto& calendar = Find<TKVCalendar>(*form, "Calendar");
  Click(calendar, calendar.RectOf(March(12)).center());
  EXPECT_EQ(ShownDay(), "");
  EXPECT_TRUE(calendar.IsMarked(March(10)));
  Click(*form, "TodaySpeedButton");
  EXPECT_EQ(ShownDay(), "0:By arrow 2:By click 3:By date");

  TypeIntoSlot(5, "Mine");
  // Added while "Mine" is still being typed into the same 11:30 slot, so the clash shows only when
  // Enter saves. Cancel keeps the stored entry and drops the typed one.
  AddAppointment(admin, "Meanwhile", March(10), "1130", "0015");
  ExpectMessage(Msg::ConfirmReplaceEntry, Answer::Cancel);
  Type("\n");
  Click(Day(), Slot(2));
  Press(Qt::Key_Delete);
  ExpectMessage(Msg::ConfirmDeleteEntry, Answer::Ok);
  Type("\n");
  EXPECT_EQ(ShownDay(), "0:By arrow 3:By date 5:Meanwhile");
}

// In Greek no menu has Alt+F, so the key reaches the grids, which must not start an entry with it.
TEST_F(DayGridTest, AChordThatIsNoShortcutStartsNoEntry) {
  OpenSchedule();
  Click(Day(), Slot(4));
  TypeChord('f', Qt::AltModifier);
  TypeChord('g', Qt::ControlModifier);
  EXPECT_FALSE(Find(Day(), "SlotEdit").isVisible());
  Click(Tasks(), Task(0));
  Tasks().SelectColumn(1 + kTask);
  TypeChord('f', Qt::AltModifier);
  // Leaves the task grid, so that text wrongly begun there would be saved and show up in the check
  // below.
  Click(Day(), Slot(0));
  EXPECT_EQ(ShownTasks(), "");

  Click(Day(), Slot(4));
  Type("Bank");
  // With the editor open, Alt+F must add nothing, while the AltGr chord must still type its
  // character; hence "Bank@".
  TypeChord('f', Qt::AltModifier);
  TypeChord('@', Qt::AltModifier | Qt::ControlModifier);  // AltGr
  Type("\n");
  EXPECT_EQ(ShownDay(), "4:Bank@");
}

TEST_F(DayGridTest, EntriesCoverTheSlotsThatTheIntervalGivesThem) {
  AddAppointment(admin, "Long", March(10), "0900", "0050");
  AddAppointment(admin, "Odd", March(10), "1010", "0020");
  const RecordId task = AddEntry(admin, "Task", {{"T_DATETODO", March(10)}, {"T_REM_TIME", 2}});
  // 2961 is no time of day; opening the schedule must clear it.
  const RecordId damaged = AddAppointment(admin, "Damaged", March(10), "2961", "0015");
  OpenSchedule();
  EXPECT_EQ(Day().rowCount(), 17);
  // 50 minutes from 09:00 reach into a second half-hour slot. "Odd" starts at 10:10, where no
  // half-hour slot begins, so it is not shown.
  EXPECT_EQ(ShownDay(), "0:Long 1:+");
  EXPECT_EQ(Entry(task)["T_REM_TIME"], Datum(2));
  EXPECT_TRUE(Entry(damaged)["T_TIMETODO"].IsNull());

  // Item 3 is the ten-minute grid: "Long" takes slots 0 to 4, and 10:10 is 70 minutes after 09:00,
  // slot 7.
  ChooseItem(*form, "IntervalCombo", 3);
  EXPECT_EQ(ShownDay(), "0:Long 1:+ 2:+ 3:+ 4:+ 7:Odd 8:+");
  Click(Day(), Slot(7));
  EXPECT_EQ(TextOf(*form, "StatusTimePanel"), "10:10 - 10:30");
  // The day's total, 50 + 20 minutes.
  EXPECT_EQ(TextOf(*form, "StatusDurationPanel"), "01:10");
  // From 09:50 it would last until 10:40, past the start of "Odd" at 10:10.
  DragAndDrop(Day(), Slot(0), Day(), Slot(5));  // it would run into the other
  EXPECT_EQ(ShownDay(), "0:Long 1:+ 2:+ 3:+ 4:+ 7:Odd 8:+");
}

TEST_F(DayGridTest, ASourceIsDeletedOnlyWhenTheOccupiedSlotHasTakenIt) {
  const RecordId target = AddAppointment(admin, "Old", March(10), "1100", "0100");
  const RecordId source = AddEntry(admin, "New", {{"T_PRIVE_FL", true}});
  AddRow(admin.Contacts(), {{"N_ID", 1}, {"T_ID", source}});
  OpenSchedule();
  {
    Table editing(ScheduleTable(maria), "T_ID");
    editing.FindKey({target});
    editing.Edit();
    ExpectMessage(Msg::ConfirmReplaceEntry, Answer::Ok);
    ExpectMessage(admin.GetLangMessage(Msg::RecordLocked));
    DragAndDrop(Tasks(), Task(0), Day(), Slot(4));
    EXPECT_TRUE(Entry(source));
  }
  ExpectMessage(Msg::ConfirmReplaceEntry, Answer::Ok);
  DragAndDrop(Tasks(), Task(0), Day(), Slot(4));
  EXPECT_EQ(ShownDay(), "4:New");
  EXPECT_FALSE(Entry(source));
  // The target keeps its id and takes over the source's private flag; the contact that pointed to
  // the source loses its link.
  EXPECT_TRUE(Entry(target)["T_PRIVE_FL"].AsBoolean());
  EXPECT_TRUE(RowsOf(admin.Contacts()).back()["T_ID"].IsNull());
}

TEST_F(DayGridTest, TheEntryDialogShortensWhatDoesNotFit) {
  AddAppointment(admin, "Lunch", March(10), "1300", "0100");
  OpenSchedule();
  ExpectDialog("ReminderEditForm", [&](QDialog& dialog) {
    // Announces the message, then tries to save; the dialog stays open for the next correction.
    const auto refused = [&](Msg message, const QString& containing = {}) {
      ExpectMessage(message, Answer::Ok, containing);
      Click(dialog, "NavigatorPost");
    };
    refused(Msg::EmptyRecord);
    Fill(dialog, "DESCRIPTIO", "Dentist");
    Fill(dialog, "T_DURATODO", "00:00");
    refused(Msg::ZeroDuration);
    Fill(dialog, "T_DURATODO", "01:30");
    // The entry starts at 12:00 and "Lunch" at 13:00, which leaves one hour.
    refused(Msg::DurationExceedsFreeTime, "01:00");
    ExpectMessage(Msg::TooManyMinutes);
    Fill(dialog, "TimeText", "75");
    Fill(dialog, "TimeText", "2");
    ChooseItem(dialog, "Interval", DurationText::Hours);
    TakePicture(dialog, "timed-entry");
    // Two hours before 12:00 is already past. The lead time is cut to 1:37, which makes the
    // reminder due at 10:23; the next save accepts it.
    refused(Msg::LeadTimeShortened, "01:37");
    Click(dialog, "NavigatorPost");
  });
  DoubleClick(Day(), Slot(6));
  EXPECT_EQ(ShownDay(), "6:Dentist 7:+ 8:Lunch 9:+");
  EXPECT_TRUE(IsDueAt(Entry(2), March(10), 10 * 60 + 23));

  // One minute after the entry began, a reminder can no longer be saved. Choosing no unit switches
  // it off, and Enter then saves.
  office.Now.setTime({12, 1});
  ExpectDialog("ReminderEditForm", [&](QDialog& dialog) {
    Click(dialog, "AvailableFlg");
    ExpectMessage(Msg::ReminderForPastEntry);
    Click(dialog, "NavigatorPost");
    ChooseItem(dialog, "Interval", DurationText::NoUnit);
    Type("\n");
  });
  // Slot 7 is the entry's continuation, and opens the same entry as slot 6.
  DoubleClick(Day(), Slot(7));
  EXPECT_TRUE(Entry(2)["T_NOTBUSY"].AsBoolean());
  EXPECT_FALSE(Entry(2)["T_REMINDFL"].AsBoolean());
}

TEST_F(DayGridTest, FindAndTheFreeBusyGridLeadToASlot) {
  AddAppointment(maria, "Τράπεζα", March(11), "1000", "0015", {{"T_PRIVE_FL", true}});
  AddAppointment(maria, "Στην τράπεζα", March(20), "1600", "0015");
  OpenSchedule();
  QStringList commands;
  for (const QAction* command : form->EditMenu()->actions()) {
    if (!command->isSeparator()) commands << command->objectName();
  }
  EXPECT_EQ(commands, QStringList({"Find", "FindNext", "EnableNotifications", "ShowReminders",
                                   "UndeleteRecords", "EditGridLayout", "SaveFormSettings"}));
  const auto find = [&] {
    ExpectDialog("FindForm", [](QDialog& dialog) { Fill(dialog, "FindEdit", "ΤΡΑΠ\n"); });
  };
  find();
  // The administrator's own schedule has no match; both entries are Maria's.
  ExpectMessage(Msg::TextNotFound);
  Choose(*form, "Find");
  ViewMaria();
  find();
  Choose(*form, "Find");
  // Capitals without accents match inside the text. Entry 1 matches too but is private, so the
  // search lands on entry 2.
  EXPECT_EQ(Day().Plan()[Day().currentRow()].entry["T_ID"], Datum(2));
  ExpectMessage(Msg::NoFurtherMatch);
  Choose(*form, "FindNext");

  ExpectDialog("FreeBusyForm", [](QDialog& dialog) {
    ChooseItem(dialog, "IntervalCombo", 0);
    auto& grid = Find<SlotTable>(dialog, "WorkGrid");
    // The search left the form on March 20, so column 3 is March 23; row 2 of the hourly grid is
    // 11:00.
    DoubleClick(grid, grid.CellRect(2, 3).center());
  });
  Click(*form, "FreeBusyBtn");
  Type("Visit\n");
  EXPECT_EQ(Entry(3)["T_DATETODO"], Datum(March(23)));
  EXPECT_EQ(Entry(3)["T_TIMETODO"], Datum("1100"));
  EXPECT_EQ(Entry(3)["S_USER_ID"], Datum(70'000));
}

}  // namespace
}  // namespace vantorel::test
