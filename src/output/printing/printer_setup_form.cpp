/*
 * Lets the user pick a printer or a PDF file, the paper and the orientation, and changes the
 * printer when OK is pressed, so Cancel leaves it as it was. The system's printers are inserted
 * before the fixed PDF entry, and PdfChosen depends on that entry staying last. Picking another
 * printer refills the papers through ShowPapers.
 */
#include "output/printing/printer_setup_form.h"

#include <QPrinterInfo>

namespace vantorel {
namespace {

// What a PDF file, or a printer that does not tell its own, is offered.
const QPageSize::PageSizeId kCommonPapers[] = {
    QPageSize::A3,     QPageSize::A4,    QPageSize::A5,        QPageSize::B5,
    QPageSize::Letter, QPageSize::Legal, QPageSize::Executive, QPageSize::Tabloid};

// An empty name stands for a PDF file. A printer that is unknown or names no papers gets the
// common ones as well, so the list is not empty.
QList<QPageSize> PapersOf(const QString& printer) {
  QList<QPageSize> papers;
  if (!printer.isEmpty()) papers = QPrinterInfo::printerInfo(printer).supportedPageSizes();
  if (papers.isEmpty()) {
    for (const QPageSize::PageSizeId paper : kCommonPapers) papers << QPageSize(paper);
  }
  return papers;
}

}  // namespace

TPrinterSetupForm::TPrinterSetupForm(QWidget* parent, AppContext& context, TPrinter& printer)
    : TDialog(parent, context, "PrinterSetupForm", "Printer Setup"), printer_(printer) {
  // The printers are put before this entry when the dialog is shown.
  PrinterCombo = Choice("PrinterCombo", {"PDF File"}, [this] { ShowPapers(); });
  PaperCombo = Untranslated(Choice("PaperCombo", {}));
  OrientationGroup = new TRadioGroup("OrientationGroup", "Orientation", {"Portrait", "Landscape"});
  SetContent(Column{Group("PrinterBox", "Printer",
                          Fields{{Label("PrinterLabel", "Name"), PrinterCombo},
                                 {Label("PaperLabel", "Paper"), PaperCombo}}),
                    OrientationGroup,
                    Row{Stretch(), DefaultButton("OkBtn", "OK", [this] { OkBtnClick(); }),
                        Button("CancelBtn", "Cancel", [this] { reject(); })}});
  setMinimumWidth(360);
}

void TPrinterSetupForm::FormShow() {
  // Filling the list is no choice by the user. ShowPapers is called once below, when the right
  // entry is current.
  const QSignalBlocker quiet(PrinterCombo);
  PrinterCombo->insertItems(0, QPrinterInfo::availablePrinterNames());
  const int current = PrinterCombo->findText(printer_.printerName());
  const bool to_printer = printer_.outputFormat() == QPrinter::NativeFormat && current >= 0;
  // With three printers they have the indexes 0 to 2 and the PDF entry has 3. It is also picked
  // when the printer set before is no longer found.
  PrinterCombo->setCurrentIndex(to_printer ? current : PrinterCombo->count() - 1);
  ShowPapers();
  OrientationGroup->SetItemIndex(printer_.IsLandscape() ? 1 : 0);
}

void TPrinterSetupForm::ShowPapers() {
  // The paper comes from the printer and not from the list, so one picked but not yet confirmed is
  // lost on a change of printer. If A4 is set and A5 picked, A4 is looked for again.
  const QPageSize shown = printer_.pageLayout().pageSize();
  PaperCombo->clear();
  for (const QPageSize& paper : PapersOf(PdfChosen() ? QString() : PrinterCombo->currentText()))
    PaperCombo->addItem(paper.name(), QVariant::fromValue(paper));
  const int same = PaperCombo->findText(shown.name());
  // Papers are matched by name; without a match the first one is taken.
  PaperCombo->setCurrentIndex(std::max(same, 0));
}

void TPrinterSetupForm::OkBtnClick() {
  // The printer is set before the paper, because QPrinter judges a page size by the printer it has
  // at that moment.
  if (PdfChosen()) {
    printer_.setOutputFormat(QPrinter::PdfFormat);
  } else {
    printer_.setOutputFormat(QPrinter::NativeFormat);
    printer_.setPrinterName(PrinterCombo->currentText());
  }
  if (PaperCombo->currentIndex() >= 0)
    printer_.setPageSize(PaperCombo->currentData().value<QPageSize>());
  printer_.SetLandscape(OrientationGroup->ItemIndex() == 1);
  accept();
}

}  // namespace vantorel
