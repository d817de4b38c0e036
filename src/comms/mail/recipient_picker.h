#pragma once

#include <QListWidget>

#include "controls/layout.h"
#include "controls/lookup_combo.h"
#include "controls/radio_group.h"

namespace vantorel {

// One side of a message's recipients, To or CC: a combo over users or groups, and those chosen.
class RecipientPicker {
 public:
  // `side` ends the names of the controls. Both tables are open on their id tags.
  RecipientPicker(const QString& side, const QString& title, Table& users, Table& groups);

  Item Controls() const { return group_; }
  std::vector<RecordId> Chosen() const;
  // Unless he is unknown, or is on this side or the other already.
  void Add(RecordId user);

  const RecipientPicker* OtherSide = nullptr;
  Handler OnChange;

 private:
  bool OffersGroups() const { return SelectFrom->ItemIndex() == 0; }
  bool Has(RecordId user) const;
  void Picked();

  Table& users_;
  Table& groups_;
  TRadioGroup* SelectFrom;
  TKVDBLookupCombo* LookupCombo;
  QListWidget* UserListBox;
  QWidget* group_;
};

}  // namespace vantorel
