#pragma once

#include "controls/form.h"
#include "controls/lookup_combo.h"
#include "core/records.h"

namespace vantorel {

// A dialog that edits one small table, a row at a time. Its "Select" box goes to a row by name, a
// new row takes its id when it is saved, and closing saves a pending change. Rows with id 0 are the
// blank choices of other windows, and are never shown.
//
// The table's events are the base's; a derived editor overrides the functions below instead.
class TTableEditor : public TDialog {
 protected:
  struct Rows {
    TableRef file;
    std::string tag;  // by name
    std::string id_field;
    std::string name_field;
  };
  struct Definition {
    QString name;  // of the form
    QString caption;
    QString table_name;
    QString combo_name;
    Rows rows;
    TableRef counters;
  };

  TTableEditor(QWidget* parent, AppContext& context, const Definition& definition);

  Table& EditedTable;
  TKVDBLookupCombo* const SelectCombo;

  // Puts the dialog together: "Select" (the label "SelectLabel") and the arrows, `body`, then the
  // edit buttons and "Close". `first_editor` gets the focus when a row is inserted.
  void SetEditor(const Item& body, QWidget* first_editor);
  // Lines of the body whose editors line up with the selection.
  static Fields UnderSelect(const Fields& fields) { return LinedUp("TableEditor", fields); }
  // Goes over to another table with the same counters.
  void OpenRows(const Rows& rows);
  // To be called when the user changes a control that is bound to no field, so that the row counts
  // as changed.
  void BeginChange();

  // Fills the unbound controls, whenever another row is shown or a change has ended.
  virtual void ShowRow() {}
  virtual void AfterInsert() {}
  virtual void AfterEdit() {}
  virtual void StateChanged() {}  // a change has begun or ended
  // These two refuse by throwing. A new row has no id yet.
  virtual void BeforePost() {}
  virtual void BeforeDelete() {}
  virtual void AfterPost() {}

  void FormShow() override;
  void FormClose() override { EditedTable.PostIfEditing(); }

 private:
  void ConnectTable();

  Table LookupTable;
  IdCounterTable SystemTable;
  std::string id_field_;
  QWidget* first_editor_ = nullptr;
};

}  // namespace vantorel
