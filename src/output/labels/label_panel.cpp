/*
 * Edits a label layout with the mouse. A press selects an item and starts moving or widening it,
 * moves go through Drag, and the release ends the drag; a new item waits in placing_ until a
 * release puts it down. SelectedItem and edited_ are indexes into the layout's items, so an open
 * text edit is finished before the list is replaced or an item is removed. Fit sizes an item, and
 * LabelGrid keeps corners and widths within the label.
 */
#include "output/labels/label_panel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>

#include "controls/guard.h"

namespace vantorel {
namespace {

// The last five pixels of the box: one at x 10 and 40 wide ends at 49, so 45 to 49 count.
bool IsOnRightEdge(const LabelItem& item, QPoint point) { return point.x() > item.box.right() - 5; }

}  // namespace

LabelPanel::LabelPanel(const Dataset& rows) : SourceTable(rows) {
  setObjectName("LabelPanel");
  // Moves must arrive without a button held, or the cursor could not show where an item can be
  // widened.
  setMouseTracking(true);
  LabelEdit->setParent(this);
  LabelEdit->hide();
  On(LabelEdit, &QLineEdit::editingFinished, [this] { LabelEditExit(); });
}

void LabelPanel::SetLayout(LabelLayout layout) {
  // Must come first, for the pending text belongs to an item of the old layout.
  LabelEditExit();
  layout_ = std::move(layout);
  SelectedItem.reset();
  update();
}

// Items that the label no longer holds are brought inside, as a move by nothing would.
void LabelPanel::SetLabelSize(QSizeF inches) {
  // Comes before the loop, because rect() and Grid() take the label's size from the widget. A
  // label of 4 by 1.5 inches becomes 384 by 144 pixels.
  setFixedSize((inches.boundedTo({20, 20}) * kLayoutPixelsPerInch).toSize().expandedTo({1, 1}));
  for (LabelItem& item : layout_.LabelItems) {
    if (!rect().contains(item.box))
      item.box.moveTo(Grid().CalculateNewOrigin(item.box.topLeft(), item.box.size()));
  }
  update();
}

void LabelPanel::SetLabelFont(const QFont& font, const QColor& color) {
  layout_.font = font;
  layout_.color = color;
  // The cell changes with the font, so items are sized afresh. A field's width set by dragging
  // gives way to its starting width.
  for (LabelItem& item : layout_.LabelItems) Fit(item, item.box.topLeft());
  update();
}

// Gives the item the size that it starts with, and a place on the grid.
void LabelPanel::Fit(LabelItem& item, QPoint corner) const {
  const LabelGrid grid = Grid();
  QSize box(QFontMetrics(layout_.ScreenFont()).horizontalAdvance(item.text), grid.cell.height());
  if (item.kind == LabelItem::FieldItem) {
    const Field* field = LabelLayout::FieldOf(item, SourceTable);
    // The left edge is found with a single cell first, because the width depends on the room to
    // the right of it. With cells of 8, a display width of 10 asks for 80, but gets 60 if the
    // label ends there.
    const int left = grid.CalculateNewOrigin(corner, grid.cell).x();
    box.setWidth(grid.SnapWidth(
        field != nullptr ? field->DisplayWidth() * grid.cell.width() : item.box.width(), left));
  }
  // Even an item with empty text keeps a box five pixels wide, which can still be hit with the
  // mouse.
  item.box = {grid.CalculateNewOrigin(corner, box), box.expandedTo({5, 1})};
}

void LabelPanel::StartPlacing(LabelItem item) {
  placing_ = std::move(item);
  DesignMode = Mode::Placing;
  setCursor(Qt::CrossCursor);
}

void LabelPanel::Place(QPoint at) {
  // Runs before anything is added, so that a handler that throws leaves the items and the
  // selection as they were.
  Fire(BeforePlace, placing_);
  Fit(placing_, at);
  // The size before the item is added is the index that it will have.
  SelectedItem = layout_.LabelItems.size();
  layout_.LabelItems.push_back(placing_);
  update();
  if (placing_.kind == LabelItem::TextItem) ChangeText();
}

void LabelPanel::ChangeText() {
  if (!SelectedItem) return;
  edited_ = SelectedItem;
  LabelEdit->setText(Selected().text);
  LabelEdit->setGeometry({Selected().box.topLeft(),
                          QSize(Selected().box.width() + 50, LabelEdit->sizeHint().height())});
  LabelEdit->show();
  LabelEdit->setFocus();
  LabelEdit->selectAll();
}

void LabelPanel::LabelEditExit() {
  // The index is taken out first, because hiding the editor can take its focus and bring this
  // method back, which then finds nothing to do. For the same reason it may be called when nothing
  // is being edited.
  const std::optional<size_t> index = std::exchange(edited_, std::nullopt);
  if (!index) return;
  LabelItem& item = layout_.LabelItems.at(*index);
  item.text = LabelEdit->text();
  Fit(item, item.box.topLeft());
  LabelEdit->hide();
  update();
}

void LabelPanel::Remove() {
  // Removing an item shifts the indexes after it, so the edit is written back while its index
  // still holds.
  LabelEditExit();
  if (const auto index = std::exchange(SelectedItem, std::nullopt)) {
    layout_.LabelItems.erase(layout_.LabelItems.begin() + static_cast<ptrdiff_t>(*index));
  }
  update();
}

std::optional<size_t> LabelPanel::ItemAt(QPoint point) const {
  // Searched backwards, since later items are painted over earlier ones and the topmost should be
  // hit.
  for (size_t index = layout_.LabelItems.size(); index-- > 0;) {
    if (layout_.LabelItems[index].box.contains(point)) return index;
  }
  return {};
}

bool LabelPanel::event(QEvent* event) {
  bool handled = true;
  // The handlers below run inside this guard, which keeps an exception from BeforePlace or OnMenu
  // out of Qt's event loop. The event then counts as handled.
  Guard(this, [&] { handled = QWidget::event(event); });
  return handled;
}

void LabelPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.setFont(layout_.ScreenFont());
  for (const LabelItem& item : layout_.LabelItems) {
    painter.fillRect(item.box, Qt::lightGray);
    painter.setPen(Qt::white);
    painter.drawRect(item.box.adjusted(0, 0, -1, -1));
    painter.setPen(layout_.color);
    painter.drawText(item.box, Qt::AlignLeft | Qt::TextSingleLine, item.text);
  }
}

