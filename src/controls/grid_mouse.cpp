/*
 * Turns presses, drags and the wheel into moves of the current cell, picked rows and changed
 * columns. A press on the titles may start a drag, kept in title_drag_ until the button is
 * released; other presses go through PressCell. Sizing takes effect during the drag, but a moved
 * column lands only on release.
 */
#include <QMouseEvent>
#include <QScrollBar>

#include "controls/grid.h"

namespace vantorel {

// The column whose right border, in the title row, is under the point.
std::optional<int> TKVDBGrid::BorderAt(QPoint point) const {
  constexpr int kReach = 4;
  if (!Has(dgColumnResize) || LineAt(point.y()) >= 0) return {};
  // Looking 4 pixels to the left finds the column even from just beyond its border. With a right
  // edge at 99, x from 96 to 103 counts.
  const int column = ColumnAt(point.x() - kReach);
  if (column < 0 || column >= ColumnCount() || CellRect(column, -1).right() - point.x() >= kReach)
    return {};
  return column;
}

void TKVDBGrid::mousePressEvent(QMouseEvent* event) {
  if (Data() == nullptr) return;
  const QPoint at = event->pos();
  if (LineAt(at.y()) >= 0 || !Has(dgColumnResize)) return PressCell(*event);
  UpdateSelection(*event, false);
  if (event->button() != Qt::LeftButton) return;
  if (const std::optional<int> border = BorderAt(at)) {
    // The target equals the column, so the release moves nothing after sizing.
    title_drag_ = {*border, true, *border};
  } else if (FieldAt(at) != nullptr) {
    title_drag_ = {ColumnAt(at.x()), false, ColumnAt(at.x())};
  }
}

void TKVDBGrid::PressCell(const QMouseEvent& event) {
  // Both are worked out before GoToRowAt, which may change the rows in view; they stand for the
  // cell that was pressed.
  const int column = ColumnAt(event.pos().x());
  const int line = LineAt(event.pos().y());
  const bool on_row = GoToRowAt(event.pos());
  if ((on_row || line < 0) && column >= 0 && column < ColumnCount()) MoveToColumn(column);
  UpdateSelection(event, on_row);
  if ((on_row || line < 0) && column < ColumnCount() && !link_.IsEditing()) {
    // The indicator, column -1, is reported as 0, and so is the title row, line -1.
    Fire(OnMyMouseDown, event, column + IndicatorCount(), line + (Has(dgTitles) ? 1 : 0));
  }
}

bool TKVDBGrid::GoToRowAt(QPoint point) {
  const int line = LineAt(point.y());
  if (line < 0 || line >= static_cast<int>(Rows().size())) return false;
  // A click on the current row neither saves it nor closes its editor.
  if (line == CurrentLine()) return true;
  // By its record, since saving the current row may move it in the order.
  const Record row = Rows()[line];
  Data()->GotoRecord(row);
  HideEditor();
  PlaceEditors();
  return true;
}

// Reads the ID from the current record, so GoToRowAt has to come first. Ctrl and the left button
// toggle a row: removeOne takes out an ID that is there, and only when it finds none is the ID
// added.
void TKVDBGrid::UpdateSelection(const QMouseEvent& event, bool on_row) {
  if (IDField.empty()) return;
  if (event.button() != Qt::LeftButton || !(event.modifiers() & Qt::ControlModifier)) {
    // The pop-up menu's commands act on the selection, so the click that opens it keeps it.
    if (event.button() != Qt::RightButton) selected_ids_.clear();
  } else if (const QString id = (*Data())[IDField].AsString();
             on_row && !selected_ids_.removeOne(id)) {
    selected_ids_ << id;
  }
  viewport()->update();
}

void TKVDBGrid::mouseMoveEvent(QMouseEvent* event) {
  if (!title_drag_) {
    return BorderAt(event->pos()) ? viewport()->setCursor(Qt::SplitHCursor)
                                  : viewport()->unsetCursor();
  }
  if (title_drag_->sizing) {
    const int digit = fontMetrics().horizontalAdvance('0');
    const int width = event->pos().x() - CellRect(title_drag_->column, -1).left();
    // Rounded to whole characters: with digits 8 wide, a width of 97 gives (97 - 12 + 4) / 8 = 11.
    columns_[title_drag_->column]->SetDisplayWidth((width - 2 * kCellPadding + digit / 2) / digit);
  } else {
    title_drag_->target = std::clamp(ColumnAt(event->pos().x()), 0, ColumnCount() - 1);
    viewport()->update();
  }
}

void TKVDBGrid::mouseReleaseEvent(QMouseEvent* event) {
  if (const auto drag = std::exchange(title_drag_, std::nullopt);
      drag && drag->target != drag->column) {
    // The field's own index is used, since hidden fields have one too and column numbers skip
    // them.
    columns_[drag->column]->SetIndex(columns_[drag->target]->Index());
  }
  Fire(OnMouseUp, *event);
}

// Qt sends this in place of the second press, so quick clicks on the titles or with another button
// are handled as presses.
void TKVDBGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || LineAt(event->pos().y()) < 0)
    return mousePressEvent(event);
  if (Data() != nullptr) Fire(OnDblClick);
}

void TKVDBGrid::wheelEvent(QWheelEvent* event) {
  constexpr int kAnglePerRow = 40;
  const QPoint angle = event->angleDelta();
  if (std::abs(angle.x()) > std::abs(angle.y()) || (event->modifiers() & Qt::ShiftModifier)) {
    return horizontalScrollBar()->setValue(horizontalScrollBar()->value() - angle.x() - angle.y());
  }
  // Scrolling moves the cursor, which would save a record that the user is still working on.
  if (Data() == nullptr || link_.IsEditing()) return;
  // The remainder is carried over, so small touchpad steps add up: three of 15 make 45, one row
  // with 5 left. A turn of 120 moves three rows up.
  wheel_angle_ -= angle.y();
  const int rows = wheel_angle_ / kAnglePerRow;
  wheel_angle_ %= kAnglePerRow;
  Rows();
  rows_.KeepLineDuring([&] { MoveRows(rows); });
}

}  // namespace vantorel
