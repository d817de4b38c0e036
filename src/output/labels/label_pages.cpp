#include "output/labels/label_pages.h"

#include <cmath>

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

void LabelPages::LayOut(QPrinter& printer, Medium) {
  if (sheet_.ContinuousFeed) {
    const QSizeF page(printer.pageLayout().fullRect(QPageLayout::Inch).width(), StripLength());
    printer.setPageLayout(
        {QPageSize(page, QPageSize::Inch, {}, QPageSize::ExactMatch), QPageLayout::Portrait, {}});
  }
  paper_ = Paper::Of(printer);
}

int LabelPages::PageCount() const {
  const int count = rows_.RecordCount();
  const int pages = count / sheet_.LabelsPerPage() + 1;
  if (!sheet_.ContinuousFeed) return pages;
  const int lines = (count + sheet_.LabelsAcross - 1) / sheet_.LabelsAcross;
  return std::max(
      pages, static_cast<int>(std::ceil(
                 (sheet_.margin.y() + lines * sheet_.Pitch().height()) / StripLength() - 1e-6)));
}

void LabelPages::Paint(QPainter& painter, int page) {
  painter.setFont(paper_.Sized(layout_.font));
  painter.setPen(layout_.color);
  PaintLabels(painter, page, 0);
  // A strip has its top margin once, which pushes the end of each page onto the following ones.
  for (int back = 1;
       sheet_.ContinuousFeed && back < page && (back - 1) * StripLength() < sheet_.margin.y();
       ++back) {
    PaintLabels(painter, page - back, back * StripLength());
  }
}

void LabelPages::PaintLabels(QPainter& painter, int page, double raised_by) {
  int index = 0;
  paged_.ForEachOnPage(page, [&] {
    const QPointF origin = sheet_.Origin(index++) - QPointF(0, raised_by);
    const bool on_strip =
        origin.y() + sheet_.label.height() > 1e-6 && origin.y() < StripLength() - 1e-6;
    if (sheet_.ContinuousFeed && !on_strip) return;
    PaintLabel(painter, origin * paper_.dots_per_inch, (page - 1) * sheet_.LabelsPerPage() + index);
  });
}

void LabelPages::PaintLabel(QPainter& painter, QPointF origin, int number) const {
  const double scale = static_cast<double>(paper_.dots_per_inch) / kLayoutPixelsPerInch;
  const double cell = layout_.Cell().width() * scale;
  const QFontMetrics metrics(paper_.Sized(layout_.font));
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
