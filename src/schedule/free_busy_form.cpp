/*
 * Draws a grid of days by time slots that shows when the listed users are busy, and hands back the
 * slot that is picked. A new date or interval goes through BuildGrid, which replaces busy_, labels
 * the grid and has CheckBusyTimes fill it from the schedule table. Painting, highlighting and
 * picking take their times from busy_, so a user who is added to the list or removed from it
 * counts only from the next check. Rows and slots differ by one when a row of day numbers is on
 * top, and SlotOf converts between them.
 */
#include "schedule/free_busy_form.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>

#include "core/months.h"
#include "dataset/formats.h"
#include "schedule/rights.h"
#include "schedule/times.h"

namespace vantorel {
namespace {

// The values are the positions of the two items in SelectFrom, so both must keep the same order.
enum Source { Groups, Users };

// In the order of BusyTimes::State.
const QColor kStateColors[] = {Qt::transparent, {0, 128, 0}, {192, 192, 192}, {128, 128, 128}};

RecordId UserOf(const QListWidgetItem& item) { return item.data(Qt::UserRole).toInt(); }

}  // namespace

TFreeBusyForm::TFreeBusyForm(QWidget* parent, AppContext& context, Picks picks, QDate start_date,
                             RecordId first_user)
    : TDialog(parent, context, "FreeBusyForm", "Free/Busy Time"),
      picks_(picks),
      FreeBusyStartDate(start_date),
      FreeBusyUserID(first_user),
      PTMTable(AddTable("PTMTable", ScheduleTable(context), "FREEBUSY")),
      UserTable(AddTable("UserTable", context.Users(), "S_USER_ID")),
      GroupTable(AddTable("GroupTable", context.Common("US_GROUP.DBF"), "UG_ID")),
      busy_(context.User, start_date, context.User.TimeSlotIndex),
      CalendarPanel(new TKVCalendarPanel(context)) {
  // SelectFrom, SelectCombo and IntervalCombo are null until this has run.
  BuildControls();
  SelectFrom->OnClick = [this] { SwitchChoices(); };
  SelectFrom->SetItemIndex(Users);
  SelectCombo->ClearDisplayValue = true;
  CalendarPanel->OnChange = [this] { BuildGrid(); };
  UserList->setObjectName("UserList");
  UserList->setSelectionMode(QAbstractItemView::NoSelection);
  // Deleting a QListWidgetItem also takes it out of its list. The grid keeps showing this user's
  // times until they are checked again.
  On(UserList, &QListWidget::doubleClicked, [this] { delete UserList->currentItem(); });

  WorkGrid->setColumnCount(BusyTimes::kDays);
  WorkGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  WorkGrid->setMinimumWidth(fontMetrics().horizontalAdvance("0000") * (BusyTimes::kDays + 3));
  WorkGrid->OnDrawCell = std::bind_front(&TFreeBusyForm::DrawCell, this);
  // A press on the cell that is already current sends no currentCellChanged, so presses are
  // handled as well.
  WorkGrid->OnPress = [this] { HighlightCurrentCell(); };
  WorkGrid->OnDblClick = [this] { PickCurrentCell(); };
  On(WorkGrid, &QTableWidget::currentCellChanged, [this] { HighlightCurrentCell(); });
}

void TFreeBusyForm::BuildControls() {
  IntervalCombo = Choice("IntervalCombo", IntervalNames(), [this] { BuildGrid(); });
  SelectFrom = new TRadioGroup("SelectFrom", "Select From", {"Groups", "Users"}, 2);
  SelectCombo = ChoiceCombo("SelectCombo", {}, [this] { AddChoice(); });
  UserList->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  UserList->setMinimumHeight(6 * fontMetrics().height());
  SetContent(Column{
      Grow(Row{Grow(WorkGrid), Column{CalendarPanel,
                                      Button("TodayButton", "Today",
                                             [this] { CalendarPanel->SetDate(Context().Today()); }),
                                      SelectFrom, SelectCombo, Grow(UserList)}}),
      Row{Label("IntervalLabel", "Time Interval"), IntervalCombo, Stretch(),
          Button("CheckButton", "Check Busy Times", [this] { CheckBusyTimes(); }),
          Button("CloseBtn", "Close", [this] { reject(); })}});
}

void TFreeBusyForm::FormShow() {
  IntervalCombo->setCurrentIndex(Context().User.TimeSlotIndex);
  // The user whose time is being planned is shown whatever he grants.
  AddUser(UserTable.Lookup("S_USER_ID", {FreeBusyUserID}), false);
  CalendarPanel->SetDate(FreeBusyStartDate);
  // The first user and the date have to be in place by now, since this ends by checking the listed
  // users.
  BuildGrid();
  WorkGrid->setFocus();
}

void TFreeBusyForm::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (!enter || !WorkGrid->hasFocus()) return TDialog::keyPressEvent(event);
  Guard(this, [this] { PickCurrentCell(); });
}

void TFreeBusyForm::SwitchChoices() {
  SelectCombo->SetLookup(SelectFrom->ItemIndex() == Users
                             ? Lookup{&UserTable, "S_USER_ID", "S_USERNAME", "S_NAMEID"}
                             : Lookup{&GroupTable, "UG_ID", "UG_NAME", "UG_NAMEID"});
}

