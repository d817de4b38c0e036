#include "schedule/day_grid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>

#include "controls/guard.h"
#include "dataset/formats.h"
#include "schedule/times.h"

namespace vantorel {
namespace {

constexpr int kLongestText = 100;
constexpr int kIconSize = 16;
const QColor kStartColor(0, 255, 0);
const QColor kContinuationColor(255, 255, 0);

bool IsEnter(const QKeyEvent& event) {
  return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

bool IsTyping(const QKeyEvent& event) {
  const bool erases = event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Delete;
  return erases || TypesText(event);
}

}  // namespace

DayGrid::DayGrid(const QIcon& alarm, CalendarNames names)
    : SlotTable("ReminderGrid"),
      alarm_(alarm),
      names_(std::move(names)),
      editor_(new TEdit("SlotEdit", CharCase::ecNormal, kLongestText)) {
  setColumnCount(2);
  setHorizontalHeaderItem(kText, new QTableWidgetItem);
  setHorizontalHeaderItem(kAlarm, new QTableWidgetItem(alarm, {}));
  QFont bold = font();
  bold.setBold(true);
  horizontalHeaderItem(kText)->setFont(bold);
  horizontalHeader()->setSectionResizeMode(kText, QHeaderView::Stretch);
  setColumnWidth(kAlarm, kIconSize + 10);
  OnDrawCell = std::bind_front(&DayGrid::DrawCell, this);

  editor_->setParent(viewport());
  editor_->hide();
  editor_->installEventFilter(this);
}

void DayGrid::Show(const DayPlan& plan) {
  plan_ = plan;
  QStringList times;
  for (int row = 0; row < plan.Count(); ++row) times << FormatTime(plan[row].time);
  SetTimes(times);
  horizontalHeaderItem(kText)->setText(names_.DayInFull(plan[0].date));
  for (int row = 0; row < plan.Count(); ++row) SetText(row, kText, plan[row].text);
  if (!currentIndex().isValid()) setCurrentCell(0, kText);
  viewport()->update();
}

void DayGrid::GoToRow(int row) {
  setCurrentCell(std::clamp(row, 0, rowCount() - 1), kText);
  scrollTo(currentIndex(), PositionAtCenter);
  setFocus();
}

void DayGrid::StepAside() {
  const int row = currentRow();
  setCurrentCell(row + 1 < rowCount() ? row + 1 : std::max(row - 1, 0), currentColumn());
}

void DayGrid::DrawCell(QPainter& painter, const QRect& cell, int row, int column) const {
  const DaySlot& slot = plan_[row];
  if (column == kText && slot.SlotState != DaySlot::Free) {
    painter.fillRect(cell, slot.SlotState == DaySlot::Start ? kStartColor : kContinuationColor);
  }
  if (column == kAlarm && slot.SlotAlarm()) {
    QRect place(0, 0, kIconSize, kIconSize);
    place.moveCenter(cell.center());
    alarm_.paint(&painter, place);
  }
}

void DayGrid::keyPressEvent(QKeyEvent* event) {
  if (EditPending()) return event->ignore();  // a key that the editor had no use for
  if (!IsTyping(*event) && !IsEnter(*event) && event->key() != Qt::Key_F2) {
    return SlotTable::keyPressEvent(event);
  }
  Guard(this, [&] { BeginTyping(*event); });
}

void DayGrid::resizeEvent(QResizeEvent* event) {
  SlotTable::resizeEvent(event);
  editor_->resize(columnWidth(kText), editor_->height());
}

void DayGrid::BeginTyping(QKeyEvent& event) {
  if (currentColumn() != kText) return;
  const DaySlot& slot = plan_[currentRow()];
  if (slot.SlotState == DaySlot::Continuation || !CanEdit(slot)) return;
  EditRow = slot;
  scrollTo(currentIndex());
  editor_->setGeometry(CellRect(currentRow(), kText));
  editor_->setText(slot.text);
  editor_->selectAll();
  editor_->show();
  editor_->setFocus();
  if (IsTyping(event)) editor_->event(&event);
}

void DayGrid::HideEditor() {
  EditRow.reset();
  if (window()->focusWidget() == editor_) setFocus();
  editor_->hide();
}

void DayGrid::WritePendingText() {
  if (!EditPending()) return;
  const DaySlot slot = *EditRow;
  const QString text = editor_->text().trimmed();
  HideEditor();
  try {
    if (text != slot.text) OnTyped(slot, text);
  } catch (const Error&) {
    EditRow = slot;
    editor_->show();
    editor_->setFocus();
    throw;
  }
}

bool DayGrid::HandleEditorKey(QKeyEvent& event) {
  const bool moves =
      QList<int>{Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown}.contains(event.key());
  if (event.key() == Qt::Key_Escape) {
    HideEditor();
  } else if (!moves && !IsEnter(event)) {
    return false;
  } else if (Guard(this, [this] { WritePendingText(); }) && moves) {
    SlotTable::keyPressEvent(&event);
  }
  event.accept();
  return true;
}

bool DayGrid::eventFilter(QObject* receiver, QEvent* event) {
  if (receiver != editor_) return SlotTable::eventFilter(receiver, event);
  if (event->type() == QEvent::KeyPress) return HandleEditorKey(static_cast<QKeyEvent&>(*event));
  if (event->type() == QEvent::MouseButtonDblClick) {
    Guard(this, OnDblClick);
    return true;
  }
  if (event->type() == QEvent::FocusOut && IsLeaving(static_cast<QFocusEvent&>(*event))) {
    // No dialog may open in the middle of a change of focus.
    GuardLater(this, [this] {
      if (window()->focusWidget() != editor_ && !AnotherWindowIsInFront(*this)) WritePendingText();
    });
  }
  return false;
}

}  // namespace vantorel
