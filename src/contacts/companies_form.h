/*
 * Declares the company window on top of TListForm, which supplies the main table and calls the
 * overrides for linking, refreshing and describing the current party. The private handlers are
 * attached to table events and share new_company_id_ while a company is being entered.
 */
#pragma once

#include "contacts/company_rules.h"
#include "contacts/list_form.h"

namespace vantorel {

// One company at a time, above a grid of its people.
class TCompaniesForm : public TListForm {
 public:
  explicit TCompaniesForm(AppContext& context);

 private:
  void DefineCompanies();
  void DefinePeople();
  void BuildControls();
  QMenu* DialListMenu();
  Item BuildPeopleGrid();

  Party CurrentParty() const override;
  void LinkInsert() override;
  void LinkGoto() override;
  void RefreshTables() override;
  // Ids up to and including this one are placeholders, not companies.
  RecordId LastReservedId() const override { return kNoCompany; }

  void CompanyTableAfterInsert();
  void CompanyTableBeforePost();
  void CompanyTableBeforeCancel();
  void CompanyTableBeforeDelete();
  void ShowRecordCount();
  RecordId CompanyId() const { return CompanyTable["C_ID"].AsInteger(); }

  QWidget* PeopleCellEditor(const Field& field);
  void EditPerson();
  void NewPersonClick();

  // Another name for the base form's main table, not a second table, so handlers set through it
  // act on the base's own.
  Table& CompanyTable = MainTable;
  Table& CompanyLookupTable = AddTable("CompanyLookupTable", Context().Companies(), "C_NAME1");
  Table& PeopleTable = AddTable("PeopleTable", Context().People(), "C_ID");
  Table& SetupTable = AddTable("SetupTable", Context().Users(), "SMAN");
  CompanyDependants dependants_{Context()};
  // The id reserved for the latest insertion. It is meaningful only while that insertion is
  // pending, since cancelling gives it back.
  RecordId new_company_id_ = 0;

  TKVDBLookupCombo* PositionCombo = nullptr;
  TKVDBLookupCombo* MailingListCombo = nullptr;
  QLabel* RECORDS = nullptr;
};

}  // namespace vantorel
