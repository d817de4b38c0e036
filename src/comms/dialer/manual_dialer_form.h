#pragma once

#include "comms/dialer/modem_dialog.h"

namespace vantorel {

// Dials a typed number, which is read afresh for each pass.
class TMDialerForm : public TModemDialog, private DialPlan {
 public:
  TMDialerForm(QWidget* parent, AppContext& context);

 private:
  QString TakeTurn() override { return PhoneEdit->text().trimmed(); }
  void Advance() override { ++Pass; }

  DialPlan& Plan() override { return *this; }
  bool PrepareDial() override;
  void Stop() override;
  void SuccessfulClick() override;

  TEdit* PhoneEdit = new TEdit("PhoneEdit");
};

}  // namespace vantorel
