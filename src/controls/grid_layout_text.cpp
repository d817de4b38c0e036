/*
 * Turns a grid's arrangement into settings text and back, and carries it between that text and the
 * fields of a dataset. ShownColumns supplies the columns that FormatGridLayout writes, and
 * ArrangeColumns applies what ParseGridLayout has read. Fields are known by their Tag alone, and
 * the order of the pairs is the order of the columns.
 */
#include "controls/grid_layout_text.h"

#include <QRegularExpression>
#include <set>

namespace vantorel {

SettingKey SettingOf(GridLayoutKind kind) {
  switch (kind) {
    case GridKindCompanies:
      return settings::kCompanyLayout;
    case GridKindContacts:
      return settings::kContactsLayout;
    case GridKindCourrier:
      return settings::kCourrierLayout;
    case GridKindPTM:
      return settings::kPtmLayout;
    case GridKindPhoneLog:
      return settings::kPhoneLogLayout;
    case GridKindBDialer:
      return settings::kBDialerLayout;
  }
  // Reached only by a number that is no listed kind, such as 2 or 6.
  throw Error("There is no such grid layout.");
}

QString FormatGridLayout(const GridLayout& layout) {
  const QString pair = "%1,%2|";
  QString text = pair.arg(layout.fixed_cols).arg(layout.panel_height);
  for (const GridLayout::Column& column : layout.columns)
    text += pair.arg(column.tag).arg(column.width);
  return text;
}

std::optional<GridLayout> ParseGridLayout(const QString& text) {
  // \G makes each pair start where the last one ended, so reading stops at the first flaw. Nine
  // digits at most always fit an int.
  static const QRegularExpression kPair(R"(\G(\d{1,9}),(\d{1,9})\|)");
  std::optional<GridLayout> layout;
  for (const QRegularExpressionMatch& pair : kPair.globalMatch(text)) {
    const int first = pair.captured(1).toInt();
    const int second = pair.captured(2).toInt();
    if (layout) {
      layout->columns.push_back({first, second});
    } else {
      layout = GridLayout{first, second};
    }
    // Set anew for each pair, so the last one decides: "3,120|2,8|x" is read up to 10 of its 11
    // characters and counts as damaged.
    layout->damaged = pair.capturedEnd() < text.size();
  }
  return layout;
}

std::vector<GridLayout::Column> ShownColumns(const Dataset& table) {
  std::vector<GridLayout::Column> columns;
  for (const Field* field : table.Fields()) {
    if (field->Tag > 0 && field->Visible()) columns.push_back({field->Tag, field->DisplayWidth()});
  }
  return columns;
}

void ArrangeColumns(Dataset& table, const GridLayout& layout) {
  const ControlsHold hold(table);
  // A list of its own, as SetIndex changes the order of the table's fields during the loops.
  const std::vector<Field*> fields = table.Fields();
  // Columns that are not the user's to choose, such as a task's two pictures, stay in front.
  const auto in_front = [](const Field* field) { return field->Tag == 0 && field->Visible(); };
  int index = static_cast<int>(std::ranges::find_if_not(fields, in_front) - fields.begin());

  std::set<int> listed;
  for (const auto& [tag, width] : layout.columns) {
    // Tag 0 would match every untagged field. Of a repeated tag, the first entry holds.
    if (tag == 0 || !listed.insert(tag).second) continue;
    for (Field* field : fields) {
      if (field->Tag != tag) continue;
      field->SetDisplayWidth(width);
      field->SetIndex(index++);
    }
  }
  if (layout.damaged) return;
  // A sound layout without columns hides all tagged fields.
  for (Field* field : fields) {
    if (field->Tag > 0) field->SetVisible(listed.contains(field->Tag));
  }
}

}  // namespace vantorel
