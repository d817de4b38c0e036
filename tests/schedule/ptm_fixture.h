#pragma once

#include "schedule/ptm_form.h"
#include "schedule/schedule_fixture.h"

namespace vantorel::test {

// ADMIN's schedule window. The day grid has half hours from 09:00, so 11:00 is its row 4.
class PtmTest : public ScheduleTest {
 protected:
  enum Tab { kActive, kToDo, kRecurring, kCompleted };
  enum TaskColumn { kAlarm, kRecurs, kDays, kExecution, kPriority, kTask, kGroup, kDuration };

  void OpenSchedule() { form = &Open<TPTMmainForm>(admin); }
  DayGrid& Day() { return Find<DayGrid>(*form, "ReminderGrid"); }
  TaskGrid& Tasks() { return Find<TaskGrid>(*form, "ReminderDBGrid"); }
  void ShowTab(Tab tab) { ChooseItem(*form, "TabSet", tab); }
  void ViewMaria() { Fill(*form, "UserCombo", "MAR\n"); }

  QPoint Slot(int row, DayGrid::Column column = DayGrid::kText) {
    Day().scrollTo(Day().model()->index(row, column));
    return Day().CellRect(row, column).center();
  }
  QPoint Task(int line, TaskColumn column = kTask) {
    return Tasks().CellRect(column, line).center();
  }

  // Opens the task group editor from the window's menu, runs the script in it and closes it.
  void EditGroups(const std::function<void(QDialog&)>& script) {
    ExpectDialog("EditGroupForm", [script](QDialog& dialog) {
      script(dialog);
      Click(dialog, "CloseBtn");
    });
    Choose(*form, "TaskGroups");
  }

  void TypeIntoSlot(int row, const QString& keys) {
    Click(Day(), Slot(row));
    Type(keys);
  }

  // The rows that an entry covers, as in "4:Bank 5:+".
  std::string ShownDay() {
    QStringList rows;
    for (int row = 0; row < Day().rowCount(); ++row) {
      const DaySlot::State state = Day().Plan()[row].SlotState;
      if (state == DaySlot::Free) continue;
      rows << QString("%1:%2").arg(row).arg(state == DaySlot::Start ? Day().TextAt(row, 0) : "+");
    }
    return rows.join(' ').toStdString();
  }

  std::string ShownTasks(TaskColumn column = kTask) {
    QStringList texts;
    for (const QStringList& row : Tasks().ShownTexts()) texts << row[column];
    return texts.join('|').toStdString();
  }

  static bool IsDueAt(const Record& entry, QDate date, int minutes = 0) {
    return std::abs(entry["T_TDATEREM"].AsFloat() - DaySerial(date, minutes)) < 1e-5 &&
           !entry["T_NOTIFIED"].AsBoolean();
  }

  TPTMmainForm* form = nullptr;
};

}  // namespace vantorel::test
