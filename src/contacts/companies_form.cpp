/*
 * Drives the window that shows one company with a grid of its people. The constructor sets up the
 * company table, then the people table, then the controls that are bound to them. From then on the
 * work runs through table events: inserting reserves an id, posting stamps the row and updates
 * dependants, and cancelling or deleting first releases whatever points at the company. The people
 * table is slaved to the company table through C_ID, so moving to another company changes the grid
 * as well.
 */
#include "contacts/companies_form.h"

#include "contacts/person_rules.h"
#include "contacts/quick_entry.h"

namespace vantorel {

TCompaniesForm::TCompaniesForm(AppContext& context)
    : TListForm(context, {"CompaniesForm", "Companies", "CompanyTable", context.Companies(),
                          "C_NAME1", "C_"}) {
  DefineCompanies();
  DefinePeople();
  BuildControls();
}

void TCompaniesForm::DefineCompanies() {
  CompanyTable.SetColumns({{"C_NAME", "NAME", 30},
                           {"C_ADDRESS", "ADDRESS", 24},
                           {"C_ZIP", "ZIP", 8},
                           {"C_CITY", "CITY", 16},
                           {"C_E_MAIL", "E-MAIL", 24},
                           {"C_NOTES", "NOTES", 30}});
  CompanyTable["C_NAME"].Required = true;
  // The id is taken at once, so that people can be linked while the company is being entered.
  CompanyTable.BeforeInsert = [this] { new_company_id_ = SystemTable.GetNewID(CompanyTable); };
  CompanyTable.AfterInsert = [this] { CompanyTableAfterInsert(); };
  CompanyTable.BeforePost = [this] { CompanyTableBeforePost(); };
  CompanyTable.BeforeCancel = [this] { CompanyTableBeforeCancel(); };
  CompanyTable.BeforeDelete = [this] { CompanyTableBeforeDelete(); };
  // One handler serves both events, so the count shown follows additions as well as deletions.
  CompanyTable.AfterPost = CompanyTable.AfterDelete = [this] { ShowRecordCount(); };
}

void TCompaniesForm::DefinePeople() {
  PeopleTable.AddCalculatedField("P_POSITION", FieldType::Text, 30);
  PeopleTable.AddCalculatedField("P_MLIST", FieldType::Text, 30);
  PeopleTable.SetColumns({{"P_L_NAME", "SURNAME", 18, 1},
                          {"P_F_NAME", "NAME", 13, 2},
                          {"P_PRV_TEL1", "Office PHONE", 15, 3},
                          {"P_PRV_FAX1", "Office FAX", 15, 4},
                          {"P_POSITION", "COMPANY POSITION", 21, 5},
                          {"P_HOMETEL1", "HOME TEL#1", 15, 6},
                          {"P_HOMETEL2", "HOME TEL#2", 15, 7},
                          {"P_E_MAIL", "E-MAIL", 26, 8},
                          {"P_MLIST", "MAILING LIST", 19, 9},
                          {"P_COMENTS", "NOTES", 40, 10}});
  // The two text columns are not stored. They are worked out from CPOS_ID and PMLIST_ID, so a
  // change of position or mailing list has to be made to the id, which is what the combos in the
  // grid do.
  PeopleTable.OnCalcFields = [this] {
    PeopleTable["P_POSITION"].Set(
        LookupName(List("CPOS"), "CPOS", PeopleTable["CPOS_ID"].AsInteger()));
    PeopleTable["P_MLIST"].Set(
        LookupName(List("PMLIST"), "PMLIST", PeopleTable["PMLIST_ID"].AsInteger()));
  };
  OfferToDeleteDamagedRows(PeopleTable);
  PeopleTable.BeforeInsert = [] { throw Abort(); };  // new people come from "New Person"
  PeopleTable.BeforePost = [this] {
    if (PeopleTable["P_L_NAME"].IsNull()) Context().Refuse(Msg::PersonNeedsSurname);
    FinishPerson(Context(), PeopleTable, SystemTable);
  };
  // The user's AutoEdit setting decides whether the grid may be edited directly. PeopleCellEditor
  // asks the same flag, so both stay in step.
  PeopleTable.Source().SetAutoEdit(Context().User.AutoEdit);
  // The table is opened on its C_ID tag, which is what lets it be limited to the current company's
  // rows.
  PeopleTable.SetMaster(CompanyTable, {"C_ID"});
}

void TCompaniesForm::BuildControls() {
  Table& company = CompanyTable;
  // The search combo lists companies from a table object of its own and is given CompanyTable as
  // the one to search in.
  TKVDBLookupCombo* search =
      SearchCombo("SearchCompanyCombo", CompanyLookupTable, "C_NAME", company);
  EnableWhileBrowsing(search);
  TDBEdit* user2 = Edit(company, "C_USER2");
  user2->SetMaxLength(12);
  // The salesman's id is stored in C_SMAN_ID, while the combo shows the S_USERNAME that belongs to
  // it.
  TKVDBLookupCombo* salesman =
      LookupCombo(company, "C_SMAN_ID", {&SetupTable, "S_USER_ID", "S_USERNAME", "SMANNAME"});

  const Fields address{
      {Label("LabelCompanyName", "Name"), UpperEdit(company, "C_NAME")},
      {Label("LabelCompanyAddress", "Address"), UpperEdit(company, "C_ADDRESS")},
      {Label("LabelCompanyAddress2", "Address 2"), UpperEdit(company, "C_ADDRESS2")},
      {Label("LabelCompanyZip", "Zip"), UpperEdit(company, "C_ZIP"),
       Label("LabelCompanyCity", "City"), UpperEdit(company, "C_CITY")},
      {Label("LabelCompanyCountry", "Country"), ListCombo("COUNTRY")},
      {Label("LabelCompanyTel1", "Tel #1"), UpperEdit(company, "C_TEL1"),
       Label("LabelCompanyTel2", "Tel #2"), UpperEdit(company, "C_TEL2")},
      {Label("LabelCompanyFax", "Fax"), UpperEdit(company, "C_FAX1"),
       Label("LabelCompanyEMail", "E-Mail"), Edit(company, "C_E_MAIL")},
      {Label("LabelCompanyNotes", "Notes"), Edit(company, "C_NOTES")}};
  const Fields business{{Label("LabelCategory1", "Category 1"), ListCombo("CCAT")},
                        {Label("LabelCategory2", "Category 2"), ListCombo("CCAT2")},
                        {Label("LabelOccupation", "Occupation"), ListCombo("COCC")},
                        {Label("LabelPaymentTerms", "Payment Terms"), ListCombo("PAYTERM")},
                        {Label("LabelShipBy", "Ship By"), ListCombo("SHIPBY")},
                        {Label("LabelSalesman", "Salesman"), salesman},
                        {Label("LabelUser1", "User Field 1"), Edit(company, "C_USER1")},
                        {Label("LabelUser2", "User Field 2"), user2}};

  SetWindow(Row{LinkImage("CompanyLinkImage"), Label("SearchLabel", "Search"), Narrow(search, 38),
                SmallMoveButtons(), Stretch()},
            Column{RecordArea(Row{Grow(Group("CompanyGroup", "Company", address), 3),
                                  Grow(Group("BusinessGroup", "Business", business), 2)}),
                   BuildPeopleGrid()},
            RecordsStatus(RECORDS));
  SetPopupMenu({Command("NewPerson", "New Person", [this] { NewPersonClick(); }),
                WordProcessorMenu(), DialListMenu()});
  search->setFocus();
}

QMenu* TCompaniesForm::DialListMenu() {
  // Both entries read the current rows when they are clicked, not when the menu is built. The
  // company entry passes the company with an empty second part; the person entry passes the whole
  // dial info.
  const auto company = [this] { AddToDialList(Context(), {{CurrentDialInfo().company, {}}}); };
  const auto person = [this] { AddToDialList(Context(), {CurrentDialInfo()}); };
  return Menu("AddToDialList", "Add to Dial List",
              {Command("DialListCompany", "Company", company),
               Command("DialListPerson", "Person", person)});
}

Item TCompaniesForm::BuildPeopleGrid() {
  auto* grid =
      new TKVDBGrid("PeopleList", PeopleTable, 3, kDefaultGridOptions & ~dgPostOnLooseFocus);
  // Both combos are bound to the id fields and are created once, then handed out by
  // PeopleCellEditor for whichever cell is being edited. They have to be registered with the grid
  // before they can serve there.
  PositionCombo = LookupCombo(PeopleTable, "CPOS_ID", Lookup::OfList(List("CPOS"), "CPOS"));
  MailingListCombo =
      LookupCombo(PeopleTable, "PMLIST_ID", Lookup::OfList(List("PMLIST"), "PMLIST"));
  grid->AddCellEditor(PositionCombo);
  grid->AddCellEditor(MailingListCombo);
  grid->CellEditor = [this](const Field& field) { return PeopleCellEditor(field); };
  grid->OnDblClick = [this] { EditPerson(); };
  TranslationEditors.EditTitlesOf(grid);
  return GridPanel(GridKindCompanies, grid, Grow(grid), 250);
}

// Maps a displayed text column to the combo that edits the id behind it: P_POSITION gives the
// CPOS_ID combo and P_MLIST the PMLIST_ID one. Null means that there is no special editor, which
// is also the answer for every column when AutoEdit is off.
QWidget* TCompaniesForm::PeopleCellEditor(const Field& field) {
  if (!PeopleTable.Source().AutoEdit()) return nullptr;
  if (field.Name() == "P_POSITION") return PositionCombo;
  return field.Name() == "P_MLIST" ? MailingListCombo : nullptr;
}

void TCompaniesForm::CompanyTableAfterInsert() {
  // The id was reserved in BeforeInsert and is written here because the new row exists only now.
  // The same value stays in new_company_id_ for CompanyTableBeforeCancel.
  CompanyTable["C_ID"].Set(new_company_id_);
  StartCompany(Context(), CompanyTable,
               {"CCAT_ID", "CCAT2_ID", "COCC_ID", "PAYTERM_ID", "SHIPBY_ID", "C_SMAN_ID"});
  CompanyTable.FocusControl(CompanyTable["C_NAME"]);
}

void TCompaniesForm::CompanyTableBeforePost() {
  PeopleTable.CheckBrowseMode();
  // The zip is copied to dependent rows only when an existing company is changed; a company still
  // being inserted skips this step.
  if (!CompanyTable.IsInserting())
    dependants_.CopyZip(CompanyId(), CompanyTable["C_ZIP"].AsString());
  WriteChangeStamp(Context(), CompanyTable, "C_");
}

void TCompaniesForm::CompanyTableBeforeCancel() {
  // Changes to a person are dropped in either case. What follows is for a new company alone: an
  // existing one keeps its people and its id when an edit is cancelled.
  PeopleTable.Cancel();
  if (!CompanyTable.IsInserting()) return;
  // The people first: once the id is given back, it may be another company's.
  dependants_.DetachPeople(new_company_id_);
  SystemTable.GiveBack(CompanyTable, new_company_id_);
}

void TCompaniesForm::CompanyTableBeforeDelete() {
  // A company without dependants is deleted without this question. If the user declines, the Abort
  // leaves before Release has touched anything, so the company and its dependants stay as they
  // were.
  if (!dependants_.Exist(CompanyId())) return;
  if (!Confirm(Msg::ConfirmDeleteCompany, Buttons::OkCancel)) throw Abort();
  dependants_.Release(CompanyId());
}

void TCompaniesForm::RefreshTables() {
  CompanyTable.Refresh();
  PeopleTable.Refresh();
  ShowRecordCount();
}

void TCompaniesForm::ShowRecordCount() {
  // Rows with ids up to kNoCompany are placeholders and are left out of the number shown.
  RECORDS->setNum(CountRealRows(CompanyTable, "C_ID", kNoCompany));
}

Party TCompaniesForm::CurrentParty() const {
  // The country's name is looked up from its id, since the company row holds only COUNTRY_ID.
  return {CompanyTable.Current(), PeopleTable.Current(),
          LookupName(List("COUNTRY"), "COUNTRY", CompanyTable["COUNTRY_ID"].AsInteger())};
}

void TCompaniesForm::LinkInsert() {
  // Append has to come first, because its BeforeInsert handler reserves the id that the person is
  // then attached to. If the new company is cancelled, DetachPeople undoes the link. The grid is
  // refreshed only when a person was really attached.
  CompanyTable.Append();
  if (dependants_.AttachPerson(Context().LinkPersonId, new_company_id_)) PeopleTable.Refresh();
}

void TCompaniesForm::LinkGoto() {
  // Ids 0 and 1 name no company, so there is nowhere to go. An id that is not found likewise
  // leaves the current company in place.
  if (Context().LinkCompanyId <= kNoCompany) return;
  if (const Record company = CompanyTable.Lookup("C_ID", {Context().LinkCompanyId}))
    CompanyTable.GotoRecord(company);
}

void TCompaniesForm::EditPerson() {
  PeopleTable.CheckBrowseMode();
  // An empty grid has no person to pass to the dialog, so a double click there does nothing.
  if (PeopleTable.IsEmpty()) return;
  TSmallPeopleForm(this, Context(), CompanyId(), PeopleTable.Current()).ShowModal();
  // The dialog edits the person apart from this grid, which is therefore read again afterwards.
  PeopleTable.Refresh();
}

void TCompaniesForm::NewPersonClick() {
  PeopleTable.CheckBrowseMode();
  // A person entered here is tied to the current company, so a placeholder row with id 0 or 1 is
  // refused.
  if (CompanyId() <= kNoCompany) Context().Refuse(Msg::NoCompanyChosen);
  TSmallPeopleForm(this, Context(), CompanyId()).ShowModal();
  PeopleTable.First();
}

}  // namespace vantorel
