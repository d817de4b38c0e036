#pragma once

#include "controls/form.h"
#include "output/exchange/import.h"
#include "output/exchange/outside_input.h"
#include "output/exchange/slot_grid.h"

namespace vantorel::exchange {

// The part of the dialog that says which fields are copied, and where they stand in the file.
class FieldsPanel : public QWidget {
 public:
  FieldsPanel(TForm& form, bool importing);

  // Once the form is translated: to import, or to export these rows.
  void BeginImport();
  void BeginExport(const Dataset& rows);

  void ShowFixedLength(bool fixed);
  // Pairs follow their outside field to its new column; those whose field is gone are dropped.
  void SetOutsideFields(std::vector<OutsideField> fields, bool of_table);

  bool HasFields() const;
  ProgramFile Target() const { return target_; }
  std::vector<FieldPair> Pairs() const;
  std::vector<TextSlot> Layout() const { return FieldsGrid->Layout(); }

 private:
  struct Pair {
    int entry;
    int column;
    bool operator==(const Pair&) const = default;
  };

  void BuildControls();
  void TitleGrid();
  void FileComboChange();
  void FileFieldsDblClick();
  void AssignBtnClick();
  bool CheckCompatibility(const ExchangeFieldEntry& entry, const OutsideField& outside) const;
  void ShowPairs();

  TForm& form_;
  bool importing_;
  bool fixed_ = false;
  bool outside_is_table_ = false;
  ProgramFile target_ = ProgramFile::Companies;
  std::vector<ExchangeFieldEntry> entries_;
  std::vector<OutsideField> outside_;
  std::vector<Pair> pairs_;

  QComboBox* FileCombo;
  QListWidget* FileFields;
  QListWidget* FieldsList;
  QListWidget* PairsList;
  SlotGrid* FieldsGrid = new SlotGrid;
  QWidget* FieldListPanel;
  QWidget* PairsPanel;
  QWidget* GridPanel;
};

}  // namespace vantorel::exchange
