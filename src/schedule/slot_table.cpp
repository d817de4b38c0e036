/*
 * Shows a day's slots as a table with its own painting and mouse handling. A delegate draws each
 * cell in layers: the ground from OnDrawCell, then the text, then the frame of the current cell.
 * The mouse handlers replace those of QTableWidget, so a press only moves the current cell and
 * calls the owner's handler through Guard.
 */
#include "schedule/slot_table.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "controls/guard.h"

namespace vantorel {
namespace {

class CellPainter : public QStyledItemDelegate {
 public:
  // A view does not own its delegate; the table deletes this one as its parent.
  explicit CellPainter(SlotTable* table) : QStyledItemDelegate(table), table_(*table) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    // OnDrawCell may change the pen, brush or font, and restore keeps that from the next cell.
    painter->save();
    Fire(table_.OnDrawCell, *painter, option.rect, index.row(), index.column());
    const QRect room = option.rect.adjusted(3, 0, -3, 0);
    painter->setPen(option.palette.color(QPalette::Text));
    painter->drawText(
        room, index.data(Qt::TextAlignmentRole).toInt() | Qt::TextSingleLine,
        option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, room.width()));
    if (index == table_.currentIndex()) {
      painter->setPen(QPen(Qt::blue, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
      painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
    }
    painter->restore();
  }

 private:
  const SlotTable& table_;
};

}  // namespace

SlotTable::SlotTable(const QString& name) {
  setObjectName(name);
  setItemDelegate(new CellPainter(this));
  setEditTriggers(NoEditTriggers);
  // Only the current cell counts, and CellPainter marks it.
  setSelectionMode(NoSelection);
  setTabKeyNavigation(false);
  setCornerButtonEnabled(false);
  // The style draws the grid's lines in a shade of the window's colour, which may be dark.
  QPalette plain;
  plain.setColor(QPalette::Window, Qt::white);
  setPalette(plain);
  for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setMinimumSectionSize(1);
    header->setSectionResizeMode(QHeaderView::Fixed);
  }
  verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
}

void SlotTable::SetTimes(const QStringList& times) {
  setRowCount(static_cast<int>(times.size()));
  setVerticalHeaderLabels(times);
}

void SlotTable::SetText(int row, int column, const QString& text, Qt::Alignment side) {
  // Items are made on the first write. TextAt asks the model instead, which gives an empty text
  // for a cell without one.
  if (item(row, column) == nullptr) setItem(row, column, new QTableWidgetItem);
  item(row, column)->setText(text);
  item(row, column)->setData(Qt::TextAlignmentRole, (side | Qt::AlignVCenter).toInt());
}

QString SlotTable::TextAt(int row, int column) const {
  return model()->index(row, column).data().toString();
}

bool SlotTable::IsOnCurrentCell(const QMouseEvent& event) const {
  // Off the cells indexAt is invalid, and so is the current index before one is set. Two invalid
  // indexes are equal, hence the test.
  return event.button() == Qt::LeftButton && currentIndex().isValid() &&
         indexAt(event.pos()) == currentIndex();
}

void SlotTable::mousePressEvent(QMouseEvent* event) {
  // Any button moves the current cell, but only the left one goes on to OnPress.
  if (indexAt(event->pos()).isValid()) setCurrentIndex(indexAt(event->pos()));
  if (IsOnCurrentCell(*event)) Guard(this, OnPress);
}

void SlotTable::mouseDoubleClickEvent(QMouseEvent* event) {
  if (IsOnCurrentCell(*event)) Guard(this, OnDblClick);
}

}  // namespace vantorel
