/*
 * Lets a user reword a field's label, the related report titles and lookup list name, or the title
 * of a grid column. Both dialogs take the window's object name and the component's name as the key
 * under which TextCorrections stores the new text. OK first checks the typed characters, then
 * stores the texts, and changes the text on the screen only once its correction has been accepted.
 * An empty box leaves the old text as it is.
 */
#include "admin/label_editors.h"

#include "admin/lookup_lists.h"

namespace vantorel {
namespace {

constexpr qsizetype kTitleLength = 20;

// "|" ends a text in the translation table and in the description files; "@" ends a report's title.
void RefuseCharacters(AppContext& context, TEdit* edit, const QString& characters) {
  for (const QChar character : characters) {
    // Setting a text from code clears the modified mark, so a stored text that already holds such
    // a character passes as long as the user has not edited it.
    if (!edit->isModified() || !edit->text().contains(character)) continue;
    // Done before the refusal, so that the user is taken to the box that has to be changed.
    edit->setFocus();
    context.Refuse(Msg::CharacterNotAllowed, character);
  }
}

Item OkAndCancel(QDialog* dialog, Handler ok) {
  return Row{Stretch(), DefaultButton("OkBtn", "OK", std::move(ok)),
             Button("CancelBtn", "Cancel", [dialog] { dialog->reject(); })};
}

}  // namespace

TLangUpdateForm::TLangUpdateForm(TForm& window, QLabel& label, QString field)
    : TDialog(&window.Widget(), window.Context(), "LangUpdateForm", "Update Labels"),
      LabelControl(label),
      LabelFieldName(std::move(field)),
      LabelFormName(window.Widget().objectName()),
      LabelFormCaption(window.Widget().windowTitle()),
      texts_(Context()) {
  // Compares the whole field name: "COUNTRY_ID" finds place 0, "CCAT2_ID" finds 11 and not the
  // entry for "CCAT". A field without a lookup list leaves `lookup_list_` empty, which hides the
  // resource name.
  const auto* list =
      std::ranges::find(kLookupLists, LabelFieldName.toStdString(), &LookupList::IdField);
  if (list != kLookupLists.end()) lookup_list_ = list - kLookupLists.begin();
  main_.title = MainReportTitle(Context(), LabelFormName, LabelFieldName);
  joint_.title = JointReportTitle(Context(), LabelFormName, LabelFieldName);

  joint_.label->setBuddy(joint_.edit);  // which shows "&&" as one
  QGroupBox* titles = Group("ReportGroup", "Report Label",
                            Fields{{main_.label, main_.edit}, {joint_.label, joint_.edit}});
  SetContent(Column{Fields{{Label("FormLabel", "Form Label"), FormLabelEdit},
                           {ResourceNameLabel, ResourceNameEdit}},
                    titles, Stretch(), OkAndCancel(this, [this] { OkBtnClick(); })});
  titles->setVisible(main_.title || joint_.title);
  setMinimumWidth(420);
}

void TLangUpdateForm::FormShow() {
  FormLabelEdit->setText(LabelControl.text());
  FormLabelEdit->selectAll();
  ResourceNameLabel->setVisible(lookup_list_.has_value());
  ResourceNameEdit->setVisible(lookup_list_.has_value());
  if (lookup_list_) ResourceNameEdit->setText(texts_.LookupListNames()[*lookup_list_]);
  main_.label->setText(LabelFormCaption);
  // The braces copy both editors, but the copied pointers still lead to the same widgets.
  for (const auto& [title, label, edit] : {main_, joint_}) {
    label->setVisible(title.has_value());
    edit->setVisible(title.has_value());
    if (!title) continue;
    // The limit grows to fit a title that is already longer: 12 characters allow 20, 26 allow 26.
    // It is set before the text, which would otherwise be cut to the old limit.
    edit->setMaxLength(static_cast<int>(std::max(kTitleLength, title->text.size())));
    edit->setText(title->text);
  }
}

void TLangUpdateForm::OkBtnClick() {
  // All boxes are checked before the first text is stored, so a refused character leaves nothing
  // half done.
  for (TEdit* edit : {FormLabelEdit, ResourceNameEdit}) RefuseCharacters(Context(), edit, "|");
  for (TEdit* edit : {main_.edit, joint_.edit}) RefuseCharacters(Context(), edit, "|@");
  if (lookup_list_ && !ResourceNameEdit->text().isEmpty()) {
    // The names are stored as a complete list, so the others are read and passed back unchanged.
    QStringList names = texts_.LookupListNames();
    names[*lookup_list_] = ResourceNameEdit->text();
    texts_.StoreLookupListNames(names);
  }
  UpdateLabel();
  for (const auto& [title, label, edit] : {main_, joint_}) {
    if (title && !edit->text().isEmpty() && edit->text() != title->text)
      UpdateString(Context(), *title, edit->text());
  }
  accept();
}

void TLangUpdateForm::UpdateLabel() {
  const QString text = FormLabelEdit->text().trimmed();
  // A text that differs from the label only in case counts as unchanged and is not stored.
  if (text.isEmpty() || text.compare(LabelControl.text(), Qt::CaseInsensitive) == 0) return;
  // Without an accepted correction, neither the related rows nor the label on the window may
  // change.
  if (!texts_.Correct(LabelFormName, LabelControl.objectName(), TextKind::Caption, text)) return;
  texts_.CorrectRelatedRows(LabelFormName, LabelFieldName, text);
  LabelControl.setText(text);
}

// However the dialog is left, the names of the lookup lists count as reviewed by a user.
void TLangUpdateForm::FormClose() {
  Guard(this, [this] { texts_.StoreLookupListNames(texts_.LookupListNames()); });
}

TGridUpdateForm::TGridUpdateForm(TForm& window, const Dataset& table, Field& field)
    : TDialog(&window.Widget(), window.Context(), "GridUpdateForm", "Update Grid Labels"),
      GridUpdateField(field),
      GridUpdateFormName(window.Widget().objectName()),
      object_(window.ComponentName(table, field)) {
  GridLabelEdit->setText(field.DisplayLabel());
  GridLabelEdit->selectAll();
  SetContent(Column{Fields{{Label("GridLabel", "New Grid Label"), GridLabelEdit}}, Stretch(),
                    OkAndCancel(this, [this] { OkBtnClick(); })});
  setMinimumWidth(380);
}

void TGridUpdateForm::OkBtnClick() {
  RefuseCharacters(Context(), GridLabelEdit, "|");
  const QString text = GridLabelEdit->text().trimmed();
  // Unlike a label, a column title that differs only in case is passed on to be stored.
  if (!text.isEmpty() &&
      TextCorrections(Context()).Correct(GridUpdateFormName, object_, TextKind::Title, text))
    GridUpdateField.SetDisplayLabel(text);
  accept();
}

}  // namespace vantorel
