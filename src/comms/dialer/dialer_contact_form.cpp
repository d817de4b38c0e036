/*
 * Shows who was called and when, lets the user choose person, subject and medium, and saves the
 * contact on Ok. The constructor fills the fixed fields, FormShow narrows the person list to the
 * callee's company, and OkClick passes the ids and notes to AddCallContact.
 */
#include "comms/dialer/dialer_contact_form.h"

#include "dataset/formats.h"

namespace vantorel {
namespace {

// A text box for a value that the user can read but not change.
class FixedEdit : public TEdit {
 public:
  FixedEdit(const QString& name, const QString& text) : TEdit(name) {
    setText(text);
    SetLocked(true);
  }
};

}  // namespace

TDialerContactForm::TDialerContactForm(QWidget* parent, AppContext& context, Callee callee)
    : TDialog(parent, context, "DialerContactForm", "New Dialer Contact"),
      callee_(std::move(callee)) {
  // Keeps the notes within the size of the field that stores them.
  ContactNotes->MaxLength = Table(context.Contacts())["N_NOTES"].Size();
  const QDateTime now = context.Now();
  SetContent(Column{
      Grow(Fields{
          {Label("DateLabel", "Date"), new FixedEdit("DateEdit", FormatDate(now.date())),
           Label("TimeLabel", "Time"), new FixedEdit("TimeEdit", FormatTime(now.time()))},
          {Label("CompanyLabel", "Company"), new FixedEdit("CompEdit", callee_.company_name)},
          {Label("PersonLabel", "Person"), PersonLookupCombo},
          {Label("SubjectLabel", "Subject"), SubjectLookupCombo},
          {Label("MediumLabel", "Medium"), MediumLookupCombo},
          {Label("NotesLabel", "Notes"), Grow(ContactNotes)}}),
      Row{Stretch(), DefaultButton("OkBtn", "Ok", [this] { OkClick(); }),
          Button("CancelBtn", "Cancel", [this] { reject(); })}});
  setMinimumWidth(460);
  SubjectLookupCombo->setFocus();
}

void TDialerContactForm::FormShow() {
  // PeopleTable is indexed by company, so the range leaves that company's people. Person 0 means
  // that none is known, and then nobody is preselected.
  PeopleTable.SetRangeTo({callee_.company_id});
  if (callee_.person_id != 0) PersonLookupCombo->ShowKey(callee_.person_id);
}

// Saved while the dialog is still open, so that a failure does not cost the notes.
void TDialerContactForm::OkClick() {
  // An emptied box counts as no person, whatever key was picked before.
  const RecordId person =
      PersonLookupCombo->text().isEmpty() ? 0 : PersonLookupCombo->PickedKey().AsInteger();
  AddCallContact(Context(),
                 {callee_.company_id, person, SubjectLookupCombo->PickedKey().AsInteger(),
                  MediumLookupCombo->PickedKey().AsInteger(), ContactNotes->Text()});
  accept();
}

}  // namespace vantorel
