#pragma once

#include "output/printing/page_painter.h"
#include "output/reports/page_settings.h"

namespace vantorel {

struct ReportContent {
  const Dataset& rows;  // its visible fields are the columns
  int ReportRecordCount;
  QStringList header, footer;
  ReportFonts fonts;
  QDate today;
};

// A report as a table on paper. Columns that do not fit across the page form further sets, and each
// set is printed on a run of pages of its own. Dragging changes the settings and the fields'
// widths.
class ReportPages : public PagePainter {
 public:
  static constexpr int PreviewHandleSize = 30;

  ReportPages(ReportContent content, PageSettings& settings)
      : content_(std::move(content)), settings_(settings) {}

  void LayOut(QPrinter& printer, Medium medium) override;
  int PageCount() const override { return TotalPages; }
  int RecordCount() const { return content_.ReportRecordCount; }
  void Paint(QPainter& painter, int page) override;
  std::optional<Grip> GripAt(int page, QPoint at) override;

 private:
  struct Column {
    Field* field;
    int left, width;
  };
  using ColumnSet = std::vector<Column>;

  void CalculateDefaults();
  void CalculateColumnsInSets();
  void CalculateTotalPages();
  const ColumnSet& SetOf(int page) const { return ColumnSets.at((page - 1) / PagesPerSet); }
  QFontMetrics MetricsOf(FontArea area) const;
  void UseFont(QPainter& painter, FontArea area) const;
  int RightEdge() const;
  void DrawClipped(QPainter& painter, int left, int right, QPoint at, const QString& text) const;
  void PrintCells(QPainter& painter, const ColumnSet& columns, FontArea area, int top) const;
  void PrintLines(QPainter& painter, const QStringList& lines, FontArea area, int middle,
                  int page) const;
  void PaintHandles(QPainter& painter, const ColumnSet& columns) const;
  int MarginLine(PageSettings::Side side) const;
  void DragMargin(PageSettings::Side side, QPoint to);

  ReportContent content_;
  PageSettings& settings_;
  Paper paper_;
  Medium medium_ = Medium::Printer;

  // The printer measures from the first dot that it reaches, the preview from the paper's corner.
  QPoint origin_;
  int TopMargin = 0, BottomMargin = 0, LeftMargin = 0, RightMargin = 0;
  int TitleLineHeight = 0, RowHeight = 0, CharWidth = 0;
  int RowsPerPage = 1, PagesPerSet = 1, TotalPages = 1;
  std::vector<ColumnSet> ColumnSets;
  std::optional<PagedRows> rows_;
};

}  // namespace vantorel
