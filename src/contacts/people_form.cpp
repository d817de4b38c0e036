/*
 * Shows and edits people one record at a time, with the business details in a block that is hidden
 * while browsing a person without a company. The table's events carry the rules: defaults are set
 * after an insert, clean-up and stamping happen before a post, and the record count is renewed
 * after a post or a deletion. LinkInsert and LinkGoto take the company or person to work on from
 * the context.
 */
#include "contacts/people_form.h"

#include "contacts/company_rules.h"
#include "contacts/person_rules.h"
#include "contacts/quick_entry.h"
#include "controls/date_picker.h"

namespace vantorel {

TPeopleForm::TPeopleForm(AppContext& context)
    : TListForm(context, {"PeopleForm", "People", "PeopleTable", context.People(), "LASTFIRST1",
                          "P_", DialMode::Person}) {
  // The controls come first because the handlers set in DefinePeople use CompanyBlock and RECORDS,
  // which are null until BuildControls has run.
  BuildControls();
  DefinePeople();
}

void TPeopleForm::DefinePeople() {
  PeopleTable.SetColumns({{"P_L_NAME", "SURNAME", 20},
                          {"P_F_NAME", "NAME", 14},
                          {"P_ADDRESS", "ADDRESS", 22},
                          {"P_ZIP", "ZIP", 8},
                          {"P_HOMETEL1", "HOME TEL#1", 15},
                          {"P_PRV_TEL1", "Office PHONE", 15},
                          {"P_E_MAIL", "E-MAIL", 26}});
  PeopleTable["P_L_NAME"].Required = true;
  PeopleTable.AfterInsert = [this] {
    // This sets C_ID to 0 among other defaults, so a company meant for the new person has to be
    // set after the insert, as LinkInsert does.
    StartPerson(Context(), PeopleTable);
    PeopleTable.FocusControl(PeopleTable["P_L_NAME"]);
  };
  // The office fields are cleared before FinishPerson, so that the id and the stamp go onto a
  // record whose other fields are settled.
  PeopleTable.BeforePost = [this] {
    ForgetOfficeWithoutCompany(PeopleTable);
    FinishPerson(Context(), PeopleTable, SystemTable);
  };
  // One handler serves both events, since a saved new person and a deleted one both change the
  // count.
  PeopleTable.AfterPost = PeopleTable.AfterDelete = [this] { ShowRecordCount(); };
  // Together with StateChanged this keeps the block in step with the person shown and with the
  // start and end of editing.
  PeopleTable.Source().OnDataChange = [this](Field*) { ShowCompanyBlock(); };
}

void TPeopleForm::BuildControls() {
  Table& person = PeopleTable;
  // The search has a second table over the same people, so looking through the list does not
  // depend on where the edited table stands.
  TKVDBLookupCombo* search =
      SearchCombo("SearchPeopleCombo", PeopleLookupTable, "P_L_NAME;P_F_NAME", person);
  EnableWhileBrowsing(search);

  const Fields personal = LinedUp(
      "Left",
      Fields{{Label("LabelLastName", "Surname"), UpperEdit(person, "P_L_NAME")},
             {Label("LabelFirstName", "Name"), UpperEdit(person, "P_F_NAME")},
             {Label("LabelTitle", "Title"), UpperEdit(person, "P_TITLE")},
             {Label("LabelBirthDate", "Date of Birth"), Row{DateEdit(person, "P_DOB"), Stretch()}},
             {Label("LabelOccupation", "Occupation"), ListCombo("POCC")},
             {Label("LabelMailingList", "Mailing List"), ListCombo("PMLIST")},
             {Label("LabelUser1", "User Field"), UpperEdit(person, "P_USER1")},
             {Label("LabelNotes", "Notes"), Edit(person, "P_COMENTS")}});
  const Fields home = LinedUp(
      "Right", Fields{{Label("LabelAddress", "Address"), UpperEdit(person, "P_ADDRESS")},
                      {Label("LabelAddress2", "Address 2"), UpperEdit(person, "P_ADDRESS2")},
                      {Label("LabelZip", "Zip"), UpperEdit(person, "P_ZIP")},
                      {Label("LabelCity", "City"), UpperEdit(person, "P_CITY")},
                      {Label("LabelCountry", "Country"), ListCombo("COUNTRY")},
                      {Label("LabelHomeTel1", "Tel #1"), UpperEdit(person, "P_HOMETEL1")},
                      {Label("LabelHomeTel2", "Tel #2"), UpperEdit(person, "P_HOMETEL2")}});

  // BuildCompanyBlock, called within this layout, also sets CompanyBlock, so the window must be
  // set before anything calls ShowCompanyBlock.
  SetWindow(Row{LinkImage("PeopleLinkImage"), Label("SearchLabel", "Search"), Narrow(search, 38),
                SmallMoveButtons(), Stretch()},
            Column{RecordArea(Column{Row{Grow(Group("PersonGroup", "Person", personal)),
                                         Grow(Group("HomeGroup", "Home", Column{home, Stretch()}))},
                                     BuildCompanyBlock()})},
            RecordsStatus(RECORDS));
  SetPopupMenu({Command("NewCompany", "New Company",
                        [this] { TSmallCompanyForm(this, Context()).ShowModal(); }),
                WordProcessorMenu("Word Documents (*.doc)|*.doc"),
                Command("AddToDialList", "Add to Dial List",
                        [this] { AddToDialList(Context(), {CurrentDialInfo()}); })});
  search->setFocus();
}

Item TPeopleForm::BuildCompanyBlock() {
  Table& person = PeopleTable;
  // The numbers on this side belong to the company and are read-only here; the ones on the other
  // side are fields of the person's own record and can be edited.
  const Fields company = LinedUp(
      "Left", Fields{{Label("CompanyLabel", "Company"),
                      LookupCombo(person, "C_ID", {&CompanyTable, "C_ID", "C_NAME", "C_NAMEID"})},
                     {Label("PositionLabel", "Position"), ListCombo("CPOS")},
                     {Label("CompanyTel1Label", "Tel #1"), ReadOnlyEdit(CompanyTable, "C_TEL1")},
                     {Label("CompanyTel2Label", "Tel #2"), ReadOnlyEdit(CompanyTable, "C_TEL2")},
                     {Label("CompanyFaxLabel", "Fax"), ReadOnlyEdit(CompanyTable, "C_FAX1")}});
  const Fields own =
      LinedUp("Right", Fields{{Label("OfficeTelLabel", "Tel"), UpperEdit(person, "P_PRV_TEL1")},
                              {Label("OfficeFaxLabel", "Fax"), UpperEdit(person, "P_PRV_FAX1")},
                              {Label("LabelPersonEMail", "E-Mail"), Edit(person, "P_E_MAIL")}});
  QLabel* heading = Heading("CompanyPersonalLabel", "Company Personal");
  heading->setMinimumHeight(fontMetrics().height() +
                            7);  // as a line of fields, to keep the two sides level
  const Row sides{Grow(company), Grow(Column{heading, own, Stretch()})};
  sides.layout->setSpacing(34);
  // The group is kept in a member so that ShowCompanyBlock can hide or show it as a whole.
  CompanyBlock = Group("BusinessGroup", "Business Specifics", sides);
  return CompanyBlock;
}

void TPeopleForm::ShowCompanyBlock() {
  // While editing, the block is visible even without a company, because it holds the combo in
  // which one is chosen. With C_ID 0 it is hidden in browsing, appears when an edit starts, and
  // stays afterwards only if a company was saved.
  CompanyBlock->setVisible(PeopleTable.IsEditing() || PeopleTable["C_ID"].AsInteger() != 0);
}

void TPeopleForm::RefreshTables() {
  // The refresh goes first, so that the count is taken from the table as it was read again.
  PeopleTable.Refresh();
  ShowRecordCount();
}

void TPeopleForm::ShowRecordCount() { RECORDS->setNum(CountRealRows(PeopleTable, "P_ID", 0)); }

Party TPeopleForm::CurrentParty() const {
  // The company is looked up by the id in the person's record, not taken from the row on which
  // CompanyTable happens to stand.
  return {CompanyTable.Lookup("C_ID", {PeopleTable["C_ID"].AsInteger()}), PeopleTable.Current(),
          LookupName(List("COUNTRY"), "COUNTRY", PeopleTable["COUNTRY_ID"].AsInteger())};
}

void TPeopleForm::LinkInsert() {
  PeopleTable.Append();
  // This must follow Append, which fires AfterInsert; StartPerson would otherwise overwrite the
  // linked company with 0.
  PeopleTable["C_ID"].Set(Context().LinkCompanyId);
}

void TPeopleForm::LinkGoto() {
  // An id of 0 means that no person is linked. The current record then stays, as it does when the
  // linked person is not found.
  if (Context().LinkPersonId == 0) return;
  if (const Record person = PeopleTable.Lookup("P_ID", {Context().LinkPersonId}))
    PeopleTable.GotoRecord(person);
}

}  // namespace vantorel
