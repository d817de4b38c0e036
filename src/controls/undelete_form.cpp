/*
 * Lists a table's deleted rows in a dialog and brings back the chosen one. UndeleteRecords runs it
 * modally over a second cursor on the same table. TakeColumnsOf copies the visible columns, and
 * the button undeletes the current row, through the caller's hook if there is one.
 */
#include "controls/undelete_form.h"

#include "controls/grid.h"
#include "controls/guard.h"

namespace vantorel {

TUndeleteForm::TUndeleteForm(TForm& caller, const Table& table, Table::RowFilter limit,
                             UndeleteHook around)
    : TDialog(&caller.Widget(), caller.Context(), "UndeleteForm", "Undelete"),
      UndeleteTable(table.Location(), "DELETED"),
      around_(std::move(around)) {
  TakeColumnsOf(table);
  if (limit) UndeleteTable.AddFilter(std::move(limit));
  UndeleteTable.ActivateFilters();
  UndeleteTable.ShowDeleted(true);
  UndeleteTable.First();

  auto* grid = new TKVDBGrid("UndeleteGrid", UndeleteTable, 1,
                             dgTitles | dgIndicator | dgColumnResize | dgColLines | dgRowLines |
                                 dgRowSelect | dgAlwaysShowSelection);
  grid->ReadOnly = true;
  QPushButton* undelete = Button("UndeleteBtn", "Undelete", [this] { UndeleteBtnClick(); });
  // Set by hand here, as the event below is connected after the rows were opened.
  undelete->setEnabled(!UndeleteTable.IsEmpty());
  UndeleteTable.Source().OnDataChange = [this, undelete](Field*) {
    undelete->setEnabled(!UndeleteTable.IsEmpty());
  };
  SetContent(Column{Grow(grid),
                    Row{Stretch(), undelete, Button("CloseBtn", "Close", [this] { accept(); })}});
  resize(760, 400);
}

void TUndeleteForm::TakeColumnsOf(const Table& table) {
  std::vector<Dataset::Column> columns;
  std::vector<std::pair<const Field*, Field*>> calculated;
  for (const Field* field : table.Fields()) {
    if (!field->Visible()) continue;
    columns.push_back({field->Name(), field->DisplayLabel(), field->DisplayWidth()});
    if (!field->IsCalculated()) continue;
    calculated.emplace_back(
        field, &UndeleteTable.AddCalculatedField(field->Name(), field->Type(), field->Size()));
  }
  UndeleteTable.SetColumns(columns);
  // The caller's table knows how to calculate them, for any row that it is shown.
  UndeleteTable.OnCalcFields = [this, &table, calculated] {
    table.Peek(UndeleteTable.Current().StoredFields(), [&] {
      for (const auto& [theirs, ours] : calculated) ours->Set(theirs->Value());
    });
  };
}

// The engine's refusal is told as a notice, not as an error of the program.
void TUndeleteForm::UndeleteBtnClick() {
  const Handler undelete = [this] {
    // Only the undeleting itself is inside the try, so a hook's own refusal is not turned into a
    // notice.
    try {
      UndeleteTable.Undelete();
    } catch (const Error& error) {
      ShowFailure(this, error, MessageKind::Information);
      // Thrown on through the hook, so the steps it has after undelete are skipped.
      throw Abort();
    }
  };
  if (!around_) return undelete();
  around_(UndeleteTable.Current().StoredFields(), undelete);
}

void UndeleteRecords(TForm& caller, Table& table, Table::RowFilter limit, UndeleteHook around) {
  table.CheckBrowseMode();
  // The dialog is a temporary: its cursor and its references to the table are gone before the
  // refresh.
  TUndeleteForm(caller, table, std::move(limit), std::move(around)).ShowModal();
  table.Refresh();
}

}  // namespace vantorel
