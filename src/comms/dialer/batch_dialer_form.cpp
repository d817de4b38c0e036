/*
 * Shows the stored dial list in a grid and leaves the dialling itself to the base dialog, which
 * takes its numbers from plan_. The call list and the grid's phone columns mirror each other:
 * ticks and drops in the list are written to the columns, and mouse use or a layout change in the
 * grid is read back into the list. A finished call is logged before its row is deleted, and the
 * plan starts over in between.
 */
#include "comms/dialer/batch_dialer_form.h"

#include <QKeyEvent>

#include "engine/table_services.h"

namespace vantorel {
namespace {

// dgConfirmDelete is taken out because DeleteRecords() asks its own question.
constexpr TKVDBGridOptions kGridOptions = kDefaultGridOptions & ~dgConfirmDelete;
constexpr TKVDBGridOptions kWhileStopped = dgEditing | dgColumnResize | dgAlwaysShowSelection;

}  // namespace

TBDialerForm::TBDialerForm(QWidget* parent, AppContext& context)
    : TRecordDialer(parent, context, "BDialerForm", "Batch Dialer", kBatchDialer) {
  // The order matters: the grid is built on the table's columns, and DialerDBGrid is null until
  // BuildControls() has run, so its handlers can only be set after it.
  DefineColumns();
  BuildControls();
  CallList->OnTicked = [this] { ApplyCallOrderToGrid(); };
  CallList->OnRowDropped = [this](int from, int to) { ExchangeCaptions(from, to); };
  DialerDBGrid->IDField = "BD_ID";
  DialerDBGrid->OnKeyDown = [this](QKeyEvent& event) { return GridKeyDown(event); };
  DialerDBGrid->OnMouseUp = [this](const QMouseEvent&) { SyncCallListFromGrid(); };
  DialerDBGrid->OnMyMouseDown = [this](const QMouseEvent& event, int column, int row) {
    if (event.button() == Qt::LeftButton && row > 0) CellClicked(column);
  };
}

void TBDialerForm::DefineColumns() {
  DialerTable.SetColumns({{"P_L_NAME", "SURNAME", 12, 1},
                          {"P_F_NAME", "NAME", 8, 2},
                          {"C_NAME", "COMPANY", 15, 3},
                          {"P_PRV_TEL1", "Office PHONE", 11, 4},
                          {"C_TEL1", "Tel #1", 11, 5},
                          {"C_TEL2", "Tel #2", 11, 6},
                          {"P_HOMETEL1", "HOME TEL#1", 11, 7},
                          {"P_HOMETEL2", "HOME TEL#2", 11, 8}});
  NumberNewDialRows(DialerTable);
}

void TBDialerForm::BuildControls() {
  DialerDBGrid = new TKVDBGrid("DialerDBGrid", DialerTable, 4, kGridOptions);
  auto* panel = new TGridPanel(Grow(DialerDBGrid), 280);
  panel->SetLimits(50, 300);
  // The keeper needs both the grid and the panel, so it is created here and not with the form;
  // FormShow() relies on it.
  layout_.emplace(*this, GridKindBDialer, *DialerDBGrid, *panel);
  SetContent(Column{Grow(Row{Grow(CallStatus(company_line_, person_line_), 3), Grow(CallList),
                             Grow(DataScopePanel)}),
                    Rule(),
                    Row{DialBtn, StopBtn, SkipPreviousBtn, SkipNextBtn, Stretch(), SuccessfulBtn,
                        ContactBtn, CloseBtn},
                    panel});
  EditGridLayout = Command("EditGridLayout", "Edit Grid Layout", [this] {
    layout_->Edit();
    SyncCallListFromGrid();
  });
  SetPopupMenu({EditGridLayout,
                Command("SaveGridSettings", "Save Grid Settings", [this] { layout_->Save(); }),
                Separator(), ModemCommandsItem(CallList)});
  resize(920, 480);
  DialBtn->setFocus();
}

// The saved layout is loaded first, because the call list is then read from the order and
// visibility of the fields.
void TBDialerForm::FormShow() {
  layout_->Load();
  SyncCallListFromGrid();
  plan_.StartOver();
  TRecordDialer::FormShow();
}

void TBDialerForm::FormClose() {
  TRecordDialer::FormClose();
  DialerTable.CheckBrowseMode();
  if (DialerTable.IsEmpty() || !Confirm(Msg::ConfirmDeleteDialList)) return;
  // The path is read while the table is still open, and the table is closed before its file is
  // deleted.
  const Path file = DialerTable.Location().path;
  DialerTable.Close();
  // With its table closed the dialog cannot stay open, whether or not the file goes.
  Guard(this, [&] { engine::DeleteTable(Context().Session, file); });
}

// The order of the fields becomes the order of the list, and a visible field becomes a ticked row.
void TBDialerForm::SyncCallListFromGrid() {
  CallOrder order;
  for (const Field* field : DialerTable.Fields()) {
    if (IsPhoneColumn(*field)) order.push_back({field->Name(), field->Visible()});
  }
  CallList->SetOrder(order);
}

void TBDialerForm::ApplyCallOrderToGrid() {
  CallOrder order = CallList->Order();
  // Ticked fields come first and otherwise keep their order: A unticked, B ticked, C ticked gives
  // B, C, A.
  std::ranges::stable_partition(order, &CallChoice::ticked);
  const ControlsHold hold(DialerTable);
  for (const auto& [field, ticked] : order) {
    DialerTable[field].SetVisible(ticked);
    DialerTable[field].SetIndex(static_cast<int>(DialerTable.Fields().size()));
  }
}

// The two rows change places and take their ticks along; dropping row 0 on row 3 leaves rows 1 and
// 2 alone. The list is set first, since ApplyCallOrderToGrid() reads the order from it.
void TBDialerForm::ExchangeCaptions(int first, int second) {
  CallOrder order = CallList->Order();
  std::swap(order[first], order[second]);
  CallList->SetOrder(order);
  ApplyCallOrderToGrid();
}

// Grid columns count from 1 here, so the first entry of Columns() is column 1. A field without a
// column leaves the selection as it was.
void TBDialerForm::SelectColumnByName(std::string_view field) {
  const std::vector<Field*>& columns = DialerDBGrid->Columns();
  const auto found = std::ranges::find(columns, DialerTable.FindField(field));
  if (found != columns.end())
    DialerDBGrid->SelectColumn(static_cast<int>(found - columns.begin()) + 1);
}

// Column 0 has no field and means the first slot; column 3 is entry 2 of Columns(). While
// dialling, the restart drops the call in progress and goes on from the new place.
void TBDialerForm::CellClicked(int grid_column) {
  if (grid_column == 0) {
    plan_.GoToFirstSlot();
  } else {
    plan_.GoToColumn(*DialerDBGrid->Columns().at(grid_column - 1));
  }
  if (IsDialling()) Restart();
}

bool TBDialerForm::GridKeyDown(const QKeyEvent& event) {
  // The keypad flag is ignored, so both Delete keys work. Ctrl+Delete returns true even when the
  // list is empty or being dialled and nothing is deleted.
  const Qt::KeyboardModifiers held = event.modifiers() & ~Qt::KeypadModifier;
  if (event.key() != Qt::Key_Delete || held != Qt::ControlModifier)
    return event.key() == Qt::Key_Tab && held == Qt::NoModifier;
  if (!IsDialling() && !DialerTable.IsEmpty()) DeleteRecords();
  return true;
}

void TBDialerForm::DeleteRecords() {
  if (ShowMessage(this, {MessageKind::Confirmation,
                         SharedText("DeleteRecords", "Delete Records."),
                         Buttons::YesNo,
                         {}}) != Answer::Yes)
    return;
  const ControlsHold hold(DialerTable);
  const QStringList selected = DialerDBGrid->SelectedIDs();
  // Without a selection only the current row goes.
  if (selected.isEmpty()) return DialerTable.Delete();
  DialerTable.CheckBrowseMode();
  // The record count is taken once, before the first deletion, so the shrinking table does not
  // shorten the walk. A row that can no longer be reached is passed over.
  for (const Record& row :
       DialerTable.Neighbours({}, Direction::Forward, DialerTable.RecordCount())) {
    if (selected.contains(row["BD_ID"].AsString()) && DialerTable.GotoRecord(row))
      DialerTable.Delete();
  }
  DialerDBGrid->SetSelectedIDs({});
  DialerTable.First();
}

bool TBDialerForm::PrepareDial() {
  DialerTable.CheckBrowseMode();
  plan_.Resume();
  return true;
}

Callee TBDialerForm::CurrentCallee() const {
  const Record& row = DialerTable.Current();
  return {row["C_NAME"].AsString(), row["P_L_NAME"].AsString(), row["P_F_NAME"].AsString(),
          row["C_ID"].AsInteger(), row["P_ID"].AsInteger()};
}

// The plan returns to its row before anything is shown. An empty text means a turn that was passed
// over, and the selected column then stays.
void TBDialerForm::ShowTurn(const QString& dialled) {
  plan_.ReturnToRow();
  TRecordDialer::ShowTurn(dialled);
  if (!dialled.isEmpty()) SelectColumnByName(plan_.CurrentField());
}

void TBDialerForm::ShowState() {
  TRecordDialer::ShowState();
  // The last pass closes the dialer and may delete the list, which no dialog may be using then.
  EditGridLayout->setEnabled(!IsDialling());
  DialerDBGrid->ReadOnly = IsDialling();
  DialerDBGrid->SetOptions(IsDialling() ? kGridOptions & ~kWhileStopped
                                        : kGridOptions | kWhileStopped);
}

void TBDialerForm::Stop() {
  // Read before the base class stops the engine, since the answer changes with it. When nothing
  // was being dialled, the row the user has chosen stays current.
  const bool was_dialling = IsDialling();
  TRecordDialer::Stop();
  DialerTable.CheckBrowseMode();
  if (was_dialling) plan_.ReturnToRow();
}

void TBDialerForm::SuccessfulClick() {
  Stop();
  const Callee callee = CurrentCallee();
  // A row with neither a company nor a person is not logged or deleted.
  if (callee.company_name.isEmpty() && callee.PersonName().isEmpty()) return plan_.StartOver();
  FinishCall([](const Callee&) { return true; });
}

void TBDialerForm::ContactClick() {
  Stop();
  if (DialerTable.IsEmpty()) return plan_.StartOver();
  // The row is deleted only if OpenNewContactDialog() returns true; the call has been logged by
  // then in either case.
  FinishCall([this](const Callee& callee) { return OpenNewContactDialog(callee); });
}

void TBDialerForm::FinishCall(const std::function<bool(const Callee&)>& done_with_row) {
  // The callee and the number are read before StartOver() moves the plan. If there is no number,
  // nothing is logged, the user is told, and the row stays.
  const Callee callee = CurrentCallee();
  const bool logged = LogCall(Context(), plan_.CurrentNumber(), callee);
  plan_.StartOver();
  if (!logged) return Notice(Msg::NoNumberDialled);
  if (!done_with_row(callee)) return;
  ClearLabels();
  DialerTable.Delete();
}

}  // namespace vantorel
