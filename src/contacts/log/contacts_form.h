/*
 * Joins the base form's main table to the saving rules, the filter dialog and the lookup tables of
 * the contact log. Members are initialised in the order of their declaration, so the tables come
 * before the rules that hook into them, and all are ready when the constructor's body builds the
 * controls.
 */
#pragma once

#include "contacts/log/contact_rules.h"
#include "contacts/log/query_filter_form.h"
#include "contacts/party_list_form.h"

namespace vantorel {

// The log of calls, visits and letters: one contact above the grid of one user's, or of
// everybody's.
class TContactsForm : public TPartyListForm {
 public:
  explicit TContactsForm(AppContext& context);

 private:
  void DefineContacts();
  void ContactsTableCalcFields();
  void BuildControls();
  Item BuildGrid();

  void FormShow() override;
  void Undelete() override;
  // FiltersItem is null until BuildControls has made it, so the main table must not begin an edit
  // before then.
  void StateChanged() override { FiltersItem->setEnabled(!ContactsTable.IsEditing()); }

  void UserNameDone();
  void ShowView(RecordId company);
  void RunFilters();
  void ShowFilterCount();
  void ShowButtons();

  void NotifyBtnClick();
  void PtmBtnClick();
  void PlanNewFollowUp();
  void AttachBtnClick();

  // Another name for the base form's table, not a second opening of it. It must stay above rules_,
  // which sets handlers on it while being constructed.
  Table& ContactsTable = MainTable;
  Table& UserTable = AddTable("UserTable", Context().Users(), "S_USER_ID");
  Table& FilterCompanyTable = AddTable("FilterCompanyTable", Context().Companies(), "C_ID");
  Table& PTMTable = AddTable("PTMTable", Context().Common("PTM.DBF"), "T_ID");
  // The party is asked for when the owner's mail is written, so it describes the contact as it
  // stands at that moment.
  ContactRules rules_{Context(), ContactsTable, [this] { return CurrentParty(); }};
  TQueryFilterForm QueryFilterForm{this, Context()};
  int filter_count_ = 0;

  TKVDBLookupCombo* UserName = nullptr;
  TKVDBLookupCombo* FilterCombo = nullptr;
  QLabel* FilterPanel = Label("FilterPanel");
  QAction* FiltersItem = nullptr;
  QPushButton* NotifyBtn = Button("NotifyBtn", "Notification", [this] { NotifyBtnClick(); });
  QPushButton* PtmBtn = Button("PtmBtn", "New Contact Date", [this] { PtmBtnClick(); });
  QPushButton* AttachBtn = Button("AttachBtn", {}, [this] { AttachBtnClick(); });
  QIcon mail_picture_ = ResourcePicture(Context().Folders, "mail.bmp");
  QIcon date_picture_ = ResourcePicture(Context().Folders, "date.bmp");
};

}  // namespace vantorel
