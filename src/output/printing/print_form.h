#pragma once

#include <QSpinBox>

#include "controls/editors.h"
#include "controls/form.h"
#include "controls/radio_group.h"

namespace vantorel {

class TPrinter;

// What Print is asked to print: a range of pages, how many copies, and in what order.
struct PrintChoice {
  static constexpr int kLastPageNumber = 32767;

  int first = 1, last = kLastPageNumber;
  int copies = 1;
  bool collate = true;  // each copy whole before the next; otherwise each page as often as copies
  bool last_page_first = false;

  // The pages of a document of `count` pages, one for each sheet in the order they come out.
  std::vector<int> Sheets(int count) const;
};

// Asks for the pages, the copies and their order, and for the file when the printer writes PDF.
// The printer and its paper are chosen in Printer Setup.
class TPrintForm : public TDialog {
 public:
  // The range offered at first is the whole document, of `page_count` pages.
  TPrintForm(QWidget* parent, AppContext& context, TPrinter& printer, int page_count);

  TPrinter& Printer() const { return printer_; }
  PrintChoice Chosen() const;

 protected:
  void FormShow() override;

 private:
  void EnableChoices();
  void FileBtnClick();
  void OkBtnClick();

  TPrinter& printer_;
  int page_count_;
  bool to_file_ = false;
  QLabel* PrinterName = Label("PrinterName");
  QLabel* PaperName = Label("PaperName");
  QLabel* FileLabel;
  TEdit* FileEdit = new TEdit("FileEdit");
  QPushButton* FileBtn;
  TRadioGroup* RangeGroup;
  QSpinBox* FromEdit = new QSpinBox;
  QSpinBox* ToEdit = new QSpinBox;
  QSpinBox* CopiesEdit = new QSpinBox;
  QCheckBox* CollateCheck;
  TRadioGroup* OrderGroup;
};

}  // namespace vantorel
