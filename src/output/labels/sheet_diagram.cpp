/*
 * Draws the top left corner of a sheet with four labels and marks its margins, label size and gaps
 * along both axes. The measures are fixed pixels that suit the widget's fixed size, not those of a
 * real sheet.
 */
#include "output/labels/sheet_diagram.h"

#include <QPainter>

namespace vantorel {

void SheetDiagram::paintEvent(QPaintEvent*) {
  constexpr int kMargin = 36, kWidth = 104, kHeight = 62, kGap = 30;
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.setPen(palette().mid().color().darker(120));
  painter.setBrush(palette().alternateBase());
  // The second column starts at 170 and runs past the widget's right edge, which cuts it off.
  for (const int x : {kMargin, kMargin + kWidth + kGap}) {
    for (const int y : {kMargin, kMargin + kHeight + kGap})
      painter.drawRoundedRect(x, y, kWidth, kHeight, 4, 4);
  }
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));

  painter.setPen(palette().highlight().color());
  const auto mark = [&](QPoint from, QPoint to, const QString& name) {
    const bool across = from.y() == to.y();
    const QPoint tick = across ? QPoint(0, 3) : QPoint(3, 0);
    painter.drawLines(QList<QLine>{{from, to}, {from - tick, from + tick}, {to - tick, to + tick}});
    QRect place(0, 0, 26, 16);
    place.moveCenter((from + to) / 2 + (across ? QPoint(0, -10) : QPoint(14, 0)));
    painter.drawText(place, Qt::AlignCenter, name);
  };
  const int line = kMargin + kHeight - 12, column = kMargin + 14;
  int x = 0, y = 0, number = 0;
  // The spans follow each other from the sheet's corner: X1 covers 0 to 36, X2 36 to 140 and X3
  // 140 to 170.
  for (const QSize span : {QSize(kMargin, kMargin), QSize(kWidth, kHeight), QSize(kGap, kGap)}) {
    ++number;
    mark({x, line}, {x + span.width(), line}, QString("X%1").arg(number));
    mark({column, y}, {column, y + span.height()}, QString("Y%1").arg(number));
    x += span.width();
    y += span.height();
  }
}

}  // namespace vantorel
