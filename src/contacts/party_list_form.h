#pragma once

#include "contacts/list_form.h"

namespace vantorel {

// A list window whose records point at a company and at one of its people: Contacts and Deliveries.
class TPartyListForm : public TListForm {
 protected:
  TPartyListForm(AppContext& context, const Definition& definition, std::string id_field,
                 std::string person_field);

  Party PartyOf(const Record& record) const;
  Party CurrentParty() const override { return PartyOf(MainTable.Current()); }
  // Of the rows picked in the grid; none when none is picked.
  std::vector<Party> SelectedParties() const;
  void LinkInsert() override;

  // Words for layouts. Choosing another company drops the person, who can only be one of its
  // people.
  TKVDBLookupCombo* CompanyCombo(const QString& name);
  TKVDBLookupCombo* PersonCombo(const QString& name);
  QAction* NewCompanyCommand();
  QAction* NewPersonCommand();
  QAction* AddToDialListCommand();  // the rows picked in the grid, or else the current one
  TKVDBGrid* MakeGrid(const QString& name, int fixed_cols);

  Table& CompanyTable = AddTable("CompanyTable", Context().Companies(), "C_ID");
  Table& PeopleTable = AddTable("PeopleTable", Context().People(), "C_ID");
  TKVDBGrid* Grid = nullptr;

 private:
  RecordId CompanyId() const { return MainTable["C_ID"].AsInteger(); }
  void OfferPeopleOfCompany();
  void RequireCompany();

  std::string id_field_;
  std::string person_field_;
  std::optional<RecordId> offered_company_;
  // Linked before any combo, so that the people are the right ones when a combo looks for its key.
  DataLink company_watch_{[this](const DataEvent&) { OfferPeopleOfCompany(); }};
};

}  // namespace vantorel
