#pragma once

#include "controls/form.h"
#include "core/records.h"

// Two small dialogs that add a company, or add or change a person, without leaving the window that
// the user works in. OK saves; closing them in any other way drops the change.
namespace vantorel {

class TSmallCompanyForm : public TDialog {
 public:
  TSmallCompanyForm(QWidget* parent, AppContext& context);

 private:
  void BuildControls();
  void FormShow() override { CompanySmallTable.Append(); }
  void FormClose() override { CompanySmallTable.Cancel(); }

  Table& CompanySmallTable = AddTable("CompanySmallTable", Context().Companies(), "C_NAME");
  IdCounterTable SystemTable{Context(), Context().DatabaseCounters()};
};

class TSmallPeopleForm : public TDialog {
 public:
  // Changes `person`, or adds one when there is none. New people belong to `company`.
  TSmallPeopleForm(QWidget* parent, AppContext& context, RecordId company, Record person = {});

 private:
  void BuildControls();
  void FormShow() override;
  void FormClose() override { PeopleTable.Cancel(); }
  void PeopleTableBeforePost();

  RecordId SmallPeopleCompanyId;
  Record person_;
  Table& PeopleTable = AddTable("PeopleTable", Context().People(), "LASTFIRST");
  Table& PositionTable = AddTable("PositionTable", Context().Resource("CPOS.DBF"), "CPOS_ID");
  Table& MailListTable = AddTable("MailListTable", Context().Resource("PMLIST.DBF"), "PMLIST_ID");
  IdCounterTable SystemTable{Context(), Context().DatabaseCounters()};
};

}  // namespace vantorel
