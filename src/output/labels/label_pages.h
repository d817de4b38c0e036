#pragma once

#include "core/app_context.h"
#include "output/labels/label_layout.h"
#include "output/labels/label_sheet.h"
#include "output/printing/page_painter.h"

namespace vantorel {

// A dataset's rows as pages of labels, one label for each row.
//
// A continuous strip is shown as pages that are exactly as long as their labels, and printed as one
// page as long as all of them, on which they follow each other without a break. For that it changes
// the printer's paper.
class LabelPages : public PagePainter {
 public:
  // Refuses a sheet without labels, and a layout with a field that the rows lack.
  LabelPages(AppContext& context, const Dataset& rows, LabelSheet sheet, LabelLayout layout);

  void LayOut(QPrinter& printer, Medium medium) override;
  int PageCount() const override;
  void Paint(QPainter& painter, int page) override;
  bool Endless() const override { return sheet_.ContinuousFeed; }

 private:
  double StripLength() const { return sheet_.LabelsDown * sheet_.Pitch().height(); }  // of one page
  void PaintLabels(QPainter& painter, int page, double raised_by);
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
