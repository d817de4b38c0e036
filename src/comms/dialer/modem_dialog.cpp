/*
 * Connects a dialer's buttons and labels to the engine that works the modem. FormShow reads the
 * settings, makes the engine and opens the port; Dial and Stop then switch between the two states
 * that ShowState displays. The engine reports turns, traffic and failures through callbacks, and
 * FormClose stops it.
 */
#include "comms/dialer/modem_dialog.h"

namespace vantorel {

TModemDialog::TModemDialog(QWidget* parent, AppContext& context, const QString& name,
                           const QString& caption, DialerTraits traits)
    : TDialog(parent, context, name, caption), traits_(traits) {
  constexpr int kLinesKept = 1000;
  DataScopeMemo->setReadOnly(true);
  DataScopeMemo->setMaximumBlockCount(kLinesKept);
  DataScopePanel->hide();
}

QLabel* TModemDialog::ValueLabel(const QString& name) { return Heading(name, {}); }

QLabel* TModemDialog::PickUpHint() {
  QLabel* hint =
      Label("PickUpLabel",
            "Please wait for the other party to answer then pickup the phone and press STOP");
  hint->setWordWrap(true);
  return hint;
}

QAction* TModemDialog::ModemCommandsItem(QWidget* covered) {
  QAction* item = Command("ModemCommands", "Modem Commands", [this, covered] {
    const bool show = DataScopePanel->isHidden();
    // The covered panel is hidden before the view appears and comes back after it has gone, so the
    // two are not shown together.
    if (covered != nullptr && show) covered->hide();
    DataScopePanel->setVisible(show);
    if (covered != nullptr && !show) covered->show();
  });
  item->setCheckable(true);
  return item;
}

void TModemDialog::FormShow() {
  // If the settings cannot be read, engine_ stays empty: ShowState then keeps Dial disabled and no
  // port is opened.
  Guard(this, [this] { StartEngine(); });
  ShowState();
  if (engine_ && !engine_->OpenPort()) GiveUpOnPort();
}

void TModemDialog::FormClose() {
  if (engine_) engine_->Stop();
}

void TModemDialog::StartEngine() {
  // Plan is pure virtual in this class, so the engine cannot be made in the constructor, before
  // the derived form exists.
  engine_.emplace(KvComm, Plan(), ReadDialSettings(Context()), traits_);
  engine_->OnTurn = [this](const QString& dialled) { ShowTurn(dialled); };
  engine_->OnTraffic = [this](const QString& text) {
    // Traffic is dropped while the view is hidden, so what passes then cannot be looked up later.
    if (!DataScopePanel->isHidden()) DataScopeMemo->appendPlainText(text.trimmed());
  };
  // Both may open a message box, which must not happen inside an event of the port.
  engine_->OnFailure = [this](Msg message) { GuardLater(this, [=, this] { ShowError(message); }); };
  engine_->OnPassesUsedUp = [this] { GuardLater(this, [this] { reject(); }); };
}

void TModemDialog::DialClick() {
  if (!PrepareDial()) return;
  // Refuse throws, so a failed start leaves dialling_ false and the buttons as they were.
  if (!engine_->Dial()) Context().Refuse(Msg::ModemNotResponding);
  dialling_ = true;
  ShowState();
  StopBtn->setFocus();
}

void TModemDialog::Stop() {
  if (engine_) engine_->Stop();
  dialling_ = false;
  ShowState();
  DialBtn->setFocus();
}

void TModemDialog::Restart() {
  if (!engine_->Restart()) GiveUpOnPort();
}

// A failure is reported by the next Dial, which tries again.
void TModemDialog::HoldPort() {
  if (engine_) engine_->OpenPort();
}

void TModemDialog::GiveUpOnPort() {
  ShowError(Msg::ModemNotResponding);
  reject();
}

void TModemDialog::ShowTurn(const QString&) { AttemptsValue->setNum(Plan().Pass); }

void TModemDialog::ShowState() {
  DialBtn->setEnabled(engine_ && !dialling_);
  StopBtn->setEnabled(dialling_);
  // With the receiver in one hand, the user only has to press Enter.
  (dialling_ ? StopBtn : DialBtn)->setDefault(true);
}

}  // namespace vantorel
