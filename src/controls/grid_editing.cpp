// The grid's keys, and the editors that it lays over its current cell.
#include <QKeyEvent>

#include "controls/editors.h"
#include "controls/grid.h"
#include "controls/guard.h"
#include "controls/message_box.h"

namespace vantorel {
namespace {

// Backspace counts as typing, so it opens the cell's editor just as a letter does.
bool IsTyping(const QKeyEvent& event) {
  return event.key() == Qt::Key_Backspace || TypesText(event);
}

// Shift is let through, since going backwards may arrive as Backtab or as Tab with Shift, and
// HandleKey takes both.
bool IsTab(const QKeyEvent& event) {
  return (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) &&
         !(event.modifiers() & (Qt::AltModifier | Qt::ControlModifier));
}

}  // namespace

void TKVDBGrid::PostOrCancelRequired() {
  // The text in the cell goes to its field first, because the null check below decides between
  // saving and dropping.
  editor_->Commit();
  if (RequiredField == nullptr || !link_.IsEditing()) return;
  if (RequiredField->IsNull()) return Data()->Cancel();
  Data()->Post();
}

bool TKVDBGrid::CanChangeRows() const {
  return !ReadOnly && Data() != nullptr && Data()->CanModify();
}

// Gives up without a word when the cell can't be edited. Callers that need to know look at whether
// editor_ is still hidden.
void TKVDBGrid::ShowEditor() {
  const Field* field = SelectedField();
  if (!editor_->isHidden() || !Has(dgEditing) || !CanChangeRows() || field == nullptr ||
      !field->CanModify())
    return;
  editor_->Bind(Source(), field->Name());
  if (!editor_->AcceptsInput()) return;
  editor_->setGeometry(CellRect(column_, CurrentLine()));
  editor_->show();
  editor_->setFocus();
  editor_->selectAll();
}

// Text that has not been committed is lost here, so a caller that wants to keep it calls Commit
// first, as Enter does. The focus goes to the grid before the editor is hidden, or Qt would pass
// it on to another widget.
void TKVDBGrid::HideEditor() {
  if (editor_->isHidden()) return;
  if (window()->focusWidget() == editor_) setFocus();
  editor_->hide();
  editor_->Reset();
}

// The viewport has to be the parent, because CellRect gives viewport coordinates. With ClickFocus
// the control stays out of the window's Tab order, and the event filter brings its Tab presses to
// the grid.
void TKVDBGrid::AddCellEditor(QWidget* editor) {
  editor->setParent(viewport());
  editor->setFocusPolicy(Qt::ClickFocus);
  editor->installEventFilter(this);
  editor->hide();
}

// Brings the overlay and editor_ into line with the current cell. A control from CellEditor takes
// precedence, and editor_ is opened from here only when there is none and dgAlwaysShowEditor is
// set.
void TKVDBGrid::PlaceEditors() {
  Field* field = SelectedField();
  const bool wanted =
      entered_ && field != nullptr && CellEditor && CanChangeRows() && !Data()->IsEmpty();
  QWidget* overlay = wanted ? CellEditor(*field) : nullptr;
  // The former overlay is put away only if another one, or none, takes its place; the same control
  // for the next cell keeps its focus and is just moved.
  if (overlay_ && overlay_ != overlay) {
    if (window()->focusWidget() == overlay_) setFocus();
    overlay_->hide();
  }
  overlay_ = overlay;
  if (overlay != nullptr && overlay->parentWidget() != viewport()) AddCellEditor(overlay);
  if (overlay == nullptr && entered_ && Has(dgAlwaysShowEditor)) ShowEditor();
  if (field == nullptr || (overlay == nullptr && editor_->isHidden())) return;

  QRect cell = CellRect(column_, CurrentLine());
  // A scrolling column may lie partly under the fixed ones, so the editor starts where those end.
  // With a fixed width of 100, a cell from 60 to 180 is cut to 100 to 180; one from 60 to 80,
  // wholly covered, shrinks to its last pixel.
  if (column_ >= FixedColumnCount())
    cell.setLeft(std::clamp(FixedWidth(), cell.left(), cell.right()));
  editor_->setGeometry(cell);
  if (overlay == nullptr) return;
  overlay->setGeometry(cell);
  overlay->show();
}

// F2 and Enter only open the editor and give it the focus. A typing key is also replayed to it, so
// that the first character is not lost.
void TKVDBGrid::TypeIntoCell(QKeyEvent& event) {
  MoveToColumn(column_);  // into view
  if (!overlay_) ShowEditor();
  QWidget* editor = overlay_ ? overlay_.data() : editor_;
  if (editor->isHidden()) return;
  editor->setFocus(Qt::TabFocusReason);
  if (!IsTyping(event)) return;
  QKeyEvent typed(QEvent::KeyPress, event.key(), event.modifiers(), event.text());
  // Not sent, or a key that the editor has no use for would come back here without end.
  static_cast<QObject*>(editor)->event(&typed);
  // Rows that refuse the edit, such as a new row where none may be added, keep no editor that
  // would swallow the keys.
  if (editor == editor_ && !editor_->HasPendingInput() && !link_.IsEditing()) HideEditor();
}

// First the typing in the cell is undone, then the record's change.
void TKVDBGrid::Escape(QKeyEvent& event) {
  // An editor that is permanently on view does not count, so Esc with nothing to undo is passed on
  // instead of being used up.
  const bool had_editor = !editor_->isHidden() && !Has(dgAlwaysShowEditor);
  // Each press undoes one thing: with text pending in a changed record, the first Esc resets the
  // text and the next cancels the record.
  if (editor_->HasPendingInput()) {
    editor_->Reset();
  } else if (link_.IsEditing()) {
    Data()->Cancel();
  } else if (!had_editor) {
    event.ignore();
  }
  if (had_editor) HideEditor();
}

void TKVDBGrid::DeleteRecord() {
  if (!CanChangeRows() || Data()->IsEmpty()) return;
  if (!Has(dgConfirmDelete) || ConfirmDeleteRecord(this)) Data()->Delete();
}

// Needs a dataset, which HandleKey and the mouse handlers check for. The editor is hidden only
// after the move, so it stays open if saving the record throws.
void TKVDBGrid::MoveRows(int distance) {
  Data()->UpdateRecord();
  // Dropping an untouched new row is a step already: back to the row that it was opened beside.
  if (Data()->IsInserting() && !Data()->IsModified() && distance != 0) {
    // An appended row has its neighbour above, an inserted one below. Going up 1 from an appended
    // row gives -1 - (-1) = 0, so Cancel is the whole move; going down 3 from an inserted row
    // leaves 2.
    const int step = Data()->IsAppending() ? -1 : 1;
    Data()->Cancel();
    if (distance * step > 0) distance -= step;
  }
  Data()->MoveBy(distance);
  HideEditor();
  PlaceEditors();
}

void TKVDBGrid::MoveDown() {
  Data()->UpdateRecord();
  const bool untouched = Data()->IsInserting() && !Data()->IsModified();
  // A blank row at the end is already the place to go down to; moving on would only drop it and
  // open another.
  if (untouched && Data()->IsAppending()) return;
  MoveRows(1);
  // Eof after the step means that there was no further row, so a new one is opened, provided the
  // grid may edit and the source edits by itself.
  if (Data()->Eof() && CanChangeRows() && Has(dgEditing) && Source()->AutoEdit()) Data()->Append();
}

// False at either end of the grid, where the focus moves on.
bool TKVDBGrid::Tab(bool forward) {
  if (!Has(dgTabs) || Has(dgRowSelect) || Data()->IsEmpty()) return false;
  if (overlay_ && overlay_->hasFocus()) setFocus(Qt::TabFocusReason);
  if (const int next = column_ + (forward ? 1 : -1); next >= 0 && next < ColumnCount()) {
    MoveToColumn(next);
    return true;
  }
  // The record number tells whether the move got anywhere. If it is unchanged, there is no row on
  // that side and the focus may leave the grid; otherwise the cell goes to the first column, or to
  // the last when moving back.
  const engine::RecordNumber before = Data()->Current().Number();
  try {
    forward ? MoveDown() : MoveRows(-1);
  } catch (const Abort&) {
    // If the record is still being edited, the refusal concerned the user's own changes and has to
    // reach the caller.
    if (link_.IsEditing()) throw;  // else only the new row was declined
  }
  if (Data()->Current().Number() == before) return false;
  MoveToColumn(forward ? 0 : ColumnCount() - 1);
  return true;
}

// True means that the key is used up. OnKeyDown gets its say before the grid's own keys, Tab
// included.
bool TKVDBGrid::HandleKey(QKeyEvent& event) {
  // What an overlay has no use for comes here too; of that, only Tab and Esc are the grid's.
  const bool in_overlay = overlay_ && overlay_->hasFocus();
  if (Data() == nullptr || (in_overlay && !IsTab(event) && event.key() != Qt::Key_Escape))
    return false;
  if (OnKeyDown && OnKeyDown(event)) return true;
  if (IsTab(event))
    return Tab(event.key() == Qt::Key_Tab && !(event.modifiers() & Qt::ShiftModifier));
  if (event.modifiers() & Qt::AltModifier) return false;
  if (event.modifiers() & Qt::ControlModifier) return HandleControlKey(event.key());

  const bool by_rows = Has(dgRowSelect);
  switch (event.key()) {
    case Qt::Key_Up:
      MoveRows(-1);
      break;
    case Qt::Key_Down:
      MoveDown();
      break;
    case Qt::Key_PageUp:
      MoveRows(-rows_.Capacity());
      break;
    case Qt::Key_PageDown:
      MoveRows(rows_.Capacity());
      break;
    case Qt::Key_Left:
      by_rows ? MoveRows(-1) : MoveToColumn(column_ - 1);
      break;
    case Qt::Key_Right:
      by_rows ? MoveRows(1) : MoveToColumn(column_ + 1);
      break;
    case Qt::Key_Home:
      // With a single column there is nowhere to go sideways, so Home and End go to the first and
      // last record instead.
      by_rows || ColumnCount() == 1 ? Data()->First() : MoveToColumn(0);
      break;
    case Qt::Key_End:
      by_rows || ColumnCount() == 1 ? Data()->Last() : MoveToColumn(ColumnCount() - 1);
      break;
    case Qt::Key_Insert:
      if (CanChangeRows() && Has(dgEditing) && Source()->AutoEdit()) Data()->Insert();
      break;
    case Qt::Key_Escape:
      if (in_overlay) setFocus();
      // Accepted beforehand, so that only an explicit ignore() in Escape makes the key count as
      // unused. Esc from an overlay is used in any case, as it has brought the focus back to the
      // grid.
      event.accept();
      Escape(event);
      return event.isAccepted() || in_overlay;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!Has(dgEditing)) return false;
      // Enter closes an open editor and keeps its text; with none open it falls through and opens
      // one, as F2 does.
      if (!editor_->isHidden()) {
        editor_->Commit();
        if (!Has(dgAlwaysShowEditor)) HideEditor();
        break;
      }
      [[fallthrough]];
    case Qt::Key_F2:
      TypeIntoCell(event);
      break;
    default:
      // A key that the editor has passed on is not handed back to it.
      if (!IsTyping(event) || editor_->hasFocus()) return false;
      TypeIntoCell(event);
  }
  return true;
}

