#pragma once

#include <QListWidget>

#include "controls/editors.h"
#include "controls/form.h"
#include "controls/grid_layout_text.h"

namespace vantorel {

// Lets the user choose and order the columns of a grid. It stores the layout however it is closed,
// and leaves applying it to the caller.
class TGridSetupForm : public TDialog {
 public:
  TGridSetupForm(QWidget* parent, AppContext& context, const Dataset& table, GridLayoutKind kind,
                 int fixed_cols, int panel_height);

 private:
  void BuildControls();
  void FormShow() override;
  void FormClose() override;
  void LoadGridLayout();
  void SaveGridLayout();
  void FixedColsEditChange();
  void DefaultBtnClick();
  void MoveShownField(int to_row);

  const Dataset& LayoutTable;
  const GridLayoutKind LayoutKind;
  const int LayoutFixedCols;
  const int LayoutPanelHeight;
  bool save_on_close_ = false;
  int dragged_row_ = -1;

  TEdit* FixedColsEdit = new TEdit("FixedColsEdit");
  QListWidget* AvailableFields = new QListWidget;
  QListWidget* VisibleFields = new QListWidget;
};

}  // namespace vantorel
