#pragma once

#include "comms/dialer/call_records.h"
#include "comms/dialer/dial_engine.h"
#include "comms/dialer/serial_line.h"
#include "controls/editors.h"
#include "controls/form.h"

namespace vantorel {

// What the three dialers have in common: the engine on the user's port, which is held while the
// dialog is shown, the buttons that start and stop it, and the view of the modem's commands.
class TModemDialog : public TDialog {
 protected:
  TModemDialog(QWidget* parent, AppContext& context, const QString& name, const QString& caption,
               DialerTraits traits);

  virtual DialPlan& Plan() = 0;
  // Makes the plan ready for Dial; false when there is nothing to dial.
  virtual bool PrepareDial() = 0;
  virtual void ShowTurn(const QString& dialled);
  // Enables what can be used while dialling, or while not.
  virtual void ShowState();
  virtual void Stop();
  virtual void SuccessfulClick() = 0;

  bool IsDialling() const { return dialling_; }
  void Restart();  // at the turn that the plan has been moved to
  void HoldPort();

  // Building.
  static QLabel* ValueLabel(const QString& name);
  static QLabel* PickUpHint();
  // The menu item that shows DataScopePanel, in place of `covered` if there is one.
  QAction* ModemCommandsItem(QWidget* covered = nullptr);

  void FormShow() override;
  void FormClose() override;

  QPushButton* const DialBtn = DefaultButton("DialBtn", "&Dial", [this] { DialClick(); });
  QPushButton* const StopBtn = Button("StopBtn", "&Stop", [this] { Stop(); });
  QPushButton* const SuccessfulBtn =
      Button("SuccessfulBtn", "S&uccessful", [this] { SuccessfulClick(); });
  QPushButton* const CloseBtn = Button("CloseBtn", "Close", [this] { reject(); });
  QLabel* const AttemptsValue = ValueLabel("AttemptsValue");
  TMemo* const DataScopeMemo = new TMemo("DataScopeMemo", 5);
  QWidget* const DataScopePanel =
      Panel(Column{Label("DataScopeLabel", "Modem Commands"), Grow(DataScopeMemo)});

 private:
  void StartEngine();
  void DialClick();
  void GiveUpOnPort();

  DialerTraits traits_;
  SerialLine KvComm{[this](const Handler& event) { Guard(this, event); }};
  std::optional<DialEngine> engine_;  // none when the settings could not be read
  bool dialling_ = false;
};

}  // namespace vantorel
