/*
 * Runs both dialogs on tables of their own. Showing a dialog starts an insert, or moves to the
 * record of an existing person. OK posts what is being edited, and BeforePost then fills in the id
 * of a new record and the change stamp. Closing cancels the table, which drops whatever was not
 * posted.
 */
#include "contacts/quick_entry.h"

#include "contacts/company_rules.h"
#include "contacts/person_rules.h"
#include "controls/lookup_combo.h"
#include "controls/navigator.h"

namespace vantorel {
namespace {

// Real buttons, so that Enter and Esc serve and the dialog can be left when nothing was changed.
Item SaveOrDropButtons(TDialog& dialog, Table& table) {
  // Posting has to come before accept(), because closing the dialog cancels the table and would
  // drop the input. If the post ends in an exception, accept() is not reached and the dialog stays
  // open.
  const auto save = [&] {
    table.PostIfEditing();
    dialog.accept();
  };
  // The captured references name the caller's dialog and not a local of this function, so the
  // button can still use it after the return.
  return Row{DefaultButton("OkBtn", "OK", save),
             Button("CancelBtn", "Cancel", [&] { dialog.reject(); })};
}

}  // namespace

TSmallCompanyForm::TSmallCompanyForm(QWidget* parent, AppContext& context)
    : TDialog(parent, context, "SmallCompanyForm", "New Company") {
  Table& company = CompanySmallTable;
  company["C_NAME"].SetDisplayLabel("Name");
  company["C_NAME"].Required = true;
  // The handlers hold the context by reference, so it must outlive the dialog.
  company.AfterInsert = [&] {
    StartCompany(context, company, {"CCAT_ID", "COCC_ID", "PAYTERM_ID", "SHIPBY_ID", "C_SMAN_ID"});
  };
  company.BeforePost = [&] {
    // FormShow only appends, so the record posted here is taken to be a new one and draws an id
    // without a test for inserting.
    company["C_ID"].Set(SystemTable.GetNewID(company));
    WriteChangeStamp(context, company, "C_");
  };
  BuildControls();
}

void TSmallCompanyForm::BuildControls() {
  Table& company = CompanySmallTable;
  SetContent(
      Column{Fields{{Label("CompanyNameLabel", "Name"), UpperEdit(company, "C_NAME")},
                    {Label("CompanyAddressLabel", "Address"), UpperEdit(company, "C_ADDRESS")},
                    {Label("CompanyTKLabel", "Zip"), UpperEdit(company, "C_ZIP"),
                     Label("CompanyCityLabel", "City"), UpperEdit(company, "C_CITY")},
                    {Label("CompanyTel1Label", "Tel #1"), UpperEdit(company, "C_TEL1"),
                     Label("CompanyTel2Label", "Tel #2"), UpperEdit(company, "C_TEL2")},
                    {Label("CompanyFaxLabel", "Fax"), UpperEdit(company, "C_FAX1"),
                     Label("LabelCompanyEMail", "E-Mail"), Edit(company, "C_E_MAIL")},
                    {Label("CompanyNotesLabel", "Notes"), UpperEdit(company, "C_NOTES")}},
             Stretch(), Row{Stretch(), SaveOrDropButtons(*this, company)}});
  setMinimumWidth(540);
}

TSmallPeopleForm::TSmallPeopleForm(QWidget* parent, AppContext& context, RecordId company,
                                   Record person)
    : TDialog(parent, context, "SmallPeopleForm", "People Update"),
      SmallPeopleCompanyId(company),
      person_(std::move(person)) {
  PeopleTable.AfterInsert = [this] {
    // StartPerson leaves C_ID at 0; the dialog's company is put in by PeopleTableBeforePost when
    // the record is saved.
    StartPerson(Context(), PeopleTable);
    PeopleTable.FocusControl(PeopleTable["P_L_NAME"]);
  };
  PeopleTable.BeforePost = [this] { PeopleTableBeforePost(); };
  BuildControls();
}

void TSmallPeopleForm::BuildControls() {
  Table& person = PeopleTable;
  const Fields home{{Label("HomeTel1Label", "Tel #1"), UpperEdit(person, "P_HOMETEL1")},
                    {Label("HomeTel2Label", "Tel #2"), UpperEdit(person, "P_HOMETEL2")}};
  const Fields office{{Label("OfficeTelLabel", "Tel"), UpperEdit(person, "P_PRV_TEL1")},
                      {Label("OfficeFaxLabel", "Fax"), UpperEdit(person, "P_PRV_FAX1")},
                      {Label("LabelPersonEMail", "E-Mail"), Edit(person, "P_E_MAIL")}};
  // The delete button is handed accept() as its follow-up, so the dialog closes with the person
  // gone instead of staying on some other record.
  SetContent(
      Column{Fields{{Label("LastNameLabel", "Surname"), UpperEdit(person, "P_L_NAME"),
                     Label("FirstNameLabel", "Name"), UpperEdit(person, "P_F_NAME")},
                    {Row{Grow(Group("HomeGroup", "Home", Column{home, Stretch()})),
                         Grow(Group("OfficeGroup", "Office - Personal", office))}},
                    {Label("CompanyPositionLabel", "Occupation"),
                     LookupCombo(person, "CPOS_ID", Lookup::OfList(PositionTable, "CPOS"))},
                    {Label("MailListLabel", "Mailing List"),
                     LookupCombo(person, "PMLIST_ID", Lookup::OfList(MailListTable, "PMLIST"))},
                    {Label("NotesLabel", "Notes"), Edit(person, "P_COMENTS")}},
             Stretch(),
             Row{Navigator(person, acInsert), Navigator(person, acDelete, [this] { accept(); }),
                 Stretch(), SaveOrDropButtons(*this, person)}});
  setMinimumWidth(580);
}

void TSmallPeopleForm::FormShow() {
  // Insert fires AfterInsert, which sets the defaults and puts the focus on the surname.
  if (!person_) return PeopleTable.Insert();
  // Somebody else may have deleted him since the caller read him.
  if (!PeopleTable.GotoRecord(person_)) reject();
}

void TSmallPeopleForm::PeopleTableBeforePost() {
  // The surname is checked first, so that a refused record does not use up an id from the counter.
  if (PeopleTable["P_L_NAME"].IsNull()) Context().Refuse(Msg::EmptyRecord);
  // Only a new person gets the dialog's company. An existing one keeps the company in his record,
  // even if the caller passed a different one.
  if (PeopleTable.IsInserting()) PeopleTable["C_ID"].Set(SmallPeopleCompanyId);
  FinishPerson(Context(), PeopleTable, SystemTable);
}

}  // namespace vantorel
