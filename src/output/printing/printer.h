#pragma once

#include "controls/form.h"
#include "output/printing/page_painter.h"

namespace vantorel {

// The user's printer with his settings, or a PDF file where there is none.
class TPrinter : public QPrinter {
 public:
  TPrinter();

  bool IsLandscape() const { return pageLayout().orientation() == QPageLayout::Landscape; }
  void SetLandscape(bool landscape);

  // Asks for the printer, the paper and the orientation; true when they were taken.
  bool SetUp(const TForm& over);
  // Asks for printer, pages and copies, and prints. A failure is refused with Msg::PrintFailed.
  // The pages are left laid out for the printer.
  void Print(const TForm& over, PagePainter& pages);

 private:
  void PrintJob(PagePainter& pages);
};

}  // namespace vantorel
