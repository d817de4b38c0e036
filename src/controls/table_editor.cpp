/*
 * Runs an editing dialog over two cursors on one table: EditedTable holds the row being changed,
 * and LookupTable fills the selection box. The constructor opens both. A derived editor has to
 * call SetEditor before the dialog is shown, since the events that FormShow connects use its first
 * editor. From then on the table's state drives the box, the focus and the unbound controls.
 */
#include "controls/table_editor.h"

#include "controls/navigator.h"

namespace vantorel {

TTableEditor::TTableEditor(QWidget* parent, AppContext& context, const Definition& definition)
    : TDialog(parent, context, definition.name, definition.caption),
      EditedTable(AddTable(definition.table_name, definition.rows.file)),
      SelectCombo(
          SearchCombo(definition.combo_name, LookupTable, definition.rows.name_field, EditedTable)),
      SystemTable(context, definition.counters) {
  SelectCombo->setParent(this);
  OpenRows(definition.rows);
}

void TTableEditor::OpenRows(const Rows& rows) {
  SelectCombo->SetLookup({&LookupTable, rows.name_field, rows.name_field});
  id_field_ = rows.id_field;
  LookupTable.Close();
  const ControlsHold hold(EditedTable);
  EditedTable.Open(rows.file, rows.tag);
  EditedTable.AddFilter(id_field_, Comparison::Greater, 0);
  EditedTable.ActivateFilters();
  EditedTable.First();
  LookupTable.OpenLike(EditedTable);
}

void TTableEditor::SetEditor(const Item& body, QWidget* first_editor) {
  first_editor_ = first_editor;
  SetContent(Column{
      UnderSelect(Fields{
          {Label("SelectLabel", "Select"), Row{Grow(SelectCombo), MoveButtons(EditedTable)}}}),
      Rule(), Grow(body), Rule(),
      Row{EditButtons(EditedTable), Stretch(), Button("CloseBtn", "Close", [this] { accept(); })}});
}

void TTableEditor::FormShow() {
  // Connected here and not in the constructor, where a virtual call would not reach the derived
  // editor. The rows were opened before that, so the first ShowRow is called by hand.
  ConnectTable();
  ShowRow();
}

void TTableEditor::ConnectTable() {
  EditedTable.Source().OnDataChange = [this](Field*) {
    // During a change ShowRow would overwrite what the user has entered in the unbound controls.
    if (EditedTable.IsOpen() && !EditedTable.IsEditing()) ShowRow();
  };
  EditedTable.Source().OnStateChange = [this] {
    // The focus is moved first, or Qt would hand it to whatever follows the disabled box.
    if (EditedTable.IsEditing() && SelectCombo->hasFocus()) first_editor_->setFocus();
    SelectCombo->setEnabled(!EditedTable.IsEditing());
    StateChanged();
  };
  EditedTable.AfterInsert = [this] {
    first_editor_->setFocus();
    AfterInsert();
  };
  EditedTable.AfterEdit = [this] { AfterEdit(); };
  EditedTable.BeforePost = [this] {
    // The derived check comes first, so a new row that it refuses uses up no id.
    BeforePost();
    if (EditedTable.IsInserting()) EditedTable[id_field_].Set(SystemTable.GetNewID(EditedTable));
  };
  EditedTable.AfterPost = [this] {
    LookupTable.Refresh();
    AfterPost();
  };
  EditedTable.BeforeDelete = [this] { BeforeDelete(); };
  EditedTable.AfterDelete = [this] { LookupTable.Refresh(); };
}

void TTableEditor::BeginChange() {
  EditedTable.Edit();
  Field& id = EditedTable[id_field_];
  id.Set(id.Value());
}

}  // namespace vantorel
