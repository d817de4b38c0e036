#pragma once

#include "contacts/list_form.h"

namespace vantorel {

// One person at a time: who he is and where he lives, then where he works.
class TPeopleForm : public TListForm {
 public:
  explicit TPeopleForm(AppContext& context);

 private:
  void DefinePeople();
  void BuildControls();
  Item BuildCompanyBlock();

  Party CurrentParty() const override;
  void LinkInsert() override;
  void LinkGoto() override;
  void RefreshTables() override;
  void StateChanged() override { ShowCompanyBlock(); }

  void ShowCompanyBlock();
  void ShowRecordCount();

  Table& PeopleTable = MainTable;
  Table& PeopleLookupTable = AddTable("PeopleLookupTable", Context().People(), "LASTFIRST1");
  Table& CompanyTable = AddTable("CompanyTable", Context().Companies(), "C_ID");

  QWidget* CompanyBlock = nullptr;
  QLabel* RECORDS = nullptr;
};

}  // namespace vantorel
