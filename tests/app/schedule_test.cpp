#include "app/main_window_fixture.h"
#include "schedule/tables.h"
#include "schedule/task_grid.h"

namespace vantorel::test {
namespace {

using ScheduleInMainWindow = MainWindowTest;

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
  EXPECT_EQ(ExecutionDates(*schedule), QStringList{"10/03/2026"});
  Click(*schedule, "CompletedBitBtn");
  EXPECT_EQ(ExecutionDates(*schedule), QStringList{});
  first.close();

  office.Now = office.Now.addDays(10);
  TMainForm& later = Start();
  schedule = later.Launch(Application::PTM);
  EXPECT_EQ(ExecutionDates(*schedule), (QStringList{"13/03/2026", "17/03/2026", "20/03/2026"}));
  EXPECT_EQ(schedule->width(), later.width());
  EXPECT_EQ(schedule->focusWidget()->objectName(), "ReminderGrid");
  TakePicture(later, "schedule-in-main-window");

  AddRow(ScheduleTable(admin),
         {{"T_ID", 99}, {"S_USER_ID", 1}, {"T_DESCRIPT", "From a colleague"}});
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
  EXPECT_EQ(ExecutionDates(*schedule).size(), 4);
  Press(Qt::Key_Escape);
  Press(Qt::Key_Escape);
  later.Context().Notifier.OnRefreshSchedule();
  EXPECT_EQ(ExecutionDates(*schedule).size(), 5);
}

}  // namespace
}  // namespace vantorel::test
