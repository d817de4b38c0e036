#pragma once

#include "controls/grid.h"
#include "controls/lookup.h"

namespace vantorel {

// The rows of a lookup table, one of which is picked. It is the drop-down of a lookup combo; bound
// to a field on its own, it stands on the field's key and stores the key that is picked.
class TKVDBLookupList : public TKVDBGrid, public FieldLink {
 public:
  // Of the grid's options, dgColLines, dgRowLines and dgTitles apply.
  explicit TKVDBLookupList(TKVDBGridOptions options = 0);

  void SetLookup(Lookup lookup);
  int HeightFor(int rows) const { return TitleHeight() + rows * RowHeight() + 2 * frameWidth(); }

  Handler OnClick;  // a row has been picked

 protected:
  std::vector<Field*> ChooseColumns(const Dataset& data) const override;
  int ColumnWidth(int column) const override;
  void ShowField(const Field* field) override;
  void WriteField(Field& field) override;

  bool event(QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void Pick();

  Lookup lookup_;
};

}  // namespace vantorel