void TFreeBusyForm::AddChoice() {
  const Lookup& choices = SelectCombo->CurrentLookup();
  const RecordId chosen = (*choices.LookupSource)[choices.LookupField].AsInteger();
  // The choice is read from the current row of the lookup's own table. One without a positive id
  // empties the list.
  if (chosen <= 0) return UserList->clear();
  if (SelectFrom->ItemIndex() == Users) return AddUser(UserTable.Current());
  for (const Record& user : UserTable.Select("S_USER_ID", {})) {
    // A user belongs to the group if its id is in his S_T_GROUP list. AddUser passes over members
    // who are listed already or do not show their times.
    if (std::ranges::count(ParseUserGroupList(user["S_T_GROUP"].AsString()), chosen) > 0) {
      AddUser(user);
    }
  }
}

void TFreeBusyForm::AddUser(const Record& user, bool by_rights) {
  const RecordId id = user["S_USER_ID"].AsInteger();
  if (id <= 0 || std::ranges::count(ListedUsers(), id) > 0 ||
      (by_rights && !ShowsBusyTimes(Context(), id)))
    return;
  (new QListWidgetItem(user["S_USERNAME"].AsString(), UserList))->setData(Qt::UserRole, id);
}

std::vector<RecordId> TFreeBusyForm::ListedUsers() const {
  std::vector<RecordId> users;
  users.reserve(UserList->count());
  for (int i = 0; i < UserList->count(); ++i) users.push_back(UserOf(*UserList->item(i)));
  return users;
}

void TFreeBusyForm::BuildGrid() {
  // The slot times, the dates and the number of rows all come from busy_, so it is replaced before
  // anything is labelled.
  busy_ = BusyTimes(Context().User, CalendarPanel->SelectedDate(), IntervalCombo->currentIndex());
  const bool offers_days = picks_ == Picks::FreeSlotOrDay;
  // With this extra row on top, grid row 1 is slot 0.
  QStringList times = offers_days ? QStringList{" "} : QStringList();
  for (int slot = 0; slot < busy_.SlotCount(); ++slot) times << FormatTime(busy_.TimeOf(slot));
  WorkGrid->SetTimes(times);

  const CalendarNames names = CalendarNamesOf(Context());
  QStringList titles;
  for (int day = 0; day < BusyTimes::kDays; ++day) {
    const QDate date = busy_.DateOf(day);
    const QString letter = names.ShortDay(date);
    const QString number = QString::number(date.day());
    titles << (offers_days ? letter : letter + '\n' + number);
    if (offers_days) WorkGrid->SetText(0, day, number, Qt::AlignHCenter);
  }
  WorkGrid->setHorizontalHeaderLabels(titles);
  CheckBusyTimes();
}

void TFreeBusyForm::CheckBusyTimes() {
  const Hourglass waiting;
  busy_.Check(PTMTable, ListedUsers());
  // The red names belong to the cell as it was before this check.
  Highlight({});
  // DrawCell paints from busy_ and not from cell items, so Qt does not notice by itself that the
  // picture is out of date.
  WorkGrid->viewport()->update();
}

void TFreeBusyForm::DrawCell(QPainter& painter, const QRect& cell, int row, int day) const {
  const int slot = SlotOf(row);
  if (slot < 0 || busy_.DateOf(day).dayOfWeek() > Qt::Friday) {
    painter.fillRect(cell, palette().color(QPalette::Disabled, QPalette::Base));
  }
  // The bar leaves 4 pixels free on each side, so a cell 60 pixels wide gets a bar of 52 and the
  // shade of a weekend stays visible beside it. The row of day numbers has no state to look up.
  if (slot >= 0)
    painter.fillRect(cell.adjusted(4, 0, -4, 0), kStateColors[busy_.StateAt(day, slot)]);
}

void TFreeBusyForm::Highlight(const std::vector<RecordId>& users) {
  for (int i = 0; i < UserList->count(); ++i) {
    QListWidgetItem& item = *UserList->item(i);
    item.setForeground(std::ranges::count(users, UserOf(item)) > 0 ? QBrush(Qt::red) : QBrush());
  }
}

void TFreeBusyForm::HighlightCurrentCell() {
  const int slot = SlotOf(WorkGrid->currentRow());
  // Without a current cell the row is -1. BuildGrid replaces busy_ before it changes the rows, so
  // a signal in between can also carry a row past the new last slot.
  if (slot < 0 || slot >= busy_.SlotCount()) return Highlight({});
  Highlight(busy_.UsersAt(WorkGrid->currentColumn(), slot));
}

void TFreeBusyForm::PickCurrentCell() {
  if (!WorkGrid->currentIndex().isValid()) return;
  const int day = WorkGrid->currentColumn();
  const int slot = SlotOf(WorkGrid->currentRow());
  // The row of day numbers is never busy, and counts as a free slot.
  const int free_minutes = slot < 0 ? busy_.SlotLength() + busy_.FreeMinutesFrom(day, 0)
                                    : busy_.FreeMinutesFrom(day, slot);
  // A day that is busy from its first slot still gives its day row the length of one slot, and so
  // passes this test.
  if (picks_ == Picks::FreeSlotOrDay && free_minutes == 0) return;
  // With FreeSlotOrDay, row 0 is slot -1 and gives FreeBusyRow 0 without a time, while row 3 is
  // slot 2 and gives 3. With AnySlot, row 3 is slot 3 and gives 4.
  picked_ = {busy_.DateOf(day), IntervalCombo->currentIndex(), slot + 1,
             slot < 0 ? QTime() : busy_.TimeOf(slot), free_minutes};
  Fire(OnPicked, picked_);
  accept();
}

}  // namespace vantorel
