#include "output/labels/label_pages.h"

#include <QScopeGuard>

#include "dataset/formats.h"

namespace vantorel {

LabelPages::LabelPages(AppContext& context, const Dataset& rows, LabelSheet sheet,
                       LabelLayout layout)
    : rows_(rows),
      sheet_(sheet),
      layout_(std::move(layout)),
      today_(context.Today()),
      paged_(rows, sheet.LabelsPerPage()) {
  if (!layout_.CorrectLayout(rows)) context.Refuse(Msg::LabelFieldNotInReport);
  if (sheet.LabelsPerPage() == 0 || sheet.label.isEmpty()) context.Refuse(Msg::SheetHasNoLabels);
  layout_.SortLabelItems();
}

void LabelPages::LayOut(QPrinter& printer, Medium) { paper_ = Paper::Of(printer); }

// A strip has no empty page after a full one: it would feed a page of blank labels.
int LabelPages::PageCount() const {
  const int count = rows_.RecordCount();
  if (!sheet_.ContinuousFeed) return count / sheet_.LabelsPerPage() + 1;
  return std::max((count + sheet_.LabelsPerPage() - 1) / sheet_.LabelsPerPage(), 1);
}

QSizeF LabelPages::PageSize(int page, QSizeF paper) const {
  if (!sheet_.ContinuousFeed) return paper;
  return {paper.width(), StripLength() + (page == 1 ? sheet_.margin.y() : 0)};
}

void LabelPages::Paint(QPainter& painter, int page) {
  painter.setFont(paper_.Sized(layout_.font));
  painter.setPen(layout_.color);
  // A strip has its top margin once, at its start.
  const QPointF raised(0, sheet_.ContinuousFeed && page > 1 ? sheet_.margin.y() : 0);
  int index = 0;
  paged_.ForEachOnPage(page, [&] {
    const QPointF origin = sheet_.Origin(index++) - raised;
    PaintLabel(painter, origin * paper_.dots_per_inch, (page - 1) * sheet_.LabelsPerPage() + index);
  });
}

// Nothing of a label is drawn outside it.
void LabelPages::PaintLabel(QPainter& painter, QPointF origin, int number) const {
  const double scale = static_cast<double>(paper_.dots_per_inch) / kLayoutPixelsPerInch;
  const double cell = layout_.Cell().width() * scale;
  const QFontMetrics metrics(paper_.Sized(layout_.font));
  painter.save();
  const auto restore = qScopeGuard([&painter] { painter.restore(); });
  painter.setClipRect(QRectF(origin, sheet_.label * paper_.dots_per_inch));
  std::optional<int> line;
  double shift = 0;
  for (const LabelItem& item : layout_.LabelItems) {
    if (std::exchange(line, item.box.y()) != item.box.y()) shift = 0;
    const double left = item.box.x() * scale - shift, box = item.box.width() * scale;
    // A field keeps room for three characters free at the end of its box. Any other item's box is
    // as wide as the text that it was given, which would lose its last letters so.
    const int reserve = item.kind == LabelItem::FieldItem ? 3 : 0;
    const QString text = Trim(metrics, TextOf(item, number), qRound(box), reserve);
    painter.drawText(origin + QPointF(left, item.box.y() * scale + metrics.ascent()), text);
    // What the item does not need of its box is closed up, but for the width of a character.
    const double used =
        std::max<double>(static_cast<double>(text.size()) * cell, metrics.horizontalAdvance(text)) +
        cell;
    shift += std::max(box - used, 0.0);
  }
}

QString LabelPages::TextOf(const LabelItem& item, int number) const {
  if (item.kind == LabelItem::FieldItem)
    return LabelLayout::FieldOf(item, rows_)->AsString().replace("\r\n", " ");
  if (item.kind == LabelItem::DateItem) return FormatDate(today_);
  return item.kind == LabelItem::CounterItem ? QString::number(number) : item.text;
}

}  // namespace vantorel
