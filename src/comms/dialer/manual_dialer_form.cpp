/*
 * Lets the user type a number and dial it through the shared modem dialog, with the form itself as
 * the plan. PrepareDial starts again at pass 0 and declines an empty box.
 */
#include "comms/dialer/manual_dialer_form.h"

namespace vantorel {

TMDialerForm::TMDialerForm(QWidget* parent, AppContext& context)
    : TModemDialog(parent, context, "MDialerForm", "Manual Dialer", kManualDialer) {
  SetContent(Row{Column{Fields{{Label("PhoneLabel", "Phone  Number "), PhoneEdit},
                               {Label("AttemptsLabel", "Redial Attempts :"), AttemptsValue}},
                        PickUpHint(), Stretch(), Rule(),
                        Row{DialBtn, StopBtn, Stretch(), SuccessfulBtn, CloseBtn}},
                 DataScopePanel});
  layout()->setSizeConstraint(QLayout::SetFixedSize);  // widens and narrows with the commands' view
  SetPopupMenu({ModemCommandsItem()});
  // Limits typing to what the phone log can store.
  PhoneEdit->setMaxLength(
      static_cast<int>(Table(context.Common("PHONELOG.DBF"))["PL_TELNO"].Size()));
  PhoneEdit->setFocus();
}

bool TMDialerForm::PrepareDial() {
  Pass = 0;
  PhoneEdit->setFocus();
  return !TakeTurn().isEmpty();
}

void TMDialerForm::Stop() {
  TModemDialog::Stop();
  // Takes the port again after the engine has stopped, so that it is held for the next Dial.
  HoldPort();
  PhoneEdit->setFocus();
}

void TMDialerForm::SuccessfulClick() {
  LogCall(Context(), TakeTurn());
  accept();
}

}  // namespace vantorel
