/*
 * Narrows the deliveries to the columns of the printed list, in the order and widths the user last
 * had, and stores these again. Loading sets the default widths first and lays the stored ones over
 * them, so a missing or damaged setting leaves usable columns. Stored columns are found by tag,
 * not by name.
 */
#include "output/reports/delivery_columns.h"

namespace vantorel {
namespace {

// With their default widths; 0 keeps the field's own.
const std::map<std::string, int> kPrintColumns = {
    {"R_EIDOS", 15},   {"R_COMPANY", 38}, {"C_ADDRESS", 35}, {"C_CITY", 8},
    {"R_PERSON2", 15}, {"R_NOTES", 254},  {"R_ID", 0}};

QString CourierPrintColumns(AppContext& context) {
  try {
    const Table users(context.Users());
    return users.Lookup("S_USER_ID", {context.User.CurrentUserId})["S_COU_RPT"].AsString();
  } catch (const Error&) {
    return {};
  }
}

}  // namespace

std::vector<Dataset::Column> LoadPrintLayout(AppContext& context, Dataset& deliveries) {
  const ControlsHold hold(deliveries);
  std::vector<Dataset::Column> before;
  for (Field* field : deliveries.Fields()) {
    // The old width is noted before this same pass changes it.
    if (field->Visible())
      before.push_back({field->Name(), field->DisplayLabel(), field->DisplayWidth(), field->Tag});
    const auto printed = kPrintColumns.find(field->Name());
    field->SetVisible(printed != kPrintColumns.end());
    if (field->Visible() && printed->second > 0) field->SetDisplayWidth(printed->second);
  }
  int position = 0;
  // "3,20|5,12|" puts the field with tag 3 first, 20 wide, and the one with tag 5 second, 12 wide.
  // Text that is no number reads as 0 and its pair is skipped without using up a position.
  for (const QString& pair : SplitList(CourierPrintColumns(context))) {
    const int tag = pair.section(',', 0, 0).toInt();
    const int width = pair.section(',', 1).toInt();
    const auto found = std::ranges::find(deliveries.Fields(), tag, &Field::Tag);
    if (tag <= 0 || width <= 0 || found == deliveries.Fields().end()) continue;
    Field& field = **found;
    field.SetDisplayWidth(width);
    field.SetIndex(position++);
  }
  return before;
}

void SavePrintLayout(AppContext& context, const Dataset& deliveries) {
  QString columns;
  // The order stored is that of the fields, so this has to run while the print layout is still in
  // place.
  for (const Field* field : deliveries.Fields()) {
    if (field->Visible() && kPrintColumns.contains(field->Name()))
      columns += QString("%1,%2|").arg(field->Tag).arg(field->DisplayWidth());
  }
  try {
    Table users(context.Users(), "S_USER_ID");
    if (users.FindKey({context.User.CurrentUserId}))
      users.Update([&] { users["S_COU_RPT"].Set(columns); });
  } catch (const Error&) {
    // The next list has the widths of the one before.
  }
}

}  // namespace vantorel
