#pragma once

#include "controls/form.h"

namespace vantorel {

// Stands around the undeleting of a row: it refuses by throwing, or calls `undelete` and does what
// else belongs to it.
using UndeleteHook = std::function<void(const Record& row, const Handler& undelete)>;

// Shows the deleted rows of a table, under the table's visible columns. It has a cursor of its own
// on the tag DELETED, so the table's order, range and filters neither change nor count.
class TUndeleteForm : public TDialog {
 public:
  TUndeleteForm(TForm& caller, const Table& table, Table::RowFilter limit, UndeleteHook around);

 private:
  void TakeColumnsOf(const Table& table);
  void UndeleteBtnClick();

  Table UndeleteTable;
  UndeleteHook around_;
};

// Runs the dialog, and refreshes the table. Only the rows that `limit` accepts are shown.
void UndeleteRecords(TForm& caller, Table& table, Table::RowFilter limit = {},
                     UndeleteHook around = {});

}  // namespace vantorel
