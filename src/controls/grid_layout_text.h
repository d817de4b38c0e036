#pragma once

#include "core/user_settings.h"
#include "dataset/dataset.h"

// A user's arrangement of a grid, and the text that his settings file keeps it as.
namespace vantorel {

enum GridLayoutKind {
  GridKindCompanies = 1,
  GridKindContacts = 3,
  GridKindCourrier = 4,
  GridKindPTM = 5,
  GridKindPhoneLog = 7,
  GridKindBDialer = 8,
};
SettingKey SettingOf(GridLayoutKind kind);

// "3,120|2,8|1,10|" is three fixed columns, a panel of 120 pixels, and the fields tagged 2 and 1.
struct GridLayout {
  struct Column {
    int tag;
    int width;  // in characters
  };

  int fixed_cols = 1;  // the indicator counts
  int panel_height = 0;
  std::vector<Column> columns;
  bool damaged = false;  // `columns` are only those before the damage
};

QString FormatGridLayout(const GridLayout& layout);
// Nothing when the text is empty, or not even its first pair can be read.
std::optional<GridLayout> ParseGridLayout(const QString& text);

// The visible fields that have a tag.
std::vector<GridLayout::Column> ShownColumns(const Dataset& table);
// Orders, sizes, shows and hides the fields that have a tag. A damaged layout hides none.
void ArrangeColumns(Dataset& table, const GridLayout& layout);

}  // namespace vantorel