void LabelPanel::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  LabelEditExit();
  if (DesignMode == Mode::Placing) return;
  SelectedItem = ItemAt(event->pos());
  if (!SelectedItem) return;
  // Keeps the item under the pointer where it was gripped. A box at x 40 pressed at 47 gives 7, so
  // a pointer at 67 asks for 60, which cells of 8 turn into 56.
  GrabOffset = event->pos() - Selected().box.topLeft();
  DesignMode = IsOnRightEdge(Selected(), event->pos()) ? Mode::Widening : Mode::Moving;
  if (DesignMode == Mode::Moving) setCursor(Qt::ClosedHandCursor);
}

void LabelPanel::mouseMoveEvent(QMouseEvent* event) {
  if (DesignMode != Mode::Idle) return Drag(event->pos());
  const std::optional<size_t> under = ItemAt(event->pos());
  setCursor(under && IsOnRightEdge(layout_.LabelItems[*under], event->pos()) ? Qt::SplitHCursor
                                                                             : Qt::ArrowCursor);
}

void LabelPanel::Drag(QPoint to) {
  if (DesignMode == Mode::Placing || DesignMode == Mode::Idle || !SelectedItem) return;
  QRect& box = Selected().box;
  if (DesignMode == Mode::Moving) {
    box.moveTo(Grid().CalculateNewOrigin(to - GrabOffset, box.size()));
    // Only the nearest scroll area around the panel follows the box.
    for (QWidget* outer = parentWidget(); outer != nullptr; outer = outer->parentWidget()) {
      if (auto* desk = qobject_cast<QScrollArea*>(outer)) {
        desk->ensureVisible(box.center().x(), box.center().y(), box.width() / 2, box.height() / 2);
        break;
      }
    }
  }
  if (DesignMode == Mode::Widening) box.setWidth(Grid().SnapWidth(to.x() - box.x(), box.x()));
  update();
}

void LabelPanel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // Placing ends before the item is placed, so that a refused one leaves the panel usable.
  const bool placing = DesignMode == Mode::Placing;
  if (!placing) Drag(event->pos());
  DesignMode = Mode::Idle;
  unsetCursor();
  update();
  if (placing) Place(event->pos());
}

void LabelPanel::contextMenuEvent(QContextMenuEvent* event) {
  if (DesignMode != Mode::Idle) return;
  LabelEditExit();
  // Selects the item for ChangeText and Remove, which the menu may call. The pointer handed to
  // OnMenu leads into the item list and holds only until items are added or removed.
  SelectedItem = ItemAt(event->pos());
  Fire(OnMenu, SelectedItem ? &Selected() : nullptr, event->globalPos());
}

}  // namespace vantorel
