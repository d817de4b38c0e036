#pragma once

#include <QActionGroup>
#include <QTabBar>

#include "controls/calendar.h"
#include "controls/grid_layout.h"
#include "schedule/day_grid.h"
#include "schedule/schedule_editor.h"
#include "schedule/task_grid.h"

namespace vantorel {

// The schedule window: one user's day, and his tasks. It is written in one file for each of the
// groups below.
class TPTMmainForm : public TChildForm {
 public:
  explicit TPTMmainForm(AppContext& context);

  void FormActivate() override;
  void PreferencesChanged() override;
  // Shows what others have changed, unless a task is being edited.
  void RefreshSchedule();

 protected:
  void FormShow() override;
  void FormClose() override { SavePendingInput(); }
  void resizeEvent(QResizeEvent* event) override;

 private:
  enum Tab { Active, ToDo, Recurring, Completed };

  // ptm_form.cpp: the layout, and whose schedule is shown.
  void BuildControls();
  Item BuildStatusLine();
  void BuildMenus();
  void SavePendingInput();
  void ChooseUser();
  void ShowSchedule();
  void ShowStamp(const Record& entry);
  void Find();
  void FindFrom(const Record& last_hit, Msg nothing_found);

  // ptm_tasks.cpp: the task grid.
  void ConnectTaskGrid();
  Tab CurrentTab() const { return static_cast<Tab>(TabSet->currentIndex()); }
  std::string IndexChoice() const;
  void ApplyUserRange();
  void TabChanged();
  void EnableCommands();
  void TaskPressed(const QMouseEvent& event, bool on_row);
  void TaskDoubleClicked();
  void OpenTask(RecordId task);
  void NewTask();
  void CompleteTasks();
  void EditGroups();
  void Undelete();

  // ptm_day.cpp: the day grid and the calendar.
  void ConnectDayGrid();
  void UpdateReminderGrid();
  void ReDrawReminderGrid();
  void ReDrawCalendar();
  void ApplyInterval();
  bool CanEdit(const DaySlot& slot) const;
  void AddNewRecord(const DaySlot& slot, const QString& text);
  void SlotPressed();
  void SlotDoubleClicked();
  void DropOnSlot(const DaySlot& slot);
  void PickFreeSlot();

  RecordId ViewedUserId;
  ScheduleRights rights_;
  QString SearchText;
  Record last_hit_;
  Record dragged_;

  Table& PTMTable;
  Table& SearchTable;
  Table& CalendarTable;
  Table& PtmGroupTable;
  Table& UserTable;
  EntryRules rules_;
  ScheduleEditor editor_;

  DayGrid* ReminderGrid;
  TaskGrid* ReminderDBGrid;
  TKVCalendarPanel* CalendarPanel;
  QTabBar* TabSet = new QTabBar;
  Tab shown_tab_ = Active;  // whose rows the grid shows; the bar may be ahead of it for a moment
  QComboBox* IntervalCombo = nullptr;
  TKVDBLookupCombo* UserCombo = nullptr;
  QPushButton* CompletedBitBtn = nullptr;
  QPushButton* NewTaskBtn = nullptr;
  QWidget* TopPanel = nullptr;
  TGridPanel* grid_panel_ = nullptr;
  std::optional<GridLayoutKeeper> layout_;

  QAction* NewTaskItem = nullptr;
  QMenu* GroupByMenu = nullptr;
  QMenu* SortByMenu = nullptr;
  QActionGroup* orders_ = new QActionGroup(this);  // each has its tag as its data

  QLabel* TodayLabel = Label("TodayLabel");
  QLabel* StatusTimePanel = Label("StatusTimePanel");
  QLabel* StatusDurationPanel = Label("StatusDurationPanel");
  QLabel* UserStatus = Label("UserStatus");
  QLabel* DateStatus = Label("DateStatus");
};

}  // namespace vantorel
