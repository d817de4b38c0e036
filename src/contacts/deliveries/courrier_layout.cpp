// The columns and the controls of the Deliveries window.
#include "contacts/deliveries/courrier_form.h"
#include "contacts/deliveries/priority_box.h"
#include "controls/date_picker.h"
#include "controls/time_edit.h"
#include "dataset/formats.h"

namespace vantorel {
namespace {

// Turns a time kept as hour and minute text into the form that durations have in the grid.
QString TimeText(const Field& hhnn) { return FormatDuration(FromHourMinuteText(hhnn.AsString())); }

}  // namespace

void TCourrierForm::DefineDeliveries() {
  Table& job = CourrierTable;
  // These fields are filled by CourrierTableCalcFields and not by the user. A new one needs its
  // value set there, and an entry in the columns below if it is to be seen.
  for (const auto& [name, size] : {std::pair("R_ORA", 13),
                                   {"R_XRONOS", 20},
                                   {"R_DURATION", 5},
                                   {"R_EIDOS", 20},
                                   {"R_COMPANY", 38},
                                   {"C_ADDRESS", 40},
                                   {"C_CITY", 20},
                                   {"R_PERSON1", 30},
                                   {"R_PERSON2", 15},
                                   {"R_COURRIER", 15}}) {
    job.AddCalculatedField(name, FieldType::Text, size);
  }
  job.SetColumns({{"R_AA", "NO", 3, 1},
                  {"R_DONETDAY", "TO BE DONE", 10, 2},
                  {"R_DATEFROM", "FROM", 10, 3},
                  {"R_DATE_TO", "TO", 10, 4},
                  {"R_ORA", "TIME", 10, 5},
                  {"R_XRONOS", "PRIORITY", 12, 6},
                  {"R_DURATION", "DURATION", 9, 7},
                  {"R_EIDOS", "TASK", 13, 8},
                  {"R_COMPANY", "COMPANY", 26, 9},
                  {"C_ADDRESS", "ADDRESS", 19, 10},
                  {"C_CITY", "CITY", 13, 11},
                  {"R_ZIP", "ZIP", 8, 12},
                  {"R_PERSON1", "ASSIGNED BY", 20, 13},
                  {"R_PERSON2", "CONTACT PERSON", 16, 14},
                  {"R_NOTES", "NOTES", 80, 15},
                  {"R_COURRIER", "COURRIER", 17, 16},
                  {"R_ID", "DEL ID", 7, 17}});
  // The number is drawn from the counter table in FinishDelivery, at the first save of a new row.
  job["R_ID"].ReadOnly = true;
  job.OnCalcFields = [this] { CourrierTableCalcFields(); };
  job.AfterInsert = [this] { CourrierTableAfterInsert(); };
  job.BeforePost = [this] { CourrierTableBeforePost(); };
}

void TCourrierForm::CourrierTableAfterInsert() {
  StartDelivery(Context(), CourrierTable);
  CourrierTable.FocusControl(CourrierTable["C_ID"]);
}

void TCourrierForm::CourrierTableBeforePost() {
  // Whether the row is a template is judged by the tab and not by the row itself. That is why
  // TabChange settles a pending edit while view_.tab still names the old tab.
  FinishDelivery(Context(), CourrierTable, view_.tab == DeliveryView::Templates, SystemTable,
                 CompanyTable);
}

// Turns the stored ids and times of one row into the texts of its calculated columns. The names
// come from lookups in other tables, so nothing here has to be saved with the job.
void TCourrierForm::CourrierTableCalcFields() {
  Table& job = CourrierTable;
  const auto id = [&](const char* field) { return Key{job[field].AsInteger()}; };
  // One lookup serves the name, the address and the city.
  const Record company = CompanyTable.Lookup("C_ID", id("C_ID"));
  // A job without an end time shows its start alone, with no dash after it.
  job["R_ORA"].Set(TimeText(job["R_TIMEFROM"]) +
                   (job["R_TIME_TO"].IsNull() ? "" : '-' + TimeText(job["R_TIME_TO"])));
  // The stored number is the item number in the combo, so 3 shows EXACT. The combo's items must
  // therefore keep the order of DeliveryPriority.
  job["R_XRONOS"].Set(PriorityCombo->itemText(job["R_PRIORITY"].AsInteger()));
  job["R_DURATION"].Set(TimeText(job["R_TIMEDONE"]));
  job["R_EIDOS"].Set(LookupName(List("RTASK"), "RTASK", job["RTASK_ID"].AsInteger()));
  job["R_COMPANY"].Set(company["C_NAME"]);
  job["C_ADDRESS"].Set(company["C_ADDRESS"]);
  job["C_CITY"].Set(company["C_CITY"]);
  job["R_PERSON1"].Set(UserTable.Lookup("S_USER_ID", id("R_P_ID_1"))["S_USERNAME"]);
  job["R_PERSON2"].Set(PeopleTable.Lookup("P_ID", id("R_P_ID_2"))["P_L_NAME"]);
  // UserTable and CourierTable are both opened on the users, the one by S_USER_ID and the other by
  // S_COURIER, so a name is looked up by the tag of its own table.
  job["R_COURRIER"].Set(CourierTable.Lookup("S_COURIER", id("R_COU_ID"))["S_USERNAME"]);
}

// Builds the record area, the grid and the menus, and sets them into the window. The controls that
// StateChanged and ShowView work on are created along the way, which is why the constructor calls
// this before ShowView.
void TCourrierForm::BuildControls() {
  Table& job = CourrierTable;
  TKVDBLookupCombo* task = ListCombo("RTASK");
  task->setObjectName("WorkLookupCombo");
  TKVDBLookupCombo* assigner =
      LookupCombo(job, "R_P_ID_1", {&UserTable, "S_USER_ID", "S_USERNAME", "S_NAMEID"});
  assigner->setObjectName("Person1LookupCombo");
  const Fields details{
      {Label("LabelCompanyName", "Company"), CompanyCombo("CompanyLookupCombo")},
      {Label("PersonLabel", "Contact Person"), PersonCombo("Person2LookupCombo")},
      {Label("TaskLabel", "Task"), task, Label("AssignedByLabel", "Assigned by"), assigner},
      {Label("NotesLabel", "Notes"), Memo(job, "R_NOTES", 3)}};
  const Item record =
      RecordArea(Row{Grow(Group("DeliveryGroup", "Delivery", details)), BuildTimeLimits()});

  TotalTime->setContentsMargins(0, 0, 16, 0);
  TotalPanel = Panel(Row{Label("TotalLabel", "Total Duration:"), TotalTime});
  // BuildGrid is called as an argument, so it has run before SetWindow starts. It leaves the
  // grid's layout in place through GridPanel, and SetWindow adds the layout commands to the edit
  // menu only when it finds one.
  SetWindow(Row{Label("IdLabel", "Delivery ID"), Narrow(ReadOnlyEdit(job, "R_ID"), 9), Stretch()},
            Column{record, BuildGrid()}, TotalPanel);
  BuildMenu();
  Grid->setFocus();
}

Item TCourrierForm::BuildTimeLimits() {
  Table& job = CourrierTable;
  TKVDBTimeEdit* duration = DurationEdit(job, "R_TIMEDONE", "00:00");
  duration->setObjectName("DurationTimeEdit");
  // The items follow the order of DeliveryPriority, since the item number is what is stored. The
  // lambda lives as long as the box, but `job` refers to the form's own table and not to a local
  // object, so it may be used after this method has returned.
  auto* priority =
      new PriorityBox("Priority",
                      {"", "ASAP (As Soon As Possible)", "ALAP (As Late As Possible)",
                       "EXACT (Exact Date & Time)", "DEADLINE"},
                      job, [&](DeliveryPriority chosen) { CheckPriority(Context(), job, chosen); });
  const Fields limits{
      {Label("FromLabel", "From"),
       Row{DayLimitEdit("R_DATEFROM"), Narrow(TimeEdit(job, "R_TIMEFROM"), 10), Stretch()}},
      {Label("ToLabel", "To"),
       Row{DayLimitEdit("R_DATE_TO"), Narrow(TimeEdit(job, "R_TIME_TO"), 10), Stretch()}},
      {Label("PriorityLabel", "Priority"), priority},
      {Label("DurationLabel", "Duration"),
       Row{Narrow(duration, 8), Stretch(),
           CheckBox("RegisteredCheck", "Registered", job, "R_REGISTER")}}};
  return Group("LimitsGroup", "Execution Time Limits", Column{limits, Stretch()});
}

// Picking another day takes back the priority, which was checked against the old one.
Item TCourrierForm::DayLimitEdit(const char* field) {
  const Item edit = DateEdit(CourrierTable, field);
  // The button is found by its name, which is the field's name with "Button" after it: R_DATEFROM
  // gives R_DATEFROMButton.
  auto* button = edit.widget->findChild<QAbstractButton*>(QString(field) + "Button");
  // Both handlers need the same value after this method has returned, so they share its ownership.
  const auto before = std::make_shared<Datum>();
  // Qt emits pressed before clicked, which makes this the last moment to note the old day.
  On(button, &QAbstractButton::pressed, [=, this] { *before = CourrierTable[field].Value(); });
  // Qt calls slots in the order in which they were connected, so this one runs after those that
  // DateEdit itself has connected to the click.
  On(button, &QAbstractButton::clicked, [=, this] {
    // With the limits 5 to 5 May and EXACT, picking 6 May as the last day sets the priority from 3
    // to 0. Picking 5 May again keeps it, and a row that is not being edited is left alone.
    if (CourrierTable.IsEditing() && CourrierTable[field].Value() != *before)
      CourrierTable["R_PRIORITY"].Set(int{NoPriority});
  });
  return edit;
}

Item TCourrierForm::BuildGrid() {
  Tabs->setObjectName("Tabs");
  Tabs->setDrawBase(false);
  // In the order of DeliveryView::Tab, because TabChange casts the tab's index to it.
  for (const char* tab : {" To Do ", " Templates ", " Completed "}) Tabs->addTab(tab);
  // Adding the first tab makes it current and emits currentChanged, so the handler is connected
  // after the tabs are in.
  On(Tabs, &QTabBar::currentChanged, [this] { TabChange(); });
  // In the order of DeliveryView::DayFilter: the second item, number 1, is ExactDay.
  RadioGroupFilter =
      Choice("RadioGroupFilter", {"", "Exact", "Exact, Asap, Alap", "To be Done on..."},
             [this] { RadioGroupFilterChange(); });
  // A picked day and a typed one confirmed with Enter take the same way as a change of the filter
  // box, so the day is read again each time.
  const Item day = DateEdit(ScheduleDate, [this] { RadioGroupFilterChange(); });
  On(ScheduleDate, &QLineEdit::returnPressed, [this] { RadioGroupFilterChange(); });
  CourierFilter =
      ChoiceCombo("CourierFilter", {&CourierTable, "S_USER_ID", "S_USERNAME", "COU_NAME"}, [this] {
        // Apply narrows the rows only for an id above 0, so a key of 0 shows the jobs of all
        // couriers. The sort goes back to the starting date with each pick.
        view_.CourierFilterId = CourierFilter->PickedKey().AsInteger();
        SortBy(DeliveryView::DateFrom);
      });
  // StateChanged turns these off on the other tabs and during an edit, as the view's courier and
  // day count only on To Do.
  to_do_controls_ = {RadioGroupFilter, day.widget, CourierFilter};

  TKVDBGrid* grid = MakeGrid("CourrierGrid", 3);
  // CopyCurrentTemplate checks the tab itself, so a double click does nothing on the other two.
  grid->OnDblClick = [this] { CopyCurrentTemplate(); };
  BuildCellEditors();
  const Row bar{Tabs,
                Stretch(),
                Label("ScheduleLabel", "Schedule"),
                RadioGroupFilter,
                day,
                Label("CourierLabel", "Courier"),
                Narrow(CourierFilter, 22)};
  return GridPanel(GridKindCourrier, grid, Column{bar, Grow(grid)}, 345);
}

// The columns edited here are calculated, so each editor is filed under the column that it covers
// but bound to the stored field behind it. In R_EIDOS, for example, the user sees a task's name
// while the combo writes RTASK_ID.
void TCourrierForm::BuildCellEditors() {
  Table& job = CourrierTable;
  const auto combo = [&](const QString& name, const char* field, const Lookup& lookup) {
    return Bound(new TKVDBLookupCombo(name, lookup), job, field);
  };
  // This box also supplies the short priority texts that CourrierTableCalcFields puts into the
  // grid.
  PriorityCombo = new PriorityBox("PriorityCombo", {"", "ASAP", "ALAP", "EXACT", "DEADLINE"}, job);
  TKVDBTimeEdit* duration = DurationEdit(job, "R_TIMEDONE", "00:15");
  duration->setObjectName("TimeEdit");
  cell_editors_ = {
      {"R_XRONOS", PriorityCombo},
      {"R_DURATION", duration},
      {"R_EIDOS", combo("TaskCell", "RTASK_ID", Lookup::OfList(List("RTASK"), "RTASK"))},
      {"R_COMPANY", CompanyCombo("CompanyCell")},
      {"R_PERSON1",
       combo("AssignerCell", "R_P_ID_1", {&UserTable, "S_USER_ID", "S_USERNAME", "S_NAMEID"})},
      {"R_PERSON2", PersonCombo("PersonCell")},
      {"R_COURRIER",
       combo("CourierCell", "R_COU_ID", {&CourierTable, "S_USER_ID", "S_USERNAME", "COU_NAME"})}};
  for (const auto& [column, editor] : cell_editors_) Grid->AddCellEditor(editor);
  // Gives null for a column without an editor, and for every column when the user's AutoEdit
  // setting is off, which the base class has passed to the table's source.
  Grid->CellEditor = [this](const Field& field) {
    const auto editor = cell_editors_.find(field.Name());
    return editor != cell_editors_.end() && CourrierTable.Source().AutoEdit() ? editor->second
                                                                              : nullptr;
  };
}

void TCourrierForm::BuildMenu() {
  // In the order of DeliveryView::Sort.
  for (const auto& [name, text] : {std::pair("DateFrom", "Date From"),
                                   {"ZipCode", "Zip Code"},
                                   {"TaskGroup", "Task Group"},
                                   {"ExecutionDate", "Execution Date"},
                                   {"User", "User"}}) {
    // The number of items made so far is the sort of the next one: DateFrom gets 0 and
    // ExecutionDate 3. The lambda takes a copy, as the variable ends with the loop's turn.
    const auto sort = static_cast<DeliveryView::Sort>(sort_items_.size());
    sort_items_.push_back(Command(name, text, [this, sort] { SortBy(sort); }));
    sort_items_.back()->setCheckable(true);
  }
  QMenu* sort = Menu("Sort", "Sort", {sort_items_.begin(), sort_items_.end()});
  // Qt reads a single ampersand as the mark of a shortcut key; two of them show one.
  QAction* assign =
      Command("AssignDates", "Assign Dates && Courier", [this] { AssignDatesClick(); });
  QAction* print = Command("PrintPreview", "Print Preview", [this] { PrintPreviewClick(); });
  QAction* complete =
      Command("MarkAsCompleted", "Mark As Completed", [this] { MarkAsCompletedClick(); });
  QAction* dial_list = AddToDialListCommand();
  // Disabling the sort menu's own action closes the whole submenu. The total time is not in this
  // list, so it can be calculated on any tab.
  to_do_commands_ = {sort->menuAction(), assign, print, complete, dial_list};
  SetPopupMenu({sort, Separator(), NewCompanyCommand(), NewPersonCommand(), Separator(), assign,
                Command("CalculateTotalTime", "Calculate Total Time",
                        [this] { CalculateTotalTime1Click(); }),
                print, complete, Separator(),
                WordProcessorMenu("Word Document (*.doc)|*.doc", false), dial_list});
}

}  // namespace vantorel
