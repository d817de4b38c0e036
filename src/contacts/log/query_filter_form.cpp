/*
 * Lays out the filter dialog and turns the state of its controls into a ContactFilter. The
 * constructor preselects All in both radio groups, and Values reads the controls afresh at each
 * call.
 */
#include "contacts/log/query_filter_form.h"

#include "controls/date_picker.h"

namespace vantorel {

TQueryFilterForm::TQueryFilterForm(QWidget* parent, AppContext& context)
    : TDialog(parent, context, "QueryFilterForm", "Filters") {
  constexpr int kAll = 2;
  TypeGroup->SetItemIndex(kAll);
  PendingGroup->SetItemIndex(kAll);
  const Fields dates{{Label("FromLabel", "From"), DateEdit(FromEdit)},
                     {Label("ToLabel", "To"), DateEdit(ToEdit)}};
  SetContent(Column{Fields{{Label("MediumLabel", "Medium"), MediumCombo},
                           {Label("SubjectLabel", "Subject"), SubjectCombo}},
                    Row{Grow(TypeGroup), Grow(PendingGroup), Group("DateGroup", "Date", dates)},
                    Row{Stretch(), DefaultButton("OkBtn", "OK", [this] { accept(); })}});
  setMinimumWidth(460);
}

ContactFilter TQueryFilterForm::Values() const {
  // The values are given by position, so their order must follow the members of ContactFilter.
  return {MediumCombo->PickedKey().AsInteger(),
          SubjectCombo->PickedKey().AsInteger(),
          QStringList{"T", "F"}.value(PendingGroup->ItemIndex()),
          QStringList{"0", "1"}.value(TypeGroup->ItemIndex()),
          FromEdit->text(),
          ToEdit->text()};
}

}  // namespace vantorel
