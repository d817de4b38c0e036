#pragma once

#include "comms/dialer/call_list.h"
#include "comms/dialer/modem_dialog.h"

namespace vantorel {

// A dialer for the numbers of companies and people: it shows who is being called, skips from number
// to number, and can record a contact.
class TRecordDialer : public TModemDialog {
 protected:
  using TModemDialog::TModemDialog;

  virtual Callee CurrentCallee() const = 0;
  virtual void SkipBack() = 0;  // moves the plan
  virtual void ContactClick() = 0;

  void SkipNextClick();
  void ShowTurn(const QString& dialled) override;
  void ShowState() override;
  void ClearLabels();
  void Notice(Msg number) const;
  // True when the contact was saved, or when there is no company to save one for.
  bool OpenNewContactDialog(const Callee& callee);

  // The names, the number and the pass, above the hint. `first` and `second` are the name lines.
  struct NameLine {
    QLabel* label;
    QLabel* value;
  };
  Item CallStatus(const NameLine& first, const NameLine& second);

  const NameLine company_line_{Label("CompanyLabel", "Company"), ValueLabel("CompanyValue")};
  const NameLine person_line_{Label("PersonLabel", "Person"), ValueLabel("PersonValue")};
  QLabel* const PhoneValue = ValueLabel("PhoneValue");
  TCallList* const CallList = new TCallList(Context());
  QPushButton* const SkipPreviousBtn = Button("SkipPreviousBtn", "Skip &Previous", [this] {
    SkipBack();
    Restart();
  });
  QPushButton* const SkipNextBtn = Button("SkipNextBtn", "Skip &Next", [this] { SkipNextClick(); });
  QPushButton* const ContactBtn = Button("ContactBtn", "&Contact", [this] { ContactClick(); });
};

}  // namespace vantorel
