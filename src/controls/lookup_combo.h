#pragma once

#include <QToolButton>

#include "controls/lookup_list.h"

namespace vantorel {

// An edit with a drop-down list of a lookup table's rows, which follows what is typed.
//
// Bound to a field, it shows the name that the field's key stands for and stores the key of the row
// that is picked. Unbound, it is a choice or a search box. Either way the lookup table stands on
// the row that is shown or was picked; browsing the list does not move it.
//
// A row is picked with Enter or the mouse. Leaving the combo, or saving, picks the row that typing
// or the arrow keys have reached, except in a search box.
class TKVDBLookupCombo : public TEdit, public FieldLink {
 public:
  enum TKVDBLookupComboStyle { csDropDown, csDropDownList };

  TKVDBLookupCombo(const QString& name, Lookup lookup);
  ~TKVDBLookupCombo() override;

  const Lookup& CurrentLookup() const { return lookup_; }
  void SetLookup(Lookup lookup);

  // For an unbound combo: shows a key's row without firing OnDone, and tells the key of the row
  // shown.
  void ShowKey(const Datum& key);
  Datum PickedKey() const { return shown_[lookup_.LookupField]; }

  Table* PositionTable = nullptr;  // over the lookup's file; it is moved to the row that is picked
  bool ClearDisplayValue = false;  // the text is emptied after a pick
  TKVDBLookupComboStyle Style = csDropDown;  // csDropDownList: a bound combo takes no typing
  int DropDownCount = 8;
  int DropDownWidth = 0;  // 0: the combo's own

  // Whether the button works while the record is not being edited, and in an unbound combo.
  void SetShowButton(bool show);

  void DropDown();
  void CloseUp();
  bool IsDroppedDown() const { return list_->isVisible(); }
  TKVDBLookupList& List() const { return *list_; }

  Handler OnDropDown, OnDone;
  Handler OnEnter;  // from the event loop, so it may show a message

 protected:
  void ShowField(const Field* field) override;
  void WriteField(Field& field) override;
  void ShowState() override;

  bool eventFilter(QObject* receiver, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool IsBound() const { return Source() != nullptr; }
  void ShowRow(const Record& row);
  void Typed();
  void OpenList();
  void PlaceList();
  void Browse(int distance);
  void Reach();
  void Pick();
  bool HandleKey(const QKeyEvent& event);

  Lookup lookup_;
  Table choices_;  // the list's own cursor
  Record shown_;
  std::optional<Record> reached_;  // by typing or browsing, and not yet picked
  bool show_button_ = false;
  TKVDBLookupList* list_;
  QToolButton* button_;
};

// Words for layouts. A bound combo is named after its field; an unbound one has its button enabled.
TKVDBLookupCombo* LookupCombo(DataSource& source, std::string field, Lookup lookup);
TKVDBLookupCombo* ChoiceCombo(const QString& name, Lookup lookup, Handler done = {});
// Moves `position_table` to the name that is typed; `list` is another cursor on the same file.
TKVDBLookupCombo* SearchCombo(const QString& name, Table& list, const std::string& display,
                              Table& position_table);

}  // namespace vantorel
