/*
 * Runs the contact log window, in which the editors and the grid share one table. The user held in
 * rules_.Owner decides both which contacts are listed and under whom they are saved. A change of
 * user or company goes through ShowView, which sets the range and then has RunFilters rebuild the
 * filters and the count. The buttons link a mail, a follow-up task or attachments to the current
 * contact by putting it into edit, so those links are stored when the contact is posted.
 */
#include "contacts/log/contacts_form.h"

#include "comms/mail/send_mail_form.h"
#include "contacts/log/follow_up_form.h"
#include "controls/attach_form.h"
#include "controls/date_picker.h"
#include "controls/time_edit.h"
#include "controls/undelete_form.h"

namespace vantorel {
namespace {

// Each carriage return and each line feed becomes a space of its own, so a Windows line end leaves
// two spaces.
QString OnOneLine(const Field& notes) {
  return notes.AsString().replace('\r', ' ').replace('\n', ' ');
}
QString Quoted(const QString& text) { return '"' + text + '"'; }

}  // namespace

TContactsForm::TContactsForm(AppContext& context)
    : TPartyListForm(
          context, {"ContactsForm", "Contacts", "ContactsTable", context.Contacts(), "USER", "N_"},
          "N_ID", "N_P_ID_2") {
  // Opens on the current user's own contacts, because rules_ starts with that user as Owner. No
  // hidden-user filters are needed in that view, so the range alone is enough here.
  ApplyUserRange(context, ContactsTable, rules_.Owner, kAllCompanies);
  DefineContacts();
  BuildControls();
}

void TContactsForm::DefineContacts() {
  // The calculated fields have to be added before SetColumns can name them.
  ContactsTable.AddCalculatedField("N_PTMDATE", FieldType::Date);
  for (const auto& [name, size] :
       {std::pair("N_COMPANY", 40), {"N_MESO", 20}, {"N_THEMA", 20}, {"N_COMMENTS", 254}}) {
    ContactsTable.AddCalculatedField(name, FieldType::Text, size);
  }
  ContactsTable.SetColumns({{"N_PTMDATE", "NEW CONTACT DATE", 16, 1},
                            {"N_OLDDATE", "DATE", 11, 2},
                            {"N_COMPANY", "COMPANY", 30, 3},
                            {"N_MESO", "MEDIUM", 12, 4},
                            {"N_THEMA", "SUBJECT", 16, 5},
                            {"N_COMMENTS", "NOTES", 38, 6}});
  ContactsTable.OnCalcFields = [this] { ContactsTableCalcFields(); };
  // The new contact may be with any company, and should not vanish when it is saved.
  rules_.OnBeforeInsert = [this] { ShowView(kAllCompanies); };
  rules_.OnNewContact = [this] { ContactsTable.FocusControl(ContactsTable["C_ID"]); };
}

void TContactsForm::ContactsTableCalcFields() {
  Table& contact = ContactsTable;
  // A contact without a follow-up has T_ID 0 and gets no date.
  if (const RecordId task = contact["T_ID"].AsInteger())
    contact["N_PTMDATE"].Set(PTMTable.Lookup("T_ID", {task})["T_DATETODO"]);
  contact["N_COMPANY"].Set(CompanyTable.Lookup("C_ID", {contact["C_ID"].AsInteger()})["C_NAME"]);
  contact["N_MESO"].Set(LookupName(List("NMED"), "NMED", contact["NMED_ID"].AsInteger()));
  contact["N_THEMA"].Set(LookupName(List("NSUBJ"), "NSUBJ", contact["NSUBJ_ID"].AsInteger()));
  contact["N_COMMENTS"].Set(OnOneLine(contact["N_NOTES"]));
}

void TContactsForm::BuildControls() {
  Table& contact = ContactsTable;
  // The stored values are texts, "0" for In and "1" for Out. SetDefaults starts a new contact with
  // "0", and the type filter compares the same texts.
  TDBRadioGroup* type =
      Bound(new TDBRadioGroup("TypeGroup", {}, {"In", "Out"}, {"0", "1"}, 2), contact, "N_TYPE");
  type->SetFrameless();
  const Fields fields{
      {Label("CompanyNameLabel", "Company"), CompanyCombo("SearchCombo"),
       Label("PersonLabel", "Person"), PersonCombo("Person2LookupCombo")},
      {Label("MediumLabel", "Medium"), ListCombo("NMED"), Label("SubjectLabel", "Subject"),
       ListCombo("NSUBJ")},
      {Label("DateLabel", "Date"),
       Row{DateEdit(contact, "N_OLDDATE"), Label("TimeLabel", "Time"),
           Narrow(TimeEdit(contact, "N_OLDTIME"), 10), Stretch()},
       Label("TypeLabel", "Type"),
       Row{type, Stretch(), CheckBox("PendingCheck", "Pending", contact, "N_STATUS"),
           CheckBox("PrivateCheck", "Private", contact, "N_PRIVATE")}},
      {Label("NotesLabel", "Notes"), Memo(contact, "N_NOTES", 4)}};
  SetWindow(Row{NotifyBtn, PtmBtn, AttachBtn, Stretch()},
            Column{RecordArea(Group("ContactGroup", "Contact", fields)), BuildGrid()});

  FiltersItem = Command("FiltersItem", "Filters", [this] {
    QueryFilterForm.ShowModal();
    RunFilters();
  });
  SetPopupMenu({FiltersItem, WordProcessorMenu(), Separator(), NewCompanyCommand(),
                NewPersonCommand(), Separator(), AddToDialListCommand()});
  Grid->setFocus();
}

Item TContactsForm::BuildGrid() {
  UserName = ChoiceCombo("UserName", {&UserTable, "S_USER_ID", "S_USERNAME", "S_NAMEID"},
                         [this] { UserNameDone(); });
  FilterCombo = ChoiceCombo("FilterCombo", {&FilterCompanyTable, "C_ID", "C_NAME", "C_NAME"},
                            [this] { ShowView(FilterCombo->PickedKey().AsInteger()); });
  // Both choices are locked during an edit. Changing the user would change rules_.Owner, and
  // PrepareSave would then store the open contact under somebody else.
  EnableWhileBrowsing(UserName);
  EnableWhileBrowsing(FilterCombo);
  FilterPanel->setAutoFillBackground(true);
  FilterPanel->setContentsMargins(10, 0, 10, 0);
  const Row view{Label("UserLabel", "User"),
                 Narrow(UserName, 28),
                 Label("FilterCompanyLabel", "Company"),
                 Narrow(FilterCombo, 38),
                 Stretch(),
                 FilterPanel};
  TKVDBGrid* grid = MakeGrid("ContactsGrid", 2);
  return GridPanel(GridKindContacts, grid, Column{view, Grow(grid)}, 330);
}

void TContactsForm::FormShow() {
  TPartyListForm::FormShow();
  UserName->ShowKey(rules_.Owner);
  ShowFilterCount();
  // The button pictures and the attachment count belong to the current record, so they are renewed
  // whenever its data changes. The call below covers the record that is already current.
  ContactsTable.Source().OnDataChange = [this](Field*) { ShowButtons(); };
  ShowButtons();
}

void TContactsForm::UserNameDone() {
  RecordId user = UserName->PickedKey().AsInteger();
  // A refused choice falls back to the current user, and the combo, the owner and the view are all
  // brought into line before the message is raised. The window is thus consistent whatever Refuse
  // does to the rest of the call.
  const bool refused = std::ranges::count(UsersRefusingContacts(Context()), user) > 0;
  if (refused) user = Context().User.CurrentUserId;
  UserName->ShowKey(user);
  rules_.Owner = user;
  ShowView(FilterCombo->PickedKey().AsInteger());
  if (refused) Context().Refuse(Msg::RightNotGranted);
}

void TContactsForm::ShowView(RecordId company) {
  FilterCombo->ShowKey(company);
  // The ids selected so far may lie outside the new range.
  Grid->SetSelectedIDs({});
  // Held, so that nothing shows between the range and the filters that hide refusing users.
  const ControlsHold hold(ContactsTable);
  ApplyUserRange(Context(), ContactsTable, rules_.Owner, company);
  RunFilters();
}

void TContactsForm::RunFilters() {
  // The hidden list matters just for everybody's view: in a single user's view UserNameDone has
  // already turned away a user who refuses.
  const auto hidden =
      rules_.Owner == kAllUsers ? UsersRefusingContacts(Context()) : std::vector<RecordId>();
  const ControlsHold hold(ContactsTable);
  Guard(this, [&] {
    // filter_count_ is passed by reference and set as the filters come into force, so the panel
    // agrees with the table even if some filters were refused.
    ExecuteQuery(ContactsTable, QueryFilterForm.Values(), hidden, filter_count_,
                 [this](Msg failure) { ShowError(failure); });
  });
  ContactsTable.First();
  ShowFilterCount();
}

// The count includes the filters that hide users. In everybody's view with two refusing users the
// panel shows 2 in red although the dialog is empty.
void TContactsForm::ShowFilterCount() {
  QPalette colours;
  colours.setColor(QPalette::Window,
                   filter_count_ > 0 ? QColor(Qt::white) : QColor(0xDD, 0xE1, 0xE7));
  colours.setColor(QPalette::WindowText,
                   filter_count_ > 0 ? QColor(0xC6, 0x1F, 0x1F) : QColor(Qt::black));
  FilterPanel->setPalette(colours);
  FilterPanel->setText(Context().GetLangMessage(Msg::FilterCount) + ' ' +
                       QString::number(filter_count_));
}

void TContactsForm::ShowButtons() {
  const Table& contact = ContactsTable;
  for (QPushButton* button : {NotifyBtn, PtmBtn, AttachBtn}) button->setEnabled(!contact.IsEmpty());
  NotifyBtn->setIcon(contact["M_ID"].AsInteger() != 0 ? mail_picture_ : QIcon());
  PtmBtn->setIcon(contact["T_ID"].AsInteger() != 0 ? date_picture_ : QIcon());
  // An undeleted contact still has its count, but no longer its rows.
  const bool counted = contact["N_ATACHMEN"].AsInteger() > 0;
  // N_ATACHMEN merely decides whether to look; the number shown is that of the list itself, which
  // during an edit includes changes not yet saved.
  ShowAttachmentCount(Context(), *AttachBtn,
                      counted ? static_cast<int>(rules_.Attachments().size()) : 0);
}

void TContactsForm::Undelete() {
  // The qualification is needed because the base form has an action named UndeleteRecords, which
  // would hide the function here.
  vantorel::UndeleteRecords(*this, ContactsTable, UndeletableContacts(Context()));
}

void TContactsForm::NotifyBtnClick() {
  Table& contact = ContactsTable;
  // Done first, because the mail's texts are taken from the record's fields.
  contact.UpdateRecord();
  const Party party = CurrentParty();
  const RecordId earlier = contact["M_ID"].AsInteger();
  const RecordId mail = ComposeNotification(
      this, Context(), AppContacts, earlier, Quoted(party.Caption(" / ", party.PersonName())),
      Quoted(contact["N_MESO"].AsString() + " / " + contact["N_THEMA"].AsString()),
      Quoted(contact["N_NOTES"].AsString()));
  // An unchanged id needs no edit, and a contact that already had a mail keeps its link while it
  // is being edited. A first mail, say 15 where M_ID was 0, is linked in either state.
  if (mail == earlier || (earlier != 0 && contact.IsEditing())) return;
  contact.Edit();
  contact["M_ID"].Set(mail);
}

void TContactsForm::PtmBtnClick() {
  Table& contact = ContactsTable;
  contact.UpdateRecord();
  if (contact["T_ID"].AsInteger() == 0) return PlanNewFollowUp();
  TContactsPTMForm dialog(this, Context(), contact["T_ID"].AsInteger());
  dialog.ShowModal();
  contact.Refresh();
  // The dialog gives back 0 when the task was deleted or could not be found, and the contact then
  // loses its link. A task that was only moved keeps its id, so the contact is not put into edit.
  if (dialog.ContactTaskId() == contact["T_ID"].AsInteger()) return;
  contact.Edit();
  contact["T_ID"].Set(dialog.ContactTaskId());
}

void TContactsForm::PlanNewFollowUp() {
  Table& contact = ContactsTable;
  // Noted before Edit, so that giving up the planning cancels an edit begun here but leaves one
  // that the user had already started.
  const bool was_browsing = !contact.IsEditing();
  contact.Edit();  // first, so that no task is made for a contact that cannot take it
  const Party party = CurrentParty();
  QString text = party.Caption("/", party.PersonName());
  if (!contact["N_NOTES"].IsNull()) text += '-' + OnOneLine(contact["N_NOTES"]);
  const RecordId task =
      PlanFollowUp(this, Context(), {rules_.Owner, Quoted(text), contact["N_PRIVATE"].AsBoolean()});
  // Goes through the rules instead of setting T_ID directly, so that cancelling the contact also
  // deletes the new task. PtmBtnClick sets the field itself, since the task it opens existed
  // before.
  if (task != 0) return rules_.AdoptFollowUp(task);
  if (was_browsing) contact.Cancel();
}

void TContactsForm::AttachBtnClick() {
  // Starts from the pending list if there is one, so opening the dialog twice in one edit
  // continues from the first changes.
  TAttachForm dialog(this, Context(), rules_.Attachments());
  // In everybody's view there is no owner to save under, and RequireOwner would refuse the edit
  // that ChangeAttachments starts.
  if (rules_.Owner == kAllUsers) dialog.SetReadOnly();
  dialog.ShowModal();
  if (dialog.AttachChanged) rules_.ChangeAttachments(dialog.AttachmentList());
}

}  // namespace vantorel
