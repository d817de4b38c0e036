/*
 * Declares the dialog in which a user reads, answers and deletes internal mail. Its two tables
 * come from the base form's AddTable, and its controls are mostly made by the member initialisers,
 * leaving the building methods to arrange them. The view, kind and state radio groups sit beside a
 * grid over the mail table.
 */
#pragma once

#include <QListWidget>

#include "comms/mail/mail_store.h"
#include "controls/form.h"
#include "controls/grid.h"
#include "controls/radio_group.h"

namespace vantorel {

// The current user's copies of internal mail. While it lives, it takes the notifier's requests to
// refresh the mail.
class TReadMailForm : public TDialog {
 public:
  TReadMailForm(QWidget* parent, AppContext& context);
  ~TReadMailForm() override;

 private:
  void DefineMail();
  void MailTableCalcFields();
  void BuildControls();
  Item BuildDetails();

  void FormShow() override;
  void ChooseView();
  void ShowCopy();
  void ShowNames(QListWidget& list, const std::vector<RecordId>& users) const;

  void Compose(bool reply, bool to_all);
  // The copies picked in the grid, or else the current one.
  void ForEachChosen(const std::function<void(RecordId)>& change);
  void DeleteClick();
  void AttachBtnClick();
  void SelectAllClick();

  MailStore store_{Context()};
  Table& MailTable = AddTable("MailTable", Context().Common("MAIL.DBF"), "RUNREAD");
  Table& UsersTable = AddTable("UsersTable", Context().Users(), "S_USER_ID");

  TRadioGroup* RadioGroupView = new TRadioGroup("RadioGroupView", "View", {"Sent", "Received"}, 2);
  TRadioGroup* RadioGroupUser =
      new TRadioGroup("RadioGroupUser", "Kind", {"User Messages", "Notifications", "All"}, 3);
  TRadioGroup* RadioGroupRead =
      new TRadioGroup("RadioGroupRead", "State", {"Read", "Unread", "All"}, 3);
  // Members are initialised in the order of declaration, and the grid takes MailTable, so it has
  // to stay below that table. The mask removes editing and posting on loss of focus from the
  // default options.
  TKVDBGrid* MailGrid = new TKVDBGrid("MailGrid", MailTable, 3,
                                      kDefaultGridOptions & ~(dgEditing | dgPostOnLooseFocus));
  TMemo* MailText = new TMemo("MailText", 6);
  QListWidget* UserListBoxTo = new QListWidget;
  QListWidget* UserListBoxCC = new QListWidget;
  QLabel* ReplyPanel = Heading("ReplyPanel", "REPLY REQUESTED");
  QPushButton* AttachBtn = Button("AttachBtn", {}, [this] { AttachBtnClick(); });
  // Null until it is assigned, unlike AttachBtn, which exists from the start.
  QPushButton* MarkReadBtn = nullptr;
};

}  // namespace vantorel
