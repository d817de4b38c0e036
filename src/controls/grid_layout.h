#pragma once

#include "controls/form.h"
#include "controls/grid.h"
#include "controls/grid_layout_text.h"
#include "controls/resize_panel.h"

namespace vantorel {

// Keeps the columns of a window's grid and the height of its panel in the user's settings file.
// Only fields with a Tag above 0 take part.
class GridLayoutKeeper {
 public:
  GridLayoutKeeper(TForm& form, GridLayoutKind kind, TKVDBGrid& grid, TGridPanel& panel)
      : form_(form), kind_(kind), grid_(grid), panel_(panel) {}

  // For the window's first showing. What is missing or damaged stays as the window was designed.
  void Load();
  void Save();  // throws when the settings file cannot be written
  void Edit();  // in the grid setup dialog

 private:
  Dataset& LayoutTable() const { return *grid_.Source()->Data(); }
  GridLayout Shown() const;
  std::optional<QString> Stored() const;
  void Apply(const QString& text);

  TForm& form_;
  GridLayoutKind kind_;
  TKVDBGrid& grid_;
  TGridPanel& panel_;
};

}  // namespace vantorel
