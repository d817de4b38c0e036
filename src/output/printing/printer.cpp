#include "output/printing/printer.h"

#include <QApplication>
#include <QPrintDialog>
#include <QScopeGuard>

#include "core/failure_text.h"
#include "output/printing/printer_setup_form.h"

namespace vantorel {
namespace {

// Text is sent as outlines, so this only sets how finely it is placed, and the size of the
// preview's handles.
constexpr int kDotsPerInch = 300;
constexpr int kLastPageNumber = 32767;

}  // namespace

TPrinter::TPrinter() : QPrinter(HighResolution) {
  setResolution(kDotsPerInch);
  SetLandscape(false);
}

void TPrinter::SetLandscape(bool landscape) {
  setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool TPrinter::SetUp(const TForm& over) {
  return TPrinterSetupForm(&over.Widget(), over.Context(), *this).ShowModal();
}

void TPrinter::Print(const TForm& over, PagePainter& pages) {
  setPrintRange(AllPages);
  setCopyCount(1);
  QPrintDialog dialog(this, &over.Widget());
  dialog.setOptions(QPrintDialog::PrintPageRange | QPrintDialog::PrintToFile);
  dialog.setMinMax(1, kLastPageNumber);
  if (!RunModal(dialog)) return;

  const Hourglass busy;
  const int copies = outputFormat() == PdfFormat ? 1 : copyCount();
  setCopyCount(1);
  try {
    for (int copy = 0; copy < copies; ++copy) PrintJob(pages);
  } catch (const vantorel::Error& cause) {
    over.Context().Refuse(Msg::PrintFailed, QString("\n\n") + FailureText(over.Context(), cause));
  }
}

void TPrinter::PrintJob(PagePainter& pages) {
  const auto require = [this](bool success) {
    if (success) return;
    throw vantorel::Error(
        (outputFileName().isEmpty() ? printerName() : outputFileName()).toStdString());
  };
  setDocName(QApplication::applicationDisplayName());
  setFullPage(true);
  pages.LayOut(*this, Medium::Printer);
  const bool ranged = printRange() == PageRange && fromPage() > 0;
  const int last = ranged ? std::min(toPage(), pages.PageCount()) : pages.PageCount();
  const int first = ranged ? std::min(fromPage(), last) : 1;
  const bool endless = pages.Endless();
  const QSizeF sheet = pageLayout().fullRect(QPageLayout::Inch).size();
  if (endless) {
    setPageLayout({QPageSize({sheet.width(), sheet.height() * (last - first + 1)}, QPageSize::Inch,
                             {}, QPageSize::ExactMatch),
                   QPageLayout::Portrait,
                   {}});
  }

  QPainter painter;
  require(painter.begin(this));
  auto unfinished = qScopeGuard([this] { abort(); });
  for (int page = first; page <= last; ++page) {
    if (endless) {
      painter.resetTransform();
      painter.translate(0, (page - first) * sheet.height() * resolution());
      pages.Paint(painter, page);
      continue;
    }
    if (page > first) require(newPage());
    pages.Paint(painter, pageOrder() == LastPageFirst ? first + last - page : page);
  }
  unfinished.dismiss();
  require(painter.end() && printerState() != QPrinter::Error);
}

}  // namespace vantorel
