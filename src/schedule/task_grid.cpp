/*
 * Lists tasks in a database grid, with pictures, a private text and cell editors of its own. Two
 * calculated fields turn the stored priority and duration into words, and EditorFor hands out the
 * editor that writes the stored field behind such a column. Concealed decides whether a field's
 * text is shown, and DrawCell then paints what stands in its place. The grid works on the caller's
 * tables and rights, which it holds by reference.
 */
#include "schedule/task_grid.h"

#include <QPainter>

#include "schedule/entry_dialog.h"

namespace vantorel {
namespace {

constexpr int kFixedColumns = 3;  // the indicator and the two pictures
constexpr int kIconSize = 16;
// The position of a digit is also its value and the index in PriorityCombo, so \"3\" is shown as
// EXACT.
const QString kPriorityDigits = "01234";  // the index of the combo's item, as written

}  // namespace

TaskGrid::TaskGrid(AppContext& context, Table& tasks, Table& groups, const ScheduleRights& rights)
    : TKVDBGrid("ReminderDBGrid", tasks, kFixedColumns),
      context_(context),
      tasks_(tasks),
      groups_(groups),
      rights_(rights),
      alarm_(ResourcePicture(context.Folders, "alarm.bmp")),
      recurring_(ResourcePicture(context.Folders, "recur.bmp")),
      blank_(ResourcePicture(context.Folders, "blank.bmp")),
      private_text_(context.GetLangMessage(Msg::PrivateEntry)),
      GroupLookupCombo(Bound(new TKVDBLookupCombo("GroupLookupCombo", {}), tasks, "T_TASKGRID")),
      PriorityCombo(Choice("PriorityCombo", {"", "ASAP", "ALAP", "EXACT", "DEADLINE"},
                           [this] { PriorityChosen(); })),
      RemindPanel(new DurationEntry(context, tasks, DurationEntry::Use::GridDuration)),
      GridAlarmBtn(TitleButton("GridAlarmBtn", alarm_, "Reminder")),
      GridRecurringBtn(TitleButton("GridRecurringBtn", recurring_, "Recurring")) {
  // Called from the body because CalcFields reads PriorityCombo and RemindPanel, which must exist
  // by then.
  SetUpFields();
  IDField = "T_ID";
  RequiredField = &tasks["T_DESCRIPT"];
  for (QWidget* editor : QWidgetList{GroupLookupCombo, PriorityCombo, RemindPanel}) {
    AddCellEditor(editor);
  }
  CellEditor = [this](const Field& field) { return EditorFor(field); };
  GroupLookupCombo->OnDone = [this] {
    const Key group{tasks_["T_TASKGRID"].AsInteger()};
    // The row stores the group's name beside its id, so both have to change together. Leaving the
    // combo while the row is not being edited writes nothing.
    if (tasks_.IsEditing()) tasks_["T_TASKGRNM"].Set(groups_.Lookup("PG_ID", group)["PG_NAME"]);
  };
  OnDrawDataCell = std::bind_front(&TaskGrid::DrawCell, this);
  TextColor = [this](const Field& field) {
    const QDate due = tasks_["T_DATETODO"].AsDate();
    // A task due today is not overdue yet. The validity test is needed because a missing date
    // compares below today and would turn the task red.
    const bool overdue = IsEditable() && due.isValid() && due < context_.Today();
    return overdue && field.Name() == "T_DESCRIPT" ? QColor(Qt::red) : QColor();
  };
}

void TaskGrid::SetUpFields() {
  // Both fields must exist before SetColumns names them.
  tasks_.AddCalculatedField("T_GPRIORITY", FieldType::Text, 50);
  tasks_.AddCalculatedField("T_DURATION", FieldType::Text, 10);
  tasks_.OnCalcFields = [this] { CalcFields(); };
  tasks_.SetColumns({{"T_REMINDFL", "REMINDER", 2},
                     {"T_RECUR_FL", "RECURRING", 2},
                     {"T_REM_TIME", "DAYS", 7, 1},
                     {"T_DATETODO", "EXECUTION DATE", 16, 2},
                     {"T_GPRIORITY", "PRIORITY", 14, 3},
                     {"T_DESCRIPT", "TASK", 44, 4},
                     {"T_TASKGRNM", "GROUP", 17, 5},
                     {"T_DURATION", "DURATION", 16, 6}});
  for (const char* picture : {"T_REMINDFL", "T_RECUR_FL"}) {
    tasks_[picture].ReadOnly = true;
    // Hides the flag's own text, so that only the picture from DrawCell is seen.
    tasks_[picture].Concealed = [] { return true; };
  }
  tasks_["T_DESCRIPT"].Concealed = [this] {
    const Record& task = tasks_.Current();
    // A row being entered has no id until it is saved. Its description stays visible to whoever is
    // typing it, without asking the rights.
    const bool being_entered = task["T_ID"].IsNull() && tasks_.IsInserting();
    return !being_entered && !rights_.ShowDescription(task);
  };
}

// A priority that is none of the combo's digits, as an import may leave it, makes the row a damaged
// one, which the window offers to delete.
void TaskGrid::CalcFields() {
  const QString priority = tasks_["T_PRIORITY"].AsString().trimmed();
  if (!priority.isEmpty()) {
    const qsizetype index = kPriorityDigits.indexOf(priority);
    // The length is tested as well, because indexOf would find \"12\" inside the digits and take
    // it for priority 1.
    if (priority.size() != 1 || index < 0 || index >= PriorityCombo->count()) {
      throw Error("The priority of a task cannot be read.");
    }
    tasks_["T_GPRIORITY"].Set(PriorityCombo->itemText(static_cast<int>(index)));
  }
  // The panel that edits the duration also words it, so the cell and its editor agree.
  tasks_["T_DURATION"].Set(RemindPanel->TextFor(tasks_["T_DURAT_P"].AsFloat()));
}

void TaskGrid::OfferGroupsOf(RecordId schedule_user) {
  GroupLookupCombo->SetLookup(GroupChoices(groups_, schedule_user));
}

void TaskGrid::DrawCell(QPainter& painter, const QRect& cell, const Field& field) const {
  QRect picture(0, 0, kIconSize, kIconSize);
  picture.moveCenter(cell.center());
  if (field.Name() == "T_REMINDFL") (field.AsBoolean() ? alarm_ : blank_).paint(&painter, picture);
  if (field.Name() == "T_RECUR_FL") {
    // An instance has T_RECUR_FL off, as Series writes it, and is known by T_INSTANCE instead.
    // Master and instance thus show the same picture.
    const bool recurs = field.AsBoolean() || tasks_["T_INSTANCE"].AsBoolean();
    (recurs ? recurring_ : blank_).paint(&painter, picture);
  }
  // An empty description has nothing to hide and gets no private text.
  if (field.Name() == "T_DESCRIPT" && !field.IsNull() && field.Concealed()) {
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(cell.adjusted(kCellPadding, 0, 0, 0), Qt::AlignVCenter, private_text_);
  }
}

QWidget* TaskGrid::TitleButton(const QString& name, const QIcon& picture, const QString& hint) {
  QToolButton* button = SpeedButton(name, {}, hint, {});
  button->setIcon(picture);
  // A child of the viewport, so that paintEvent can place it by the same coordinates as the cells.
  button->setParent(viewport());
  return button;
}

// The title buttons follow their columns, wherever the user has moved them.
void TaskGrid::paintEvent(QPaintEvent* event) {
  for (int column = 0; column < std::ssize(Columns()); ++column) {
    const std::string& name = Columns()[column]->Name();
    // Row -1 is the title row. Setting an unchanged geometry does nothing in Qt, so doing this at
    // each paint does not set off another.
    if (name == "T_REMINDFL") GridAlarmBtn->setGeometry(CellRect(column, -1));
    if (name == "T_RECUR_FL") GridRecurringBtn->setGeometry(CellRect(column, -1));
  }
  TKVDBGrid::paintEvent(event);
}

QWidget* TaskGrid::EditorFor(const Field& field) {
  if (!IsEditable()) return nullptr;
  if (field.Name() == "T_TASKGRNM") return GroupLookupCombo;
  if (field.Name() == "T_DURATION") return RemindPanel;
  if (field.Name() != "T_GPRIORITY") return nullptr;
  // A task without a priority gives 0, which is the combo's blank item.
  PriorityCombo->setCurrentIndex(tasks_["T_PRIORITY"].AsString().toInt());
  return PriorityCombo;
}

void TaskGrid::PriorityChosen() {
  // The choice is read before the combo is set back. If Edit then throws, the combo already shows
  // the stored priority again and the row is unchanged.
  const QString priority = QString::number(PriorityCombo->currentIndex());
  PriorityCombo->setCurrentIndex(tasks_["T_PRIORITY"].AsString().toInt());  // until it is accepted
  tasks_.Edit();
  tasks_["T_PRIORITY"].Set(priority);
}

}  // namespace vantorel
