/*
 * Edits tables whose rows are little more than an id and a name. TNameEditor opens the table
 * through its base class and binds one upper-case edit box to the name field. The form for user
 * groups adds a check for duplicate names, while the one for resources switches the same box
 * between the lookup lists.
 */
#include "admin/name_editors.h"

namespace vantorel {

// The base is initialized first, so EditedTable exists by the time DBEdit3 is bound to it.
TNameEditor::TNameEditor(QWidget* parent, AppContext& context, const QString& name,
                         const QString& caption, const Rows& rows, TableRef counters)
    : TTableEditor(
          parent, context,
          {name, caption, "ResourceTable", "ResourceLookupCombo", rows, std::move(counters)}),
      DBEdit3(UpperEdit(EditedTable, rows.name_field)) {
  DBEdit3->setObjectName("DBEdit3");
}

TUserGroupsForm::TUserGroupsForm(QWidget* parent, AppContext& context)
    : TNameEditor(parent, context, "UserGroupsForm", "User Groups",
                  {context.Common("US_GROUP.DBF"), "UG_NAMEID", "UG_ID", "UG_NAME"},
                  context.CommonCounters()) {
  EditedTable["UG_NAME"].Required = true;
  EditedTable["UG_NAME"].SetDisplayLabel(DescriptionLabel->text());
  SetEditor(Column{UnderSelect(Fields{{DescriptionLabel, DBEdit3}}), Stretch()}, DBEdit3);
}

void TUserGroupsForm::BeforePost() {
  const Record& group = EditedTable.Current();
  const QString name = group["UG_NAME"].AsString();
  // The key is sought in upper case and the hits are then compared in full. With "Sales" in
  // another record, "SALES" is refused; the record being edited is skipped by its number, so it
  // can be saved under its own name.
  for (const Record& other : EditedTable.Select("UG_NAME", {name.toUpper()})) {
    if (other.Number() != group.Number() &&
        other["UG_NAME"].AsString().compare(name, Qt::CaseInsensitive) == 0)
      Context().Refuse(Msg::GroupNameTaken);
  }
}

TResourceForm::TResourceForm(QWidget* parent, AppContext& context)
    : TNameEditor(parent, context, "ResourceForm", "Resources",
                  RowsOf(context, kLookupLists.front()), context.ResourceCounters()) {
  HelpContext = 19;
  QStringList titles;
  // The titles follow the order of kLookupLists, so the index chosen in the box leads straight to
  // the list.
  for (const LookupList& list : kLookupLists) titles << list.title;
  FileCombo = Choice("FileCombo", titles,
                     [this] { ChangeFileName(kLookupLists.at(FileCombo->currentIndex())); });
  FileCombo->setMaxVisibleItems(FileCombo->count());
  SetEditor(Column{UnderSelect(Fields{{Label("FileLabel", "Resource File"), FileCombo},
                                      {DescriptionLabel, DBEdit3}}),
                   Stretch()},
            DBEdit3);
}

TTableEditor::Rows TResourceForm::RowsOf(AppContext& context, const LookupList& list) {
  return {context.Resource(list.File()), "NAMEID", list.IdField(), list.NameField()};
}

void TResourceForm::ChangeFileName(const LookupList& list) {
  OpenRows(RowsOf(Context(), list));
  // The name field is called differently in each list, COUNTRY_NM in one and POCC_NM in the next,
  // so the box must be bound again once the new rows are open.
  DBEdit3->Bind(&EditedTable.Source(), list.NameField());
}

}  // namespace vantorel
