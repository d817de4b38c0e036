/*
 * Collects the pages, copies and order to print and turns them into a list of page numbers, one
 * for each sheet. FormShow fills the controls from the printer, OkBtnClick checks them, and Chosen
 * reads them afterwards, so Chosen is meant for an accepted dialog whose controls still exist. The
 * file name takes another way: OkBtnClick stores it in the printer itself, and PrintChoice knows
 * nothing of it.
 */
#include "output/printing/print_form.h"

#include <QApplication>

#include "dataset/text.h"
#include "output/printing/printer.h"

namespace vantorel {
namespace {

QSpinBox* Counter(QSpinBox* box, const QString& name, int most) {
  box->setObjectName(name);
  box->setRange(1, most);
  box->setAccelerated(true);
  return box;
}

}  // namespace

// Pages 2 to 3 in two copies come out as 2, 3, 2, 3 when collated and as 2, 2, 3, 3 otherwise.
// With the last page first they are 3, 2, 3, 2 and 3, 3, 2, 2, because the pages are reversed
// before they are multiplied.
std::vector<int> PrintChoice::Sheets(int count) const {
  const int to = std::min(last, count);
  std::vector<int> pages;
  // The start is held down to the end as well: 8 to 12 of a document of 5 pages gives page 5. So
  // the list has an entry whenever there is at least one copy, and PrintJob relies on that when it
  // takes the first sheet.
  for (int page = std::min(first, to); page <= to; ++page) pages.push_back(page);
  if (last_page_first) std::ranges::reverse(pages);
  std::vector<int> sheets;
  for (int copy = 0; collate && copy < copies; ++copy)
    sheets.insert(sheets.end(), pages.begin(), pages.end());
  // When collated, this loop runs over an empty list, since the loop above has added the sheets
  // already.
  for (const int page : collate ? std::vector<int>() : pages)
    sheets.insert(sheets.end(), copies, page);
  return sheets;
}

TPrintForm::TPrintForm(QWidget* parent, AppContext& context, TPrinter& printer, int page_count)
    : TDialog(parent, context, "PrintForm", "Print"), printer_(printer), page_count_(page_count) {
  Untranslated(PrinterName);
  Untranslated(PaperName);
  FileLabel = Label("FileLabel", "File");
  FileBtn = Button("FileBtn", "Browse...", [this] { FileBtnClick(); });
  RangeGroup = new TRadioGroup("RangeGroup", {}, {"All", "These"});
  RangeGroup->SetFrameless();
  RangeGroup->OnClick = [this] { EnableChoices(); };
  Counter(FromEdit, "FromEdit", PrintChoice::kLastPageNumber);
  Counter(ToEdit, "ToEdit", PrintChoice::kLastPageNumber);
  // Changing either number selects "These", so a range that was typed in is not ignored because
  // "All" was still marked.
  for (QSpinBox* edge : {FromEdit, ToEdit}) {
    On(edge, &QSpinBox::valueChanged, [this] { RangeGroup->SetItemIndex(1); });
  }
  Counter(CopiesEdit, "CopiesEdit", 999);
  On(CopiesEdit, &QSpinBox::valueChanged, [this] { EnableChoices(); });
  CollateCheck = CheckBox("CollateCheck", "Collate");
  CollateCheck->setChecked(true);
  OrderGroup = new TRadioGroup("OrderGroup", "Order", {"First page first", "Last page first"});

  SetContent(Column{
      Group("PrinterBox", "Printer",
            Fields{{Label("PrinterLabel", "Name"), PrinterName},
                   {Label("PaperLabel", "Paper"), PaperName},
                   {FileLabel, Row{Grow(FileEdit), FileBtn}}}),
      Row{Grow(Group("PagesBox", "Pages",
                     Column{RangeGroup, Row{Label("FromLabel", "From"), FromEdit,
                                            Label("ToLabel", "to"), ToEdit, Stretch()}})),
          Grow(Group("CopiesBox", "Copies",
                     Column{Row{Label("CopiesLabel", "Number of copies"), CopiesEdit, Stretch()},
                            CollateCheck, Stretch()}))},
      OrderGroup,
      Row{Stretch(), DefaultButton("OkBtn", "OK", [this] { OkBtnClick(); }),
          Button("CancelBtn", "Cancel", [this] { reject(); })}});
  setMinimumWidth(420);
}

void TPrintForm::FormShow() {
  // The format is kept for OkBtnClick, which then asks for a file name just when the file fields
  // were shown.
  const bool pdf = to_file_ = printer_.outputFormat() == QPrinter::PdfFormat;
  PrinterName->setText(pdf ? Context().GetLangMessage(Msg::PdfPrinter) : printer_.printerName());
  PaperName->setText(printer_.pageLayout().pageSize().name());
  for (QWidget* file : std::initializer_list<QWidget*>{FileLabel, FileEdit, FileBtn})
    file->setVisible(pdf);
  // At first beside the reports and layouts that the user saves.
  QString file = printer_.outputFileName();
  // A name accepted earlier is still in the printer and is offered again.
  if (file.isEmpty()) {
    file = FromPath(Resolve(Context().User.PrivateDir / "SAVE") /
                    ToPath(QApplication::applicationDisplayName() + ".pdf"));
  }
  FileEdit->setText(file);
  {
    // Filling in the whole range is no choice by the user, so the signals that would select
    // "These" are held back.
    const QSignalBlocker quiet_from(FromEdit), quiet_to(ToEdit);
    FromEdit->setValue(1);
    ToEdit->setValue(page_count_);
  }
  RangeGroup->SetItemIndex(0);
  OrderGroup->SetItemIndex(0);
  EnableChoices();
}

// With one copy, collated and uncollated sheets are the same. The mark itself stays as it was and
// counts again from two copies on.
void TPrintForm::EnableChoices() { CollateCheck->setEnabled(CopiesEdit->value() > 1); }

void TPrintForm::FileBtnClick() {
  const FileQuestion question{FileLabel->text(), ToPath(FileEdit->text()), "PDF (*.pdf)|*.pdf",
                              "pdf"};
  if (const std::optional<Path> file = AskFileToSave(this, question))
    FileEdit->setText(FromPath(*file));
}

PrintChoice TPrintForm::Chosen() const {
  PrintChoice choice;
  // For "All" the range stays 1 to kLastPageNumber, and Sheets cuts it down to the pages there
  // are.
  if (RangeGroup->ItemIndex() == 1) {
    choice.first = FromEdit->value();
    choice.last = ToEdit->value();
  }
  choice.copies = CopiesEdit->value();
  choice.collate = CollateCheck->isChecked();
  choice.last_page_first = OrderGroup->ItemIndex() == 1;
  return choice;
}

// Both checks come before the printer is changed. Each sets the focus first and relies on Refuse
// not coming back, as nothing else stands between it and accept.
void TPrintForm::OkBtnClick() {
  const bool pdf = to_file_;
  // QPrinter takes an empty file name as the end of printing to a file, so a blank one must not
  // reach it.
  if (pdf && FileEdit->text().trimmed().isEmpty()) {
    FileEdit->setFocus();
    Context().Refuse(Msg::PdfFileNeeded);
  }
  // From 4 to 4 passes as one page. Sheets would quietly turn 5 to 3 into page 3, so the mistake
  // is caught here.
  if (RangeGroup->ItemIndex() == 1 && FromEdit->value() > ToEdit->value()) {
    FromEdit->setFocus();
    Context().Refuse(Msg::PageRangeBackwards);
  }
  if (pdf) printer_.setOutputFileName(FileEdit->text().trimmed());
  accept();
}

}  // namespace vantorel
