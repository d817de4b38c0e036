#pragma once

#include <QTableWidget>

#include "base/handler.h"

namespace vantorel {

// A grid whose rows are the time slots of a day. The current cell has a blue frame.
class SlotTable : public QTableWidget {
 public:
  explicit SlotTable(const QString& name);

  void SetTimes(const QStringList& times);  // one row for each
  void SetText(int row, int column, const QString& text, Qt::Alignment side = Qt::AlignLeft);
  QString TextAt(int row, int column) const;
  QRect CellRect(int row, int column) const { return visualRect(model()->index(row, column)); }

  // Paints the cell's ground; its text goes on top.
  std::function<void(QPainter&, const QRect&, int row, int column)> OnDrawCell;
  // The left button, on a cell that has become the current one.
  Handler OnPress, OnDblClick;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  // The current cell stays where it was pressed, so that it can be dragged.
  void mouseMoveEvent(QMouseEvent*) override {}

 private:
  bool IsOnCurrentCell(const QMouseEvent& event) const;
};

}  // namespace vantorel
