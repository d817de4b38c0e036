#pragma once

#include <array>

#include "controls/table_editor.h"
#include "output/labels/label_sheet.h"

namespace vantorel {

// Edits the label sheets. Its boxes are bound to no field: they are copied when a row is shown or
// saved.
class TLabelDefinitionForm : public TTableEditor {
 public:
  TLabelDefinitionForm(QWidget* parent, AppContext& context);

 private:
  class NumberBox;

  void BuildControls();
  void ShowRow() override { LoadValues(EditedTable.IsEmpty()); }
  void AfterInsert() override;
  void BeforePost() override { SaveValues(); }

  void LoadValues(bool defaults);
  void SaveValues();
  void ChangeValue(NumberBox& box, double step) const;
  void UnitsComboChange();
  // Has a change by the user begin a row's change.
  void Change();

  // In capitals, as the search boxes find it.
  TEdit* Name = new TEdit("Name", CharCase::ecUpperCase, 18);
  std::array<NumberBox*, 6> measures_{};
  NumberBox* Across = nullptr;
  NumberBox* Down = nullptr;
  QCheckBox* Continuous = CheckBox("Continuous", "Continuous Sheet Feed", [this] { Change(); });
  QComboBox* UnitsCombo =
      Choice("UnitsCombo", {"Inches", "Milimeters"}, [this] { UnitsComboChange(); });
  int units_ = Inches;             // of what the boxes show
  QWidget* changed_in_ = nullptr;  // while a change begins
  double MeasureMax = 0;
};

}  // namespace vantorel
