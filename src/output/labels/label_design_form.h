/*
 * Declares the dialog that ties together a report's rows, a table of label sheets and the panel on
 * which a label is composed. Most controls are made by the member initialisers, and the
 * constructor only arranges and connects them.
 */
#pragma once

#include <QListWidget>

#include "controls/lookup_combo.h"
#include "output/labels/label_panel.h"
#include "output/printing/printer.h"

namespace vantorel {

// Lays out one label from the fields of a report's rows, and previews and prints the rows with it.
class TLabelDesignForm : public TDialog {
 public:
  TLabelDesignForm(QWidget* parent, AppContext& context, const Dataset& rows, const QFont& font,
                   TPrinter& printer);

 private:
  void BuildControls();
  void BuildMenus();
  void ShowSheet();

  void FieldListDblClick();
  void FontBtnClick();
  void SaveBtnClick();
  void LoadBtnClick();
  void PreviewBtnClick();
  FileQuestion LayoutFileQuestion(const QPushButton& button) const;

  // Held by reference, like the printer, so both must outlive the dialog. It has to be declared
  // before panel_, whose initialiser uses it.
  const Dataset& SourceTable;
  TPrinter& printer_;
  // Stands before the combo box, which is given its address.
  Table& LabelLookupTable = AddTable("LabelLookupTable", Context().Common("LABEL.DBF"), "LB_NAME");
  TKVDBLookupCombo* LabelLookupCombo = ChoiceCombo(
      "LabelLookupCombo", {&LabelLookupTable, "LB_NAME", "LB_NAME"}, [this] { ShowSheet(); });
  QListWidget* FieldList = Untranslated(new QListWidget);
  LabelPanel* panel_ = new LabelPanel(SourceTable);
  QPushButton* SaveBtn = Button("SaveBtn", "Save Layout", [this] { SaveBtnClick(); });
  QPushButton* LoadBtn = Button("LoadBtn", "Load Layout", [this] { LoadBtnClick(); });
};

}  // namespace vantorel
