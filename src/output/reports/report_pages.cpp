/*
 * Lays out a dataset as a table on paper and paints it page by page, for the printer or for a
 * preview. LayOut has to come first: it measures paper and fonts, cuts the visible fields into
 * sets of columns and counts the pages. Paint then derives the set and the page within it from the
 * page number. In a preview it also draws handles, and GripAt turns a point on one of them into a
 * function that changes a field's width or a margin in the shared settings. Such a change shows
 * only after the next LayOut, which computes the positions anew.
 */
#include "output/reports/report_pages.h"

#include "dataset/formats.h"
#include "output/text_lines.h"

namespace vantorel {
namespace {

using Side = PageSettings::Side;

constexpr int kHalfHandle = ReportPages::PreviewHandleSize / 2;

bool IsUpright(Side side) { return side == Side::Left || side == Side::Right; }

// The pair is replaced first, so that a Windows line break becomes one space and not two.
QString OnOneLine(QString text) {
  return text.replace("\r\n", " ").replace('\r', ' ').replace('\n', ' ');
}

}  // namespace

// The order matters. The defaults need origin_ and the paper, the column sets need the left margin
// and the character width, and the page count needs the sets and the rows per page.
void ReportPages::LayOut(QPrinter& printer, Medium medium) {
  paper_ = Paper::Of(printer);
  medium_ = medium;
  origin_ = medium == Medium::Printer ? paper_.printing_offset : QPoint();
  CalculateDefaults();
  CalculateColumnsInSets();
  CalculateTotalPages();
}

// A last page that is full is followed by one without rows.
void ReportPages::CalculateTotalPages() {
  // With 40 rows to a page, 100 records give 100 / 40 + 1 = 3 pages for each set, and two sets
  // make 6 in all. No records still give one page with titles, so SetOf never divides by zero.
  PagesPerSet = content_.ReportRecordCount / RowsPerPage + 1;
  TotalPages = PagesPerSet * static_cast<int>(ColumnSets.size());
  rows_.emplace(content_.rows, RowsPerPage);
}

void ReportPages::CalculateDefaults() {
  TitleLineHeight = qRound(settings_.LineSpacing() * MetricsOf(TitleFont).height());
  // Row height and character width are kept at 1 or more because both serve as divisors.
  RowHeight = std::max(qRound(settings_.LineSpacing() * MetricsOf(TextFont).height()), 1);
  CharWidth = std::max(MetricsOf(TextFont).horizontalAdvance('B'), 1);
  const auto margin = [this](Side side) { return paper_.Dots(settings_.MarginInInches(side)); };
  TopMargin = margin(Side::Top);
  BottomMargin = margin(Side::Bottom);
  LeftMargin = margin(Side::Left);
  RightMargin = margin(Side::Right);
  // Header and footer are placed inside the margins and take no room from the rows. A height of
  // 3300 with margins of 300 and a title line of 60 leaves 2640, which is 52 rows of 50 dots.
  const int room = paper_.size.height() - TopMargin - BottomMargin - TitleLineHeight;
  RowsPerPage = std::max(room / RowHeight, 1);
  // This must follow the calculation of the room, which uses margins measured from the paper's
  // edge.
  TopMargin -= origin_.y();
  LeftMargin -= origin_.x();
}

void ReportPages::CalculateColumnsInSets() {
  ColumnSets.assign(1, {});
  int x = LeftMargin;
  for (Field* field : content_.rows.Fields()) {
    if (!field->Visible()) continue;
    const int width = field->DisplayWidth() * CharWidth;
    // A column that does not fit begins a new set, unless its set is still empty: a column wider
    // than the page then stays alone in it and is cut when drawn. In a preview 1000 wide with
    // margins of 100, widths of 400, 400 and 300 give a set of two, ending at 900, and a set of
    // one.
    if (x + width > paper_.size.width() - RightMargin && !ColumnSets.back().empty()) {
      ColumnSets.emplace_back();
      x = LeftMargin;
    }
    ColumnSets.back().push_back({field, x, width});
    x += width;
  }
}

void ReportPages::Paint(QPainter& painter, int page) {
  const ColumnSet& CurrentSet = SetOf(page);
  // With 3 pages to a set, page 5 belongs to the second set, as 4 / 3 = 1, and is its page 4 % 3 +
  // 1 = 2.
  const int PageInSet = (page - 1) % PagesPerSet + 1;
  // Only page 1 of the whole report counts as the first page; the first page of a later set
  // follows the settings for the rest.
  if (page == 1 ? settings_.first_page_header : settings_.rest_pages_header)
    PrintLines(painter, content_.header, HeaderFont, TopMargin / 2, page);

  UseFont(painter, TitleFont);
  PrintCells(painter, CurrentSet, TitleFont, TopMargin);
  UseFont(painter, TextFont);
  int top = TopMargin + TitleLineHeight;
  // PrintCells reads the fields' current values, so it has to be called from within the walk over
  // the rows.
  rows_->ForEachOnPage(PageInSet, [&] {
    PrintCells(painter, CurrentSet, TextFont, top);
    top += RowHeight;
  });

  const int foot = paper_.size.height() - origin_.y() - BottomMargin / 2;
  if (page == 1 ? settings_.first_page_footer : settings_.rest_pages_footer)
    PrintLines(painter, content_.footer, FooterFont, foot, page);
  if (medium_ == Medium::Preview) PaintHandles(painter, CurrentSet);
}

QFontMetrics ReportPages::MetricsOf(FontArea area) const {
  return QFontMetrics(paper_.Sized(content_.fonts[area].font));
}

void ReportPages::UseFont(QPainter& painter, FontArea area) const {
  const auto& [font, color] = content_.fonts[area];
  painter.setFont(paper_.Sized(font));
  painter.setPen(PrintedColor(color));
}

int ReportPages::RightEdge() const { return paper_.size.width() - RightMargin - origin_.x(); }

// Text draws within [left, right) and never past the right margin.
void ReportPages::DrawClipped(QPainter& painter, int left, int right, QPoint at,
                              const QString& text) const {
  right = std::min(right, RightEdge());
  if (right <= left) return;
  painter.save();
  painter.setClipRect(QRect(origin_.x() + left, 0, right - left, paper_.size.height()));
  painter.drawText(origin_ + at, text);
  painter.restore();
}

void ReportPages::PrintCells(QPainter& painter, const ColumnSet& columns, FontArea area,
                             int top) const {
  const QFontMetrics metrics = MetricsOf(area);
  const int reserve = medium_ == Medium::Printer ? 2 : 3;
  for (const auto& [field, left, width] : columns) {
    const QString text = area == TitleFont ? field->DisplayLabel() : OnOneLine(field->AsString());
    // drawText takes the baseline, so the ascent is added to make `top` the upper edge of the
    // text.
    DrawClipped(painter, left, left + width, QPoint(left, top + metrics.ascent()),
                Trim(metrics, text, width, reserve));
  }
}

// The last line is centred on `middle`. A tab parts a line: its first part begins at the left
// margin, its last ends at the right one, and those between are centred, on any paper.
void ReportPages::PrintLines(QPainter& painter, const QStringList& lines, FontArea area, int middle,
                             int page) const {
  UseFont(painter, area);
  const QFontMetrics metrics = MetricsOf(area);
  const int height = metrics.height();
  const int right = RightEdge();
  // With the middle at 100 and three lines of 20, the first begins at 100 - 10 - 40 = 50 and the
  // last at 90, centred on 100.
  int top = middle - height / 2 - static_cast<int>(lines.size() - 1) * height;
  for (const QString& line : lines) {
    // The marks are filled in before the line is split. On page 3, "&P" followed by two tabs and
    // "&D" puts 3 at the left, nothing in the centre and the date at the right.
    const QStringList parts = ReplaceFirst(ReplaceFirst(line, "&P", QString::number(page)), "&D",
                                           FormatDate(content_.today))
                                  .split('\t');
    for (qsizetype i = 0; i < parts.size(); ++i) {
      const int width = metrics.horizontalAdvance(parts[i]);
      int left = (LeftMargin + right - width) / 2;
      if (i == 0) left = LeftMargin;
      // A last part that is wider than the line begins at the left margin, so that its end is cut
      // and not its beginning.
      if (i > 0 && i + 1 == parts.size()) left = std::max(right - width, LeftMargin);
      DrawClipped(painter, LeftMargin, right, QPoint(left, top + metrics.ascent()), parts[i]);
    }
    top += height;
  }
}

int ReportPages::MarginLine(Side side) const {
  // The array is indexed by Side, so its order has to match the enumerators' values; DragMargin
  // relies on the same order.
  return std::array{TopMargin, paper_.size.height() - BottomMargin, LeftMargin,
                    paper_.size.width() - RightMargin}[side];
}

void ReportPages::PaintHandles(QPainter& painter, const ColumnSet& columns) const {
  const QColor color(0x2F, 0x6F, 0xD0);
  const QSize handle(PreviewHandleSize, PreviewHandleSize);
  painter.setPen(QPen(color, 0));
  // A column's handle sits on its right edge, because dragging moves that edge while the left one
  // stays.
  for (const Column& column : columns) {
    const int x = column.left + column.width;
    painter.fillRect(QRect({x - kHalfHandle, 0}, handle), color);
    painter.drawLine(x, PreviewHandleSize, x, 2 * PreviewHandleSize);
  }
  painter.setPen(QPen(Qt::gray, 0, Qt::DotLine));
  for (const Side side : {Side::Top, Side::Bottom, Side::Left, Side::Right}) {
    const int at = MarginLine(side);
    const QLine line = IsUpright(side) ? QLine(at, 0, at, paper_.size.height())
                                       : QLine(0, at, paper_.size.width(), at);
    const QPoint half = IsUpright(side) ? QPoint(kHalfHandle, 0) : QPoint(0, kHalfHandle);
    painter.drawLine(line);
    painter.fillRect(QRect(line.p1() - half, handle), Qt::darkGray);
  }
}

std::optional<Grip> ReportPages::GripAt(int page, QPoint at) {
  const bool at_top = at.y() < PreviewHandleSize;
  // Grips lie only in the strips along the top and left edges. The corner where they meet counts
  // as top.
  if (!at_top && at.x() >= PreviewHandleSize) return {};
  const auto near = [&](int line) {
    return qAbs((at_top ? at.x() : at.y()) - line) <= kHalfHandle;
  };
  for (const Column& column : SetOf(page)) {
    // Columns are tried before margins, so a column's edge wins where it meets a margin line.
    if (!at_top || !near(column.left + column.width)) continue;
    // The column is captured by copy because LayOut rebuilds ColumnSets, which would leave a
    // reference dangling. With the left edge at 100 and characters 12 wide, a drag to 250 gives
    // 150 / 12 = 12 characters.
    return Grip{Qt::SplitHCursor, [this, column](QPoint to) {
                  const int width = std::max(to.x() - column.left, PreviewHandleSize);
                  column.field->SetDisplayWidth(std::max(width / CharWidth, 1));
                }};
  }
  for (const Side side : {Side::Left, Side::Right, Side::Top, Side::Bottom}) {
    if (IsUpright(side) != at_top || !near(MarginLine(side))) continue;
    return Grip{at_top ? Qt::SplitHCursor : Qt::SplitVCursor,
                [this, side](QPoint to) { DragMargin(side, to); }};
  }
  return {};
}

void ReportPages::DragMargin(Side side, QPoint to) {
  // The distance is taken from the side's own edge of the paper. At 300 dots per inch, a right
  // margin dragged to 2250 on paper 2550 wide is 300 dots, or 1 inch, and is stored as centimetres
  // if the settings use them.
  const double dots =
      std::array{to.y(), paper_.size.height() - to.y(), to.x(), paper_.size.width() - to.x()}[side];
  const double inches = std::clamp(dots / paper_.dots_per_inch, 0.1, 5.0);
  settings_.margins[side] =
      FormatMeasure(settings_.in_centimeters ? inches * kCentimetersPerInch : inches, 2);
}

}  // namespace vantorel
