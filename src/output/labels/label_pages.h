#pragma once

#include "core/app_context.h"
#include "output/labels/label_layout.h"
#include "output/labels/label_sheet.h"
#include "output/printing/page_painter.h"

namespace vantorel {

// A dataset's rows as pages of labels, one label for each row.
//
// A continuous strip is cut into pages that are exactly as long as their labels, the first one
// longer by the strip's top margin, so that the labels follow each other evenly down the strip.
// Each page is as wide as the paper chosen.
class LabelPages : public PagePainter {
 public:
  // Refuses a sheet without labels, and a layout with a field that the rows lack.
  LabelPages(AppContext& context, const Dataset& rows, LabelSheet sheet, LabelLayout layout);

  void LayOut(QPrinter& printer, Medium medium) override;
  int PageCount() const override;
  void Paint(QPainter& painter, int page) override;
  QSizeF PageSize(int page, QSizeF paper) const override;

 private:
  double StripLength() const { return sheet_.LabelsDown * sheet_.Pitch().height(); }  // of one page
  void PaintLabel(QPainter& painter, QPointF origin, int number) const;
  QString TextOf(const LabelItem& item, int number) const;

  const Dataset& rows_;
  LabelSheet sheet_;
  LabelLayout layout_;
  QDate today_;
  PagedRows paged_;
  Paper paper_;
};

}  // namespace vantorel
