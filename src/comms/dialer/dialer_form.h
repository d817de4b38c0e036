/*
 * Ties the party, the plan that walks through its numbers and the choice of company or person to
 * the shared dialer buttons. The base class reaches the plan through Plan and steps it back
 * through SkipBack.
 */
#pragma once

#include "comms/dialer/record_dialer.h"
#include "controls/radio_group.h"

namespace vantorel {

// Dials the numbers of one company or person.
class TDialerForm : public TRecordDialer {
 public:
  TDialerForm(QWidget* parent, AppContext& context, DialInfo party, DialMode mode);

 private:
  // In the order of the radio group's items, since CallsPerson compares with the item index.
  enum CallItem { kCallCompany, kCallPerson };

  void BuildControls();
  void CallGroupBoxClick();
  void MoveCaption(int from, int to);
  bool CallsPerson() const { return CallGroupBox->ItemIndex() == kCallPerson; }

  DialPlan& Plan() override { return plan_; }
  bool PrepareDial() override;
  void SkipBack() override { plan_.Retreat(); }
  Callee CurrentCallee() const override;
  void ShowState() override;

  bool LogCurrentCall();
  void SuccessfulClick() override;
  void ContactClick() override;
  void NewContactClick();
  void RemoveClick();

  void FormShow() override;
  void FormClose() override;

  // Declared before plan_, which is built from it.
  const DialInfo party_;
  const DialMode mode_;
  PartyPlan plan_{party_};
  // Set by ContactClick and read by FormClose.
  bool ContactPending = false;

  TRadioGroup* CallGroupBox = new TRadioGroup("CallGroupBox", "Call", {"Company", "Person"}, 2);
  QPushButton* RemoveBtn = Button("RemoveBtn", "&Remove", [this] { RemoveClick(); });
};

}  // namespace vantorel
