/*
 * Shows a row for each field with the start and length of its slot in a text record, and lets the
 * user edit both numbers. AddRow proposes slots that follow one another without gaps, and Layout()
 * reads back whatever the cells hold by then. The cells are the only store, so their text is
 * checked each time a number is needed.
 */
#include "output/exchange/slot_grid.h"

#include <QHeaderView>

#include "controls/form.h"
#include "dataset/formats.h"

namespace vantorel::exchange {
namespace {

constexpr int kName = 0, kStart = 1, kLength = 2;

int TextWidth(FieldType type, int size) {
  // Measures a sample in the current date format; its day and month have two digits each, so it is
  // as long as a date gets.
  if (type == FieldType::Date) return static_cast<int>(FormatDate({2000, 12, 28}).size());
  if (type == FieldType::Logical) return static_cast<int>(Datum(false).AsString().size());
  // A number has no width to propose and starts at 0.
  return type == FieldType::Text ? size : 0;
}

}  // namespace

SlotGrid::SlotGrid() : QTableWidget(0, 3) {
  setObjectName("FieldsGrid");
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
  horizontalHeader()->setDefaultSectionSize(9 * fontMetrics().horizontalAdvance('0'));
  horizontalHeader()->setSectionResizeMode(kName, QHeaderView::Stretch);
  setSelectionMode(SingleSelection);
  setTabKeyNavigation(false);
  setEditTriggers(AnyKeyPressed | EditKeyPressed | SelectedClicked);
}

void SlotGrid::AddRow(const QString& name, FieldType type, int size) {
  const int row = rowCount();
  // Starts count from 1. After a slot with start 1 and length 10, the next starts at 11. Reading
  // the cells takes in the user's edits, and an unreadable one throws before a row is inserted.
  const int start = row == 0 ? 1 : NumberAt(row - 1, kStart) + NumberAt(row - 1, kLength);
  insertRow(row);
  setItem(row, kName, new QTableWidgetItem(name));
  setItem(row, kStart, new QTableWidgetItem(QString::number(start)));
  setItem(row, kLength, new QTableWidgetItem(QString::number(TextWidth(type, size))));
  // Leaves out the editable flag, so the name cannot be changed.
  item(row, kName)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
}

QStringList SlotGrid::Names() const {
  QStringList names;
  for (int row = 0; row < rowCount(); ++row) names << item(row, kName)->text();
  return names;
}

std::vector<TextSlot> SlotGrid::Layout() const {
  std::vector<TextSlot> layout;
  layout.reserve(rowCount());
  for (int row = 0; row < rowCount(); ++row) {
    layout.push_back({NumberAt(row, kStart), NumberAt(row, kLength)});
  }
  return layout;
}

int SlotGrid::NumberAt(int row, int column) const {
  const QString text = item(row, column)->text();
  bool read = false;
  // Accepts whole numbers from 0 to 65'535. A blank, negative or larger entry throws an Error that
  // names the field.
  const int number = text.toUShort(&read);
  if (read) return number;
  const QString complaint = TForm::Of(this)->Context().GetLangMessage(Msg::BadNumber).arg(text);
  throw Error((item(row, kName)->text() + ": " + complaint).toStdString());
}

}  // namespace vantorel::exchange
