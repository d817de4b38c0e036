/*
 * Runs the dialer for one party. Dial makes PrepareDial turn the order and ticks of CallList into
 * the slots of plan_, which the dialling then follows. The radio group decides whether the callee
 * includes the person, and with that the numbers offered and what is logged. Successful, Contact
 * and New Contact stop and log the call through LogCurrentCall before they go on.
 */
#include "comms/dialer/dialer_form.h"

namespace vantorel {

TDialerForm::TDialerForm(QWidget* parent, AppContext& context, DialInfo party, DialMode mode)
    : TRecordDialer(parent, context, "DialerForm", "Dialer", kSingleDialer),
      party_(std::move(party)),
      mode_(mode) {
  BuildControls();
  CallGroupBox->OnClick = [this] { CallGroupBoxClick(); };
  CallList->OnRowDropped = [this](int from, int to) { MoveCaption(from, to); };
}

void TDialerForm::BuildControls() {
  QWidget* choices = Panel(Column{CallGroupBox, CallList});
  const Item status = mode_ == DialMode::Person ? CallStatus(person_line_, company_line_)
                                                : CallStatus(company_line_, person_line_);
  SetContent(Column{Grow(Row{Grow(status, 2), Grow(choices), Grow(DataScopePanel)}), Rule(),
                    Row{DialBtn, StopBtn, SkipPreviousBtn, SkipNextBtn, RemoveBtn, Stretch()},
                    Row{Stretch(), SuccessfulBtn, ContactBtn, CloseBtn}});
  SetPopupMenu({Command("NewContact", "New Contact", [this] { NewContactClick(); }),
                ModemCommandsItem(choices)});
  DialBtn->setFocus();
}

void TDialerForm::FormShow() {
  CallGroupBox->SetItemIndex(mode_ == DialMode::Person ? kCallPerson : kCallCompany);
  // Puts the home numbers first, with only kHome1 ticked. It stands after SetItemIndex so that an
  // order set by CallGroupBoxClick does not replace it.
  if (mode_ == DialMode::Person)
    CallList->SetOrder({{kHome1, true}, {kHome2}, {kOffice}, {kCompany1}, {kCompany2}});
  TRecordDialer::FormShow();
}

void TDialerForm::FormClose() {
  TRecordDialer::FormClose();
  // ContactClick only sets the flag; the contact is opened here, after the base class has done its
  // closing work.
  if (ContactPending) Context().MainWindow->DialerContact();
}

void TDialerForm::CallGroupBoxClick() {
  if (CallsPerson()) {
    CallList->SetOrder({{kOffice, true}, {kCompany1, true}, {kCompany2, true}, {kHome1}, {kHome2}});
  } else {
    CallList->SetOrder({{kCompany1, true}, {kCompany2, true}});
  }
  CallList->EnableChecks(true);
  person_line_.label->setVisible(CallsPerson());
  person_line_.value->setVisible(CallsPerson());
}

// The ticks stay where they are.
void TDialerForm::MoveCaption(int from, int to) {
  // Moves a number by swapping neighbours, fields only. With kHome1 ticked in row 0 and kHome2
  // unticked in row 1, moving row 0 to 1 puts kHome2 in the ticked row.
  CallOrder order = CallList->Order();
  for (const int step = from < to ? 1 : -1; from != to; from += step)
    std::swap(order[from].field, order[from + step].field);
  CallList->SetOrder(order);
}

bool TDialerForm::PrepareDial() {
  plan_.BuildDialSlots(CallList->Order());
  return true;
}

Callee TDialerForm::CurrentCallee() const {
  // A call to the company carries a blank person, so it is not logged under that person's name.
  const DialInfo called{party_.company, CallsPerson() ? party_.person : Record()};
  return {called["C_NAME"].AsString(), called["P_L_NAME"].AsString(), called["P_F_NAME"].AsString(),
          called.DialCompanyID(), called.DialPersonID()};
}

void TDialerForm::ShowState() {
  TRecordDialer::ShowState();
  RemoveBtn->setEnabled(IsDialling());
  // The choice is locked while dialling, because CurrentCallee reads it and a change would log the
  // call for someone else.
  CallGroupBox->setEnabled(!IsDialling() && mode_ != DialMode::Person);
}

void TDialerForm::RemoveClick() {
  plan_.RemoveCurrentSlot();
  SkipNextClick();
}

bool TDialerForm::LogCurrentCall() {
  Stop();
  return LogCall(Context(), plan_.CurrentNumber(), CurrentCallee());
}

void TDialerForm::SuccessfulClick() { LogCurrentCall() ? accept() : Notice(Msg::NoNumberDialled); }

void TDialerForm::ContactClick() {
  const Callee callee = CurrentCallee();
  // Checked before LogCurrentCall, which would stop the dialling.
  if (callee.company_id == 0) return Notice(Msg::CallHasNoCompany);
  const Hourglass busy;
  if (!LogCurrentCall()) return Notice(Msg::NoNumberDialled);
  Context().LinkCompanyId = callee.company_id;
  Context().LinkPersonId = callee.person_id;
  ContactPending = true;
  accept();
}

void TDialerForm::NewContactClick() {
  // The call is logged first, so it stays in the log even when no contact is made; the number then
  // stays in the plan too.
  if (!LogCurrentCall() || !OpenNewContactDialog(CurrentCallee())) return;
  ClearLabels();
  plan_.RemoveCurrentNumber();
}

}  // namespace vantorel
