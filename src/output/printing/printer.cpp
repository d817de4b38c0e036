/*
 * Prints a document as a single job, painting the chosen sheets one after another. The pages are
 * laid out before the dialog opens, because it needs their count, and again in PrintJob once the
 * full page is in use. A sheet may have a size of its own, so the page layout can change during
 * the job and is put back however the job ends. Failures travel as exceptions from PrintJob to
 * Print, which reports them.
 */
#include "output/printing/printer.h"

#include <QApplication>
#include <QScopeGuard>

#include "output/printing/print_form.h"
#include "output/printing/printer_setup_form.h"

namespace vantorel {
namespace {

// Text is sent as outlines, so this only sets how finely it is placed, and the size of the
// preview's handles.
constexpr int kDotsPerInch = 300;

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
  pages.LayOut(*this, Medium::Printer);
  TPrintForm form(&over.Widget(), over.Context(), *this, pages.PageCount());
  if (!form.ShowModal()) return;
  const PrintChoice choice = form.Chosen();
  const Hourglass busy;
  try {
    PrintJob(pages, choice);
  } catch (const vantorel::Error& cause) {
    over.Context().Refuse(Msg::PrintFailed, QString("\n\n") + cause.what());
  }
}

// Copies are printed here, so that a PDF file holds them too, in the order chosen.
void TPrinter::PrintJob(PagePainter& pages, const PrintChoice& choice) {
  // Turns the false results of QPrinter and QPainter into an Error that carries the name of the
  // file or, without one, of the printer.
  const auto require = [this](bool success) {
    if (success) return;
    throw vantorel::Error(
        (outputFileName().isEmpty() ? printerName() : outputFileName()).toStdString());
  };
  setDocName(QApplication::applicationDisplayName());
  setFullPage(true);
  // The list of sheets repeats pages for the copies, so a count of 3 left here could give nine
  // copies in place of three.
  setCopyCount(1);
  // Taken after setFullPage, so that going back to this layout keeps the full-page mode.
  const QPageLayout chosen = pageLayout();
  const auto restore = qScopeGuard([this, &chosen] { setPageLayout(chosen); });
  pages.LayOut(*this, Medium::Printer);
  const QSizeF paper = chosen.fullRect(QPageLayout::Inch).size();
  const std::vector<int> sheets = choice.Sheets(pages.PageCount());

  // The first size has to be set before begin, which opens the first page; later sizes are set
  // before newPage for the same reason.
  require(UsePage(pages.PageSize(sheets.front(), paper), chosen));
  QPainter painter;
  require(painter.begin(this));
  // Declared after the painter, so on a failure the job is aborted before the painter is
  // destroyed.
  auto unfinished = qScopeGuard([this] { abort(); });
  for (size_t sheet = 0; sheet < sheets.size(); ++sheet) {
    if (sheet > 0) {
      require(UsePage(pages.PageSize(sheets[sheet], paper), chosen));
      require(newPage());
    }
    pages.Paint(painter, sheets[sheet]);
  }
  unfinished.dismiss();
  require(painter.end() && printerState() != QPrinter::Error);
}

bool TPrinter::UsePage(QSizeF inches, const QPageLayout& chosen) {
  const QSizeF now = pageLayout().fullRect(QPageLayout::Inch).size();
  if (qAbs(now.width() - inches.width()) < 1e-3 && qAbs(now.height() - inches.height()) < 1e-3)
    return true;
  // Going back to the printer's paper restores its orientation and margins too. Other sizes are
  // given as wide as they are, so 11 by 8.5 inches stays wide under Portrait, where Landscape
  // would swap the sides.
  if (inches == chosen.fullRect(QPageLayout::Inch).size()) return setPageLayout(chosen);
  return setPageLayout(
      {QPageSize(inches, QPageSize::Inch, {}, QPageSize::ExactMatch), QPageLayout::Portrait, {}});
}

}  // namespace vantorel
