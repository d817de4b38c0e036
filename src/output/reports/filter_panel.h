#pragma once

#include <QListWidget>

#include "controls/lookup_combo.h"
#include "controls/radio_group.h"
#include "output/reports/report_definition.h"

namespace vantorel {

// Edits the title, visibility, filter and sorting of one entry of a report at a time.
class FilterPanel : public QWidget {
 public:
  explicit FilterPanel(ReportDefinition& report);
  ~FilterPanel() override;

  // Commits the entry that was shown before.
  void FieldFilters(int slot);
  // Stores what the controls show in the entry, and hides its filter.
  void FieldFiltersDone();
  // Lets go of the entry without storing anything.
  void Clear();

 private:
  void BuildControls();
  void ShowFilterBox(ReportFilter kind);
  std::pair<TEdit*, TEdit*> RangeEdits(ReportFilter kind) const;
  void OpenComboTable(const ReportFieldEntry& entry);
  void FilterComboDone();
  void FilterListDblClick();

  ReportDefinition& report_;
  int EditedEntry = -1;
  Table ComboTable;

  TEdit* EditTitles = new TEdit("EditTitles", CharCase::ecNormal, 255);
  TEdit* FromEdit = new TEdit("FromEdit", CharCase::ecUpperCase, 255);
  TEdit* ToEdit = new TEdit("ToEdit", CharCase::ecUpperCase, 255);
  TEdit* FromDateEdit = new TEdit("FromDateEdit", CharCase::ecUpperCase, 255);
  TEdit* ToDateEdit = new TEdit("ToDateEdit", CharCase::ecUpperCase, 255);
  QListWidget* FilterList = new QListWidget;
  TKVDBLookupCombo* FilterCombo;
  QComboBox* ChoiceComboBox;
  QCheckBox *VisibleCheck, *CheckNot, *ChoiceNot;
  QGroupBox *TextGroupBox, *DateGroupBox, *ComboGroupBox, *ChoiceGroupBox;
  TRadioGroup* SortRadioGroup;
};

// Calls the handler when an item of the list is double-clicked, or Enter is pressed on it.
void OnItemPicked(QListWidget* list, const Handler& handler);

}  // namespace vantorel
