/*
 * Builds the schedule window, which shows a day grid, a calendar and a task grid for one user, and
 * keeps them in step. ShowSchedule sets all of them up for ViewedUserId, while RefreshSchedule
 * reads them again after a change or when the window becomes active. Steps that move the cursor or
 * change the view call SavePendingInput first, so that half-typed input is dealt with under the
 * old state. The viewed user is held in ViewedUserId, rights_ and rules_, which have to change
 * together, as in ChooseUser. Searching uses a cursor of its own, SearchTable, and leaves the task
 * grid in place until there is a hit.
 */
#include "schedule/ptm_form.h"

#include "controls/panel_clock.h"
#include "controls/resolution_fix.h"
#include "core/months.h"
#include "dataset/text.h"
#include "schedule/find_form.h"
#include "schedule/times.h"

namespace vantorel {
namespace {

constexpr int kTaskPanelHeight = 230;
constexpr int kLowestTaskPanel = 10;

}  // namespace

TPTMmainForm::TPTMmainForm(AppContext& context)
    : TChildForm(context, "PTMmainForm", "Personal Time Management"),
      ViewedUserId(context.User.CurrentUserId),
      rights_(context, ViewedUserId),
      PTMTable(AddTable("PTMTable", ScheduleTable(context), "DATE_FROM")),
      SearchTable(AddTable("SearchTable", ScheduleTable(context), "REMIND")),
      CalendarTable(AddTable("CalendarTable", ScheduleTable(context), "WORK_TODO")),
      PtmGroupTable(AddTable("PtmGroupTable", TaskGroupTable(context), "PG_ID")),
      UserTable(AddTable("UserTable", context.Users(), "S_USER_ID")),
      rules_(context, PTMTable, ViewedUserId),
      editor_(context),
      ReminderGrid(
          new DayGrid(ResourcePicture(context.Folders, "alarm.bmp"), CalendarNamesOf(context))),
      ReminderDBGrid(new TaskGrid(context, PTMTable, PtmGroupTable, rights_)),
      CalendarPanel(new TKVCalendarPanel(context)) {
  // The controls come first, since ShowSchedule and the handlers set below work with the combos
  // and panels made there.
  BuildControls();
  BuildMenus();
  ConnectTaskGrid();
  ConnectDayGrid();
}

void TPTMmainForm::BuildControls() {
  UserCombo = ChoiceCombo("UserCombo", {&UserTable, "S_USER_ID", "S_USERNAME", "S_NAMEID"},
                          [this] { ChooseUser(); });
  IntervalCombo = Choice("IntervalCombo", IntervalNames(), [this] { ApplyInterval(); });
  NewTaskBtn = Button("NewTaskBtn", "New Task", [this] { NewTask(); });
  NewTaskBtn->setIcon(Icon("insert"));
  CompletedBitBtn = Button("CompletedBitBtn", "Completed", [this] { CompleteTasks(); });
  CompletedBitBtn->setIcon(ResourcePicture(Context().Folders, "check.bmp"));
  TopPanel = Panel(Row{Label("UserLabel", "User"), Narrow(UserCombo, 28),
                       Label("IntervalLabel", "Time Interval"), IntervalCombo, Stretch(),
                       Button("FreeBusyBtn", "Free/Busy Time", [this] { PickFreeSlot(); })});

  TabSet->setObjectName("TabSet");
  TabSet->setExpanding(false);
  TabSet->setDrawBase(false);
  for (const char* tab : {" Active ", " To Do ", " Recurring ", " Completed "}) TabSet->addTab(tab);
  grid_panel_ = new TGridPanel(
      Column{Row{TabSet, Stretch(), NewTaskBtn, CompletedBitBtn}, Grow(ReminderDBGrid)},
      kTaskPanelHeight);
  // The layout needs the panel that was made just above, so it cannot be set up with the other
  // members.
  layout_.emplace(*this, GridKindPTM, *ReminderDBGrid, *grid_panel_);

  QWidget* today =
      Button("TodaySpeedButton", "Today", [this] { CalendarPanel->SetDate(Context().Today()); });
  SetContent(
      Column{TopPanel, Grow(Row{Grow(ReminderGrid), Column{CalendarPanel, today, Stretch()}}),
             grid_panel_, BuildStatusLine()},
      10);
}

// The clock of the status line shows the time only: a click does not switch it to the resources.
Item TPTMmainForm::BuildStatusLine() {
  auto* clock = new TKVPanelClock(Context());
  clock->setObjectName("KVPanelClock1");
  clock->AllowClick = false;
  clock->Bevel = bvNone;
  QFont alert("System");
  alert.setPixelSize(13);
  clock->SetAlertFont(alert, palette().color(QPalette::WindowText));
  return Row{TodayLabel,
             clock,
             Stretch(),
             Narrow(StatusTimePanel, 18),
             Label("TotalLabel", "Booked:"),
             Narrow(StatusDurationPanel, 7),
             Label("LastChangeLabel", "Last change:"),
             Narrow(UserStatus, 7),
             Narrow(DateStatus, 9)};
}

void TPTMmainForm::BuildMenus() {
  // Both menus share this group, so at most one order is checked across Group By and Sort By, and
  // a click on the checked one switches it off again.
  orders_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  const auto order = [this](const QString& name, const QString& text, const QString& tag) {
    QAction* item = orders_->addAction(Command(name, text, [this] {
      // Setting the range anew moves the cursor, so an unfinished task is dealt with first.
      SavePendingInput();
      ApplyUserRange();
    }));
    item->setCheckable(true);
    item->setData(tag);
    return item;
  };
  NewTaskItem = Command("NewTask", "New Task", [this] { NewTask(); });
  GroupByMenu = Menu("GroupBy", "Group By", {order("ByPriority", "Priority", "PRIORITY")});
  SortByMenu = Menu(
      "SortBy", "Sort By",
      {order("ByExecution", "Execution", "DATE_TODO"), order("ByGroup", "Group", "GROUPNAME")});
  SetPopupMenu({NewTaskItem, Command("TaskGroups", "Task Groups", [this] { EditGroups(); }),
                Separator(), GroupByMenu, SortByMenu});

  QAction* find = Command("Find", "Find", [this] { Find(); });
  find->setShortcut(Qt::CTRL | Qt::Key_F);
  QAction* find_next =
      Command("FindNext", "Find Next", [this] { FindFrom(last_hit_, Msg::NoFurtherMatch); });
  find_next->setShortcut(Qt::Key_F3);
  SetEditMenu({Command("UndeleteRecords", "Undelete Records", [this] { Undelete(); }), Separator(),
               Command("EditGridLayout", "Edit Grid Layout", [this] { layout_->Edit(); }),
               Command("SaveFormSettings", "Save Form Settings", [this] { layout_->Save(); })},
              {find, find_next});
}

void TPTMmainForm::FormShow() {
  FixResolutionOf(*this);
  layout_->Load();
  // The interval is set before ShowSchedule, which reads the day with the index of this combo.
  IntervalCombo->setCurrentIndex(Context().User.TimeSlotIndex);
  ShowSchedule();
  EnableCommands();
  ReminderGrid->setFocus();
}

void TPTMmainForm::FormActivate() {
  TChildForm::FormActivate();
  RefreshSchedule();
}

void TPTMmainForm::PreferencesChanged() {
  // Here the setting is the source and the combo follows, the reverse of ApplyInterval.
  IntervalCombo->setCurrentIndex(Context().User.TimeSlotIndex);
  UpdateReminderGrid();
}

void TPTMmainForm::RefreshSchedule() {
  // A row that is being edited would be lost or posted by a new range, so the refresh waits for
  // another occasion.
  if (PTMTable.IsEditing()) return;
  // The view is set anew, because the active tasks are others after midnight.
  const Record current = PTMTable.Current();
  const ControlsHold hold(PTMTable);
  ApplyUserRange();
  // The new range has moved the cursor. If the task is no longer in the view, the cursor stays
  // where the range has put it.
  if (current) PTMTable.GotoRecord(current);
  TodayLabel->setText(CalendarNamesOf(Context()).DayInFull(Context().Today()));
  ReDrawCalendar();
}

// Only the lowest position of the strip follows the window.
void TPTMmainForm::resizeEvent(QResizeEvent*) {
  // In a window 600 high with a top panel of 40, the limits are 10 and 600 - 80 + 4 = 524.
  grid_panel_->SetLimits(kLowestTaskPanel, height() - 2 * TopPanel->height() + 4);
}

// As a move in the task grid would: a task without a description is dropped.
void TPTMmainForm::SavePendingInput() {
  // The day grid goes first. A refresh that this causes skips the task table while a row there is
  // being edited, so that row is still there for the next step.
  ReminderGrid->WritePendingText();
  ReminderDBGrid->PostOrCancelRequired();
  PTMTable.CheckBrowseMode();
}

void TPTMmainForm::ChooseUser() {
  const RecordId picked = UserCombo->PickedKey().AsInteger();
  // A choice without a positive id leads back to the user's own schedule.
  const RecordId user = picked > 0 ? picked : Context().User.CurrentUserId;
  UserCombo->ShowKey(ViewedUserId);  // which stays if the other's schedule cannot be shown
  // The input belongs to the schedule shown so far, so it is saved while the old rights and the
  // old ScheduleUserId still hold.
  SavePendingInput();
  // If this throws, ViewedUserId and the rules still name the former user, just as the combo does.
  rights_ = ScheduleRights(Context(), user);
  // New tasks go to the schedule on view from here on.
  ViewedUserId = rules_.ScheduleUserId = user;
  // The search range was set for the former user. With an empty text Find Next does nothing until
  // a new search has set it again.
  SearchText.clear();
  ShowSchedule();
}

void TPTMmainForm::ShowSchedule() {
  UserCombo->ShowKey(ViewedUserId);
  CalendarPanel->SetLookupID(ViewedUserId);
  CalendarTable.ClearFilters();
  // The filter holds a copy of the rights, so it has to be built anew whenever rights_ changes.
  CalendarTable.AddFilter(
      [rights = rights_](const Record& entry) { return rights.ShowsBusyTime(entry); });
  CalendarTable.ActivateFilters();
  ReminderDBGrid->OfferGroupsOf(ViewedUserId);
  // The ids that were selected belong to the schedule shown before.
  ReminderDBGrid->SetSelectedIDs({});
  ShowStamp({});
  ApplyUserRange();
  ReDrawCalendar();
}

// An empty record clears the whole line, which ShowSchedule uses when it changes the schedule.
void TPTMmainForm::ShowStamp(const Record& entry) {
  StatusTimePanel->clear();
  UserStatus->setText(entry["T_L_CHANGE"].AsString());
  DateStatus->setText(entry["T_D_CHANGE"].AsString());
}

void TPTMmainForm::Find() {
  SavePendingInput();
  TFindForm dialog(this, Context(), SearchText);
  if (!dialog.ShowModal()) return;
  SearchText = dialog.Text();
  // A new search starts from the beginning. After Cancel, the former text and hit are kept, and
  // Find Next goes on from there.
  last_hit_ = {};
  SearchTable.ClearFilters();
  SearchTable.SetIndexName(rights_.IsOwnSchedule() ? "REMIND" : "PREMIND");
  SearchTable.SetRangeTo({ViewedUserId});
  // The wanted text is put in capitals once, and each description as it is tested, so case does
  // not matter. An entry whose description is hidden from the user is no hit, so the search does
  // not give its text away.
  SearchTable.AddFilter([rights = rights_, wanted = ToUpper(SearchText)](const Record& entry) {
    return rights.ShowDescription(entry) &&
           ToUpper(entry["T_DESCRIPT"].AsString()).contains(wanted);
  });
  SearchTable.ActivateFilters();
  FindFrom({}, Msg::TextNotFound);
}

void TPTMmainForm::FindFrom(const Record& last_hit, Msg nothing_found) {
  if (SearchText.isEmpty()) return;
  SavePendingInput();
  ReminderGrid->setFocus();
  const std::vector<Record> hits = SearchTable.Neighbours(last_hit, Direction::Forward, 1);
  // last_hit_ is left as it is. With two hits, Find shows the first and Find Next the second; a
  // further Find Next reports that there are no more and stays at the second.
  if (hits.empty()) return Inform(nothing_found);
  last_hit_ = hits.front();
  CalendarPanel->SetDate(last_hit_["T_DATETODO"].AsDate());
  // RowAt below needs the plan of the day on which the hit lies.
  ReDrawReminderGrid();
  // A hit that has a row in the day is shown there. Any other is looked for in the task grid, and
  // if the present view does not hold it, the cursor goes back to the task where it was.
  if (const std::optional<int> row = ReminderGrid->Plan().RowAt(last_hit_["T_TIMETODO"])) {
    ReminderGrid->GoToRow(*row);
  } else if (const Record before = PTMTable.Current(); !PTMTable.GotoRecord(last_hit_)) {
    PTMTable.GotoRecord(before);
  }
}

}  // namespace vantorel
