/*
 * Holds the log table with three lookup tables beside it, and the controls that choose from them.
 * A new user takes effect at once, whereas company, person and dates wait for the OK button. The
 * tables are declared before the combos, because members are initialized in this order and the
 * combos take the tables' addresses.
 */
#pragma once

#include "controls/grid_layout.h"
#include "controls/lookup_combo.h"

namespace vantorel {

// The logged calls of one user or of all, narrowed by company, person and period.
class TDialLogForm : public TDialog {
 public:
  TDialLogForm(QWidget* parent, AppContext& context);

 private:
  void BuildControls();
  void FormShow() override;

  void ApplyUserRange();
  void ApplyFilters();
  void ResetClick();

  Table& PhoneLogTable = AddTable("PhoneLogTable", Context().Common("PHONELOG.DBF"), "USERDATE");
  Table& SetupTable = AddTable("SetupTable", Context().Users(), "S_USER_ID");
  Table& CompanyTable = AddTable("CompanyTable", Context().Companies(), "C_NAME");
  Table& PeopleTable = AddTable("PeopleTable", Context().People(), "LASTFIRST");

  TKVDBLookupCombo* UserLookup =
      ChoiceCombo("UserLookup", {&SetupTable, "S_USER_ID", "S_USERNAME", "S_NAMEID"}, [this] {
        // The range comes first, then the filters are laid over the new user's rows.
        ApplyUserRange();
        ApplyFilters();
      });
  TKVDBLookupCombo* CompanyLookup =
      ChoiceCombo("CompanyLookup", {&CompanyTable, "C_NAME", "C_NAME"});
  TKVDBLookupCombo* PersonLookup =
      ChoiceCombo("PersonLookup", {&PeopleTable, "P_L_NAME", "P_L_NAME;P_F_NAME"});
  TEdit* FromEdit = new TEdit("FromEdit");
  TEdit* ToEdit = new TEdit("ToEdit");
  // Empty until BuildControls has made the grid.
  std::optional<GridLayoutKeeper> layout_;
};

}  // namespace vantorel
