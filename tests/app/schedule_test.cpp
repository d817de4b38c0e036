/*
 * Checks the schedule: how a repeating task produces its instances, and how a task in the middle
 * of being typed is protected. Time is the fixture's own clock, office.Now, which a test moves on
 * between two starts of the main window. Some rows are typed through the grid and others written
 * straight to the schedule table, as a colleague's program would do. The results are read from the
 * grid or from the table.
 */
#include <set>

#include "app/main_window_fixture.h"
#include "schedule/tables.h"
#include "schedule/task_grid.h"
#include "schedule/times.h"

namespace vantorel::test {
namespace {

using ScheduleInMainWindow = MainWindowTest;

// The execution dates of the rows in the order shown. Texts count from 0, while SelectColumn gives
// the same column one number more: the date is text 3 and column 4, the description text 5 and
// column 6.
QStringList ExecutionDates(QWidget& schedule) {
  QStringList dates;
  for (const QStringList& row : Find<TaskGrid>(schedule, "ReminderDBGrid").ShownTexts()) {
    dates << row[3];
  }
  return dates;
}

TEST_F(ScheduleInMainWindow, ASeriesGoesOnWhenCompletedAndCatchesUpTenDaysLater) {
  TMainForm& first = Start();
  QWidget* schedule = first.Launch(Application::PTM);
  ASSERT_NE(schedule, nullptr);
  ChooseItem(*schedule, "TabSet", 2);
  // The editor of the rule opens from within the task's dialog, so it is announced inside the
  // outer handler, before the click that opens it.
  ExpectDialog("PTMRTaskForm", [&](QDialog& dialog) {
    Fill(dialog, "DESCRIPTIO", "Take the post");
    ExpectDialog("RTaskForm", [](QDialog& editor) {
      ChooseItem(editor, "RadioType", 1);
      Click(editor, "Tuesday");
      Click(editor, "Friday");
      TakePicture(editor, "rule-weekly");
      Click(editor, "CloseForm");
    });
    Click(dialog, "RecurrenceBtn");
    Click(dialog, "CloseBtn");
  });
  Click(*schedule, "NewTaskBtn");
  ChooseItem(*schedule, "TabSet", 0);
  // The clock stands at Tuesday, 10 March 2026, a day of the rule, so the first instance falls on
  // the same day.
  EXPECT_EQ(ExecutionDates(*schedule), QStringList{"10/03/2026"});
  Click(*schedule, "CompletedBitBtn");
  EXPECT_EQ(ExecutionDates(*schedule), QStringList{});
  first.close();

  office.Now = office.Now.addDays(10);
  TMainForm& later = Start();
  schedule = later.Launch(Application::PTM);
  // Ten days on it is Friday the 20th. The Tuesdays and Fridays since the completed 10th are the
  // 13th, 17th and 20th, and today's is included.
  EXPECT_EQ(ExecutionDates(*schedule), (QStringList{"13/03/2026", "17/03/2026", "20/03/2026"}));
  EXPECT_EQ(schedule->width(), later.width());
  EXPECT_EQ(schedule->focusWidget()->objectName(), "ReminderGrid");
  TakePicture(later, "schedule-in-main-window");

  AddRow(ScheduleTable(admin),
         {{"T_ID", 99}, {"S_USER_ID", 1}, {"T_DESCRIPT", "From a colleague"}});
  // The row was written behind the grid's back; it appears when the notifier asks for a refresh,
  // making four.
  later.Context().Notifier.OnRefreshSchedule();
  EXPECT_EQ(ExecutionDates(*schedule).size(), 4);

  // A task being typed in is not disturbed by the notifier.
  auto& tasks = Find<TaskGrid>(*schedule, "ReminderDBGrid");
  Click(tasks, tasks.CellRect(5, 0).center());
  tasks.SelectColumn(6);
  Type("Post");
  AddRow(ScheduleTable(admin),
         {{"T_ID", 100}, {"S_USER_ID", 1}, {"T_DESCRIPT", "From another colleague"}});
  later.Context().Notifier.OnRefreshSchedule();
  // Still four: the new row waits, because a refresh now would take away the text being typed.
  // Once Escape has given up the entry, the same call brings the fifth.
  EXPECT_EQ(ExecutionDates(*schedule).size(), 4);
  Press(Qt::Key_Escape);
  Press(Qt::Key_Escape);
  later.Context().Notifier.OnRefreshSchedule();
  EXPECT_EQ(ExecutionDates(*schedule).size(), 5);
}

// The catch-up runs as the main window is created after the first login of a day, and only then.
TEST_F(ScheduleInMainWindow, TheFirstLoginOfTheDayWritesTheDueInstances) {
  const QDate today = office.Now.date();
  const RecordId maria = office.AddUser("MARIA", "PAPPA,MARIA");
  // Writes a series as two rows: a master, which carries T_RECUR_FL, and its latest instance,
  // which points to the master and is marked as the last. The master is copied from row before the
  // fields of an instance are added. The reminder is due one day ahead, and the stamp of "OLD" and
  // the 2nd lets a test see what is copied to new instances. Returns the master's id.
  const auto add_series = [&](RecordId user, const QString& text, const char* rule, QDate latest) {
    Values row = {{"S_USER_ID", user},
                  {"T_OWNER_ID", user},
                  {"T_DESCRIPT", text},
                  {"T_REC_TIME", rule},
                  {"T_DATETODO", latest},
                  {"T_DATEFR_P", latest},
                  {"T_REM_TIME", 1},
                  {"T_MREMINFL", true},
                  {"T_REMINDFL", true},
                  {"T_TDATEREM", DaySerial(latest) - 1},
                  {"T_D_CHANGE", QDate(2026, 3, 2)},
                  {"T_L_CHANGE", "OLD"}};
    Values master = row;
    master.emplace_back("T_RECUR_FL", true);
    const RecordId id = AddRecord(admin, ScheduleTable(admin), "T_ID", master);
    row.insert(row.end(), {{"T_RECUR_ID", id}, {"T_INSTANCE", true}, {"T_L_INSTAN", true}});
    AddRecord(admin, ScheduleTable(admin), "T_ID", row);
    return id;
  };
  // Each instance as its day, its mark, its reminder and how many days ahead that is due, and the
  // stamp.
  const auto instances = [&](RecordId master) {
    // A line reads, for example, "08 - remind 1.000 OLD02": the 8th, not the last, with a reminder
    // one day ahead. The lead is the date minus the reminder's time, in days.
    QStringList lines;
    for (const Record& row : RowsOf(ScheduleTable(admin), "REMIND")) {
      if (row["T_RECUR_ID"].AsInteger() != master) continue;
      const QDate date = row["T_DATETODO"].AsDate();
      const double lead = DaySerial(date) - row["T_TDATEREM"].AsFloat();
      lines << QStringList{date.toString("dd"), row["T_L_INSTAN"].AsBoolean() ? "last" : "-",
                           row["T_REMINDFL"].AsBoolean() ? "remind" : "-",
                           QString::number(lead, 'f', 3),
                           row["T_L_CHANGE"].AsString() + row["T_D_CHANGE"].AsDate().toString("dd")}
                   .join(' ');
    }
    return lines;
  };
  const RecordId daily = add_series(1, "Take the post", "01", today.addDays(-2));
  const RecordId wednesdays = add_series(1, "Water the plants", "10001000", today.addDays(-6));
  const RecordId hers = add_series(maria, "Call the bank", "01", today.addDays(-2));
  // A last login dated yesterday makes the coming one the first of the day.
  office.ChangeUser("ADMIN", {{"S_LOG_DATE", today.addDays(-1)}});

  TMainForm& first = Start();
  EXPECT_EQ(first.Window(Application::PTM), nullptr) << "the main window alone did it";
  // The daily series stood at the 8th and gains the 9th and 10th, and the mark of the last moves
  // to the 10th. The Wednesday series stays at the 4th, since its next day, the 11th, is still to
  // come. Maria's waits for her own login.
  EXPECT_EQ(instances(daily), QStringList({"08 - remind 1.000 OLD02", "09 - remind 1.000 OLD02",
                                           "10 last remind 1.000 OLD02"}));
  EXPECT_EQ(instances(wednesdays), QStringList{"04 last remind 1.000 OLD02"});
  EXPECT_EQ(instances(hers), QStringList{"08 last remind 1.000 OLD02"});
  std::set<int64_t> ids;
  for (const Record& row : RowsOf(ScheduleTable(admin))) ids.insert(row["T_ID"].AsInteger());
  // Three masters, their three first instances and the two new ones, all with different ids.
  EXPECT_EQ(ids.size(), 8);
  first.close();

  const RecordId later = add_series(1, "Pay the rent", "01", today.addDays(-1));
  Start();
  // This series is a day behind and would gain the 10th, but the login before it has already used
  // up today's catch-up.
  EXPECT_EQ(instances(later), QStringList{"09 last remind 1.000 OLD02"}) << "a second login today";
}

// A task whose execution date cannot be read is refused once by each command that would leave it,
// from the cell: it stays in edit with what was typed, and a click on another tab keeps the tab.
TEST_F(ScheduleInMainWindow, AnUnreadableDateIsRefusedOnceByEachCommandAndTheTaskStays) {
  TMainForm& main = Start();
  QWidget& schedule = *main.Launch(Application::PTM);
  auto& tasks = Find<TaskGrid>(schedule, "ReminderDBGrid");
  Click(tasks, tasks.CellRect(5, 0).center());
  tasks.SelectColumn(6);
  Type("Keep me");
  tasks.SelectColumn(4);
  Type("99/99/99");
  // Different ways of leaving the cell: another tab, buttons, a menu command and other windows.
  // All of them must meet the same refusal.
  const std::pair<const char*, std::function<void()>> commands[] = {
      {"To Do", [&] { ChooseItem(schedule, "TabSet", 1); }},
      {"Completed", [&] { Click(schedule, "CompletedBitBtn"); }},
      {"Undelete Records", [&] { Choose(schedule, "UndeleteRecords"); }},
      {"New Report", [&] { Choose(main, "ReportsItem"); }},
      {"Companies", [&] { Click(main, "CompaniesButton"); }},
      {"New Task", [&] { Click(schedule, "NewTaskBtn"); }}};
  for (const auto& [name, command] : commands) {
    SCOPED_TRACE(name);
    // Back to the date before each command, so that every one starts from the unreadable cell. A
    // single message is announced per command, for a single refusal.
    tasks.SelectColumn(4);
    ExpectMessage(Msg::BadDate);
    command();
    EXPECT_EQ(Find<QTabBar>(schedule, "TabSet").currentIndex(), 0);
    EXPECT_EQ(main.ActiveWindow(), &schedule);
    EXPECT_EQ(tasks.ShownTexts().at(0).at(5), "Keep me");
    EXPECT_EQ(TextOf(tasks, "CellEdit"), "99/99/99");
  }
  TakePicture(main, "schedule-task-kept");
  // None of the refused commands may have stored a part of the task.
  EXPECT_TRUE(RowsOf(ScheduleTable(admin)).empty());
  tasks.SelectColumn(4);
  // With a readable date the first of the commands goes through, and the task is saved once, with
  // the description typed at the start.
  Type("12/03/2026");
  ChooseItem(schedule, "TabSet", 1);
  ASSERT_EQ(RowsOf(ScheduleTable(admin)).size(), 1);
  EXPECT_EQ(RowsOf(ScheduleTable(admin)).at(0)["T_DESCRIPT"].AsString(), "Keep me");
}

}  // namespace
}  // namespace vantorel::test
