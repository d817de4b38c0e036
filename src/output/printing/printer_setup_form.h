#pragma once

#include <QComboBox>
#include <QPageSize>

#include "controls/editors.h"
#include "controls/radio_group.h"
#include "output/printing/printer.h"

namespace vantorel {

// The printer, its paper and the orientation: what printing takes from the printer. The margins
// belong to the page setup.
class TPrinterSetupForm : public TDialog {
 public:
  TPrinterSetupForm(QWidget* parent, AppContext& context, TPrinter& printer);

 protected:
  void FormShow() override;

 private:
  void ShowPapers();
  void OkBtnClick();
  bool PdfChosen() const { return PrinterCombo->currentIndex() == PrinterCombo->count() - 1; }

  TPrinter& printer_;
  QComboBox* PrinterCombo;
  QComboBox* PaperCombo;
  TRadioGroup* OrientationGroup;
};

}  // namespace vantorel
