#pragma once

#include "controls/editors.h"
#include "controls/radio_group.h"
#include "output/printing/printer.h"
#include "output/reports/page_settings.h"

namespace vantorel {

// There is no Cancel: however it is closed, the settings and the printer have every change.
class TPageSetupForm : public TDialog {
 public:
  TPageSetupForm(QWidget* parent, AppContext& context, PageSettings& settings, TPrinter& printer);

 protected:
  void FormClose() override;

 private:
  struct Limits {
    double least, most;
    int decimals;
    double step;
  };

  TEdit* MeasureEdit(const QString& name, const QString& spin_name, const QString& text,
                     const Limits& limits);
  void UnitsComboChange();

  PageSettings& settings_;
  TPrinter& printer_;
  Limits margin_limits_;

  QComboBox* UnitsCombo;
  std::array<TEdit*, 4> margins_;  // by PageSettings::Side
  TEdit* Spacing;
  TRadioGroup* POrientation;
};

}  // namespace vantorel
