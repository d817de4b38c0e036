/*
 * Ties each record of the main table to a company and to one of its people. A data link on the
 * main table notices when the current record's company changes and narrows the people table to it.
 * Commands for several rows turn the ids picked in the grid into parties, while those that need a
 * company first go through RequireCompany.
 */
#include "contacts/party_list_form.h"

#include <QGuiApplication>

#include "contacts/quick_entry.h"

namespace vantorel {
namespace {

// The click with which an administrator picks a field to correct its label does not enter it.
bool PicksForTranslation(const AppContext& context) {
  // The comparison is for equality, so a further modifier held down with these two makes it fail.
  return context.User.IsAdmin &&
         QGuiApplication::keyboardModifiers() == (Qt::ShiftModifier | Qt::ControlModifier);
}

}  // namespace

TPartyListForm::TPartyListForm(AppContext& context, const Definition& definition,
                               std::string id_field, std::string person_field)
    : TListForm(context, definition),
      id_field_(std::move(id_field)),
      person_field_(std::move(person_field)) {
  company_watch_.SetSource(&MainTable.Source());
}

Party TPartyListForm::PartyOf(const Record& record) const {
  const RecordId company_id = record["C_ID"].AsInteger();
  const Record company = CompanyTable.Lookup("C_ID", {company_id});
  // The person is sought by company and id together, so an id that belongs to another company's
  // person finds nobody.
  return {company, PeopleTable.Lookup("PCOMPID", {company_id, record[person_field_].AsInteger()}),
          LookupName(List("COUNTRY"), "COUNTRY", company["COUNTRY_ID"].AsInteger())};
}

std::vector<Party> TPartyListForm::SelectedParties() const {
  std::vector<Party> parties;
  for (const QString& id : Grid->SelectedIDs()) {
    // An id whose record is not found is passed over, so the result can be shorter than the
    // selection.
    if (const Record record = MainTable.Lookup(id_field_, {id.toInt()}))
      parties.push_back(PartyOf(record));
  }
  return parties;
}

void TPartyListForm::LinkInsert() {
  const Key person = {Context().LinkCompanyId, Context().LinkPersonId};
  MainTable.Append();
  MainTable["C_ID"].Set(person[0]);
  // The linked person is taken over only if he is found under the linked company.
  if (PeopleTable.Lookup("PCOMPID", person)) MainTable[person_field_].Set(person[1]);
}

void TPartyListForm::OfferPeopleOfCompany() {
  // Stores the current company and leaves if it was the one already offered, so that moving
  // between records of one company does not set the range again. The member starts out empty,
  // which differs even from company 0, so the first event gets through.
  if (!MainTable.IsOpen() || std::exchange(offered_company_, CompanyId()) == CompanyId()) return;
  const RangeEnd end{{CompanyId()}, CompanyId() > kNoCompany};
  PeopleTable.SetRange(end, end);
}

// Callers go on as if there were a company, so they count on Refuse not returning.
void TPartyListForm::RequireCompany() {
  MainTable.UpdateRecord();
  if (CompanyId() > kNoCompany) return;
  Grid->setFocus();
  Context().Refuse(Msg::NoCompanyChosen);
}

TKVDBLookupCombo* TPartyListForm::CompanyCombo(const QString& name) {
  auto* combo = Bound(new TKVDBLookupCombo(name, {&CompanyTable, "C_ID", "C_NAME", "C_NAMEID"}),
                      MainTable, "C_ID");
  // CurrentParty looks for the old person under the newly chosen company, so he is kept if he
  // belongs to it and otherwise replaced by the id of a blank record.
  combo->OnDone = [this] { MainTable[person_field_].Set(CurrentParty().PersonId()); };
  return combo;
}

TKVDBLookupCombo* TPartyListForm::PersonCombo(const QString& name) {
  const Lookup people{&PeopleTable, "P_ID", "P_L_NAME;P_F_NAME", {}, ' '};
  auto* combo = Bound(new TKVDBLookupCombo(name, people), MainTable, person_field_);
  TranslationEditors.CountAsField(combo, "P_ID");
  combo->OnEnter = [this, combo] {
    // RequireCompany may move the focus to the grid, so it is called only when the combo can take
    // input and really has the focus.
    if (combo->AcceptsInput() && combo->hasFocus() && !PicksForTranslation(Context()))
      RequireCompany();
  };
  return combo;
}

QAction* TPartyListForm::NewCompanyCommand() {
  return Command("NewCompany", "New Company",
                 [this] { TSmallCompanyForm(this, Context()).ShowModal(); });
}

QAction* TPartyListForm::NewPersonCommand() {
  return Command("NewPerson", "New Person", [this] {
    RequireCompany();
    TSmallPeopleForm(this, Context(), CompanyId()).ShowModal();
  });
}

QAction* TPartyListForm::AddToDialListCommand() {
  return Command("AddToDialList", "Add to Dial List", [this] {
    if (Grid->SelectedIDs().isEmpty()) return AddToDialList(Context(), {CurrentDialInfo()});
    std::vector<DialInfo> picked;
    for (const Party& party : SelectedParties()) picked.push_back({party.company, party.person});
    AddToDialList(Context(), picked);
    // The picks are cleared last, so they remain if adding to the list is broken off by an
    // exception.
    Grid->SetSelectedIDs({});
  });
}

TKVDBGrid* TPartyListForm::MakeGrid(const QString& name, int fixed_cols) {
  // A new record is filled in above the grid, so leaving the grid must not drop it.
  Grid = new TKVDBGrid(name, MainTable, fixed_cols, kDefaultGridOptions & ~dgCancelOnExit);
  // SelectedParties looks the picked ids up by this same field, so the grid and the lookup must
  // agree on it.
  Grid->IDField = id_field_;
  return Grid;
}

}  // namespace vantorel
