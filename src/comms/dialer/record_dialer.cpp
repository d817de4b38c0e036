/*
 * Shows the party being called and lets the user skip between numbers. The derived dialer supplies
 * the callee, and the two display overrides run the base version before adding the names, the
 * number and the button states.
 */
#include "comms/dialer/record_dialer.h"

#include "comms/dialer/dialer_contact_form.h"

namespace vantorel {

Item TRecordDialer::CallStatus(const NameLine& first, const NameLine& second) {
  // Room for a long name, so that the dialog does not change its size from call to call.
  first.value->setMinimumWidth(40 * first.value->fontMetrics().averageCharWidth());
  return Column{Fields{{first.label, first.value},
                       {second.label, second.value},
                       {Label("PhoneLabel", "Phone Number"), PhoneValue},
                       {Label("AttemptsLabel", "Redial Attempts"), AttemptsValue}},
                Stretch(), PickUpHint()};
}

// The plan moves before the restart, the same order that SkipPreviousBtn keeps.
void TRecordDialer::SkipNextClick() {
  Plan().Advance();
  Restart();
}

void TRecordDialer::ShowTurn(const QString& dialled) {
  TModemDialog::ShowTurn(dialled);
  const Callee callee = CurrentCallee();
  company_line_.value->setText(callee.company_name);
  person_line_.value->setText(callee.PersonName());
  PhoneValue->setText(dialled);
}

void TRecordDialer::ShowState() {
  TModemDialog::ShowState();
  SkipPreviousBtn->setEnabled(IsDialling());
  SkipNextBtn->setEnabled(IsDialling());
  // Ticks can be changed only while not dialling, the skip buttons used only while dialling.
  CallList->EnableChecks(!IsDialling());
}

void TRecordDialer::ClearLabels() {
  for (QLabel* label : {company_line_.value, person_line_.value, PhoneValue, AttemptsValue})
    label->clear();
}

void TRecordDialer::Notice(Msg number) const { Inform(number); }

// Without a company (id 0) the user gets a notice and the result is still true, so a caller cannot
// take true as proof that a contact was saved.
bool TRecordDialer::OpenNewContactDialog(const Callee& callee) {
  if (callee.company_id != 0) return TDialerContactForm(this, Context(), callee).ShowModal();
  Notice(Msg::CallHasNoCompany);
  return true;
}

}  // namespace vantorel