bool TKVDBGrid::HandleControlKey(int key) {
  switch (key) {
    case Qt::Key_Home:
      Data()->First();
      break;
    case Qt::Key_End:
      Data()->Last();
      break;
    case Qt::Key_Up:
    case Qt::Key_PageUp:
      MoveRows(-CurrentLine());
      break;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
      MoveRows(static_cast<int>(Rows().size()) - 1 - CurrentLine());
      break;
    case Qt::Key_Left:
      MoveToColumn(0);
      break;
    case Qt::Key_Right:
      MoveToColumn(ColumnCount() - 1);
      break;
    case Qt::Key_Delete:
      DeleteRecord();
      break;
    default:
      return false;
  }
  return true;
}

// Tab from either editor, and Esc from editor_, are offered to the grid first. The editor sees
// them only if the grid has no use for them. Double clicks on an overlay are reported here, since
// it covers the cell.
bool TKVDBGrid::eventFilter(QObject* editor, QEvent* event) {
  if (editor != editor_ && editor != overlay_)
    return QAbstractScrollArea::eventFilter(editor, event);
  if (event->type() == QEvent::MouseButtonDblClick && editor == overlay_ && OnDblClick) {
    Guard(this, OnDblClick);
    return true;
  }
  if (event->type() != QEvent::KeyPress) return false;
  const auto& key = static_cast<const QKeyEvent&>(*event);
  return (IsTab(key) || (editor == editor_ && key.key() == Qt::Key_Escape)) && this->event(event);
}

}  // namespace vantorel
