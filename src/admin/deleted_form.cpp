/*
 * Builds a grid with one line for each main table, showing its records, its deleted records and
 * their share. All the work is done in the constructor, so the figures are a snapshot from the
 * moment the dialog was opened. Each table is open only while its own line is being filled.
 */
#include "admin/deleted_form.h"

#include <QGridLayout>

#include "controls/editors.h"

namespace vantorel {
namespace {

// Leaves the table showing deleted records in the DELETED order, so the caller takes the total
// first. The count is right only as long as that tag lists nothing but deleted records.
int CalculateDeletedRecords(Table& table) {
  table.ShowDeleted(true);
  table.SetIndexName("DELETED");
  return table.CountRows();
}

// Rounds down, so 2 of 3 gives 66, and an empty table gives 0 instead of a division by zero. The
// 64-bit type keeps `deleted * 100` from overflowing: 30 million records already make 3,000
// million.
QString CalculateDeletedPercentage(int64_t deleted, int64_t records) {
  return QString("%1 %").arg(records == 0 ? 0 : deleted * 100 / records);
}

TEdit* Figure(int number, const QString& text) {
  auto* box = new TEdit(QString("Edit%1").arg(number));
  box->setText(text);
  box->setReadOnly(true);
  // The Tab key passes the figures by, but a click still lets the user select and copy one.
  box->setFocusPolicy(Qt::ClickFocus);
  box->setAlignment(Qt::AlignRight);
  // At least ten digits wide, and as wide as its column's title.
  box->setMinimumWidth(box->fontMetrics().horizontalAdvance('0') * 10 + 14);
  return box;
}

}  // namespace

TDeletedForm::TDeletedForm(QWidget* parent, AppContext& context)
    : TDialog(parent, context, "DeletedForm", "Deletion Status") {
  const struct {
    QString name;
    TableRef table;
  } rows[] = {{"Companies", context.Companies()}, {"People", context.People()},
              {"Contacts", context.Contacts()},   {"Deliveries", context.Deliveries()},
              {"PTM", context.Common("PTM.DBF")}, {"Mail", context.Common("MAIL.DBF")}};
  constexpr int kRows = std::size(rows);

  auto* grid = new QGridLayout;
  SetContent(grid, 16);
  grid->setHorizontalSpacing(12);
  grid->addWidget(Heading("ApplicationLabel", "Application/Status"), 0, 0);
  grid->addWidget(Heading("RecordsLabel", "Records"), 0, 1, Qt::AlignRight);
  grid->addWidget(Heading("DeletedLabel", "Deleted"), 0, 2, Qt::AlignRight);
  grid->addWidget(Heading("PercentLabel", "%"), 0, 3, Qt::AlignRight);
  for (int line = 1; const auto& [name, file] : rows) {
    Table table(file);
    const int records = table.RecordCount();
    const int deleted = CalculateDeletedRecords(table);
    grid->addWidget(Label(name + "Label", name), line, 0);
    grid->addWidget(Figure(line, QString::number(records)), line, 1);
    // Numbers run down the columns: with six tables, the second line holds Edit2, Edit8 and
    // Edit14.
    grid->addWidget(Figure(kRows + line, QString::number(deleted)), line, 2);
    grid->addWidget(Figure(2 * kRows + line, CalculateDeletedPercentage(deleted, records)), line,
                    3);
    ++line;
  }
}

}  // namespace vantorel
