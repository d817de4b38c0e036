#pragma once

#include "controls/form.h"
#include "output/printing/page_painter.h"
#include "output/printing/print_form.h"

namespace vantorel {

// The user's printer with his settings, or a PDF file where there is none.
class TPrinter : public QPrinter {
 public:
  TPrinter();

  bool IsLandscape() const { return pageLayout().orientation() == QPageLayout::Landscape; }
  void SetLandscape(bool landscape);

  // Asks for the printer, the paper and the orientation; true when they were taken.
  bool SetUp(const TForm& over);
  // Asks for the pages, the copies and their order, and prints. A failure is refused with
  // Msg::PrintFailed. The pages are left laid out for the printer, the paper as it was chosen.
  void Print(const TForm& over, PagePainter& pages);

 private:
  void PrintJob(PagePainter& pages, const PrintChoice& choice);
  // The printer's paper, or a page of the document's own size.
  bool UsePage(QSizeF inches, const QPageLayout& chosen);
};

}  // namespace vantorel
