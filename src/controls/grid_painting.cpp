#include <QPainter>

#include "controls/grid.h"
#include "controls/look.h"

namespace vantorel {
namespace {

QColor Blend(const QColor& ground, const QColor& tint, int percent) {
  const auto mix = [&](int a, int b) { return a + (b - a) * percent / 100; };
  return {mix(ground.red(), tint.red()), mix(ground.green(), tint.green()),
          mix(ground.blue(), tint.blue())};
}

void DrawText(QPainter& painter, const QRect& rect, const QString& text, const Field& field) {
  const Qt::Alignment side = field.Type() == FieldType::Number ? Qt::AlignRight : Qt::AlignLeft;
  const QString line = QString(text).replace("\r\n", " ").replace('\n', ' ');
  painter.drawText(rect, side | Qt::AlignVCenter | Qt::TextSingleLine,
                   painter.fontMetrics().elidedText(line, Qt::ElideRight, rect.width()));
}

void DrawRightEdge(QPainter& painter, const QRect& rect, const QColor& color) {
  painter.fillRect(rect.right(), rect.top(), 1, rect.height(), color);
}

void DrawBottomEdge(QPainter& painter, const QRect& rect, const QColor& color) {
  painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, color);
}

}  // namespace

void TKVDBGrid::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  painter.fillRect(viewport()->rect(), palette().base());
  if (Has(dgTitles)) PaintTitles(painter);
  if (Data() == nullptr) return;
  painter.setFont(font());
  for (int line = 0; line < static_cast<int>(Rows().size()); ++line) {
    Data()->Peek(Rows()[line], [&] { PaintRow(painter, line); });
  }
}

void TKVDBGrid::ClipTo(QPainter& painter, int column) const {
  painter.setClipRect(
      viewport()->rect().adjusted(column < FixedColumnCount() ? 0 : FixedWidth(), 0, 0, 0));
}

void TKVDBGrid::PaintTitles(QPainter& painter) const {
  const QRect row(0, 0, viewport()->width(), TitleHeight());
  painter.fillRect(row, Blend(palette().base().color(), palette().mid().color(), 40));
  DrawBottomEdge(painter, row, palette().mid().color());
  DrawRightEdge(painter, CellRect(-1, -1), palette().mid().color());
  painter.setFont(TitleFont());
  painter.setPen(TitleColor.isValid()
                     ? TitleColor
                     : Blend(palette().text().color(), palette().base().color(), 20));
  for (int column = 0; column < ColumnCount(); ++column) {
    const QRect cell = CellRect(column, -1);
    ClipTo(painter, column);
    DrawText(painter, cell.adjusted(kCellPadding, 0, -kCellPadding / 2, 0),
             columns_[column]->DisplayLabel(), *columns_[column]);
    DrawRightEdge(painter, cell, palette().mid().color());
    if (title_drag_ && title_drag_->target == column && title_drag_->column != column) {
      const int x = column < title_drag_->column ? cell.left() : cell.right() - 2;
      painter.fillRect(x, 0, 3, cell.height(), palette().highlight());
    }
  }
}

void TKVDBGrid::PaintRow(QPainter& painter, int line) const {
  const Field* id = selected_ids_.isEmpty() ? nullptr : Data()->FindField(IDField);
  const bool picked = id != nullptr && selected_ids_.contains(id->AsString());
  if (Has(dgIndicator)) PaintIndicator(painter, line);
  for (int column = 0; column < ColumnCount(); ++column) {
    if (CellRect(column, line).left() < viewport()->width())
      PaintCell(painter, column, line, picked);
  }
}

void TKVDBGrid::PaintIndicator(QPainter& painter, int line) const {
  const QRect cell = CellRect(-1, line);
  painter.setClipping(false);
  painter.fillRect(cell, Blend(palette().base().color(), palette().mid().color(), 40));
  DrawRightEdge(painter, cell, palette().mid().color());
  if (line != rows_.CurrentLine()) return;
  const char* icon = Data()->IsInserting() ? "insert" : Data()->IsEditing() ? "edit" : "next";
  QRect place(0, 0, 13, 13);
  place.moveCenter(cell.center());
  Icon(icon, palette().highlight().color()).paint(&painter, place);
}

void TKVDBGrid::PaintCell(QPainter& painter, int column, int line, bool picked) const {
  const QRect cell = CellRect(column, line);
  const Field& field = *columns_[column];
  const bool current_row = line == rows_.CurrentLine();
  const bool highlighted = current_row && (column == column_ || Has(dgRowSelect)) &&
                           (hasFocus() || Has(dgAlwaysShowSelection));
  const QColor accent = palette().highlight().color();
  const bool fixed = column < FixedColumnCount();
  // A picked row is marked in its scrolling cells; the fixed ones keep their colour.
  picked = picked && !fixed;
  QColor ground = (fixed ? palette().alternateBase() : palette().base()).color();
  if (picked || current_row) ground = Blend(ground, accent, picked ? 32 : 10);

  ClipTo(painter, column);
  painter.fillRect(cell, highlighted ? accent : ground);
  const QColor faint = Blend(ground, palette().mid().color(), 55);
  if (Has(dgRowLines)) DrawBottomEdge(painter, cell, faint);
  if (Has(dgColLines))
    DrawRightEdge(painter, cell,
                  column + 1 == FixedColumnCount() ? palette().mid().color() : faint);
  painter.setPen((highlighted ? palette().highlightedText() : palette().text()).color());
  if (const QColor ink = TextColor && !highlighted ? TextColor(field) : QColor(); ink.isValid())
    painter.setPen(ink);
  DrawText(painter, cell.adjusted(kCellPadding, 0, -kCellPadding / 2, 0), field.AsString(), field);
  Fire(OnDrawDataCell, painter, cell, field);
}

}  // namespace vantorel
