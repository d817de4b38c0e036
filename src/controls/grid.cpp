/*
 * Shows the records of a dataset as lines and columns, and turns scrolling, focus and column
 * changes into calls on that dataset. Data events arrive in Follow(), which passes cursor moves to
 * rows_ and then repaints and places the editors again. A change of fields, font or options goes
 * through LayOutColumns() to FitViewport(), which fills edges_; CellRect() and ColumnAt() both
 * measure by these edges, so they must be rebuilt whenever a width changes. Failures met while
 * painting or changing the focus are put off with GuardLater().
 */
#include "controls/grid.h"

#include <QApplication>
#include <QScrollBar>

#include "controls/guard.h"

namespace vantorel {
namespace {

constexpr int kIndicatorWidth = 20;
// A cursor does not know how far into its table it is, so the bar has three positions.
constexpr int kAtStart = 0, kInBetween = 1, kAtEnd = 2;

}  // namespace

TKVDBGrid::TKVDBGrid(const QString& name, DataSource& source, int fixed_cols,
                     TKVDBGridOptions options)
    : TKVDBGrid(fixed_cols, options) {
  // The other constructor has finished by now, so the editor and the connections exist when the
  // first data arrives.
  setObjectName(name);
  SetDataSource(&source);
}

TKVDBGrid::TKVDBGrid(int fixed_cols, TKVDBGridOptions options)
    : options_(options), fixed_cols_(fixed_cols), editor_(new TDBEdit) {
  editor_->setObjectName("CellEdit");
  // The grid itself decides when the cell is written, for instance in MoveToColumn().
  editor_->CommitsOnLeaving = false;
  AddCellEditor(editor_);
  setFocusPolicy(Qt::StrongFocus);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  viewport()->setMouseTracking(true);
  verticalScrollBar()->setPageStep(1);
  // Qt emits this signal when the slider position has changed but the value has not. The move is
  // made first, then the bar is set back to where the cursor really is; during a drag it stays
  // under the mouse until it is released.
  connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this](int action) {
    Guard(this, [&] { ScrollBarMoved(action); });
    if (!verticalScrollBar()->isSliderDown()) ShowScrollPosition();
  });
  On(verticalScrollBar(), &QScrollBar::sliderReleased, [this] { ShowScrollPosition(); });
  focus_watch_ = connect(qApp, &QApplication::focusChanged, this,
                         [this](QWidget*, QWidget* now) { FocusChanged(now); });
}

// Qt takes the focus from a widget after its members are gone.
TKVDBGrid::~TKVDBGrid() {
  disconnect(focus_watch_);
  // The editors are children of the viewport and are deleted only by the base class, when the grid
  // can no longer filter their events.
  for (QWidget* editor : viewport()->findChildren<QWidget*>()) editor->removeEventFilter(this);
}

void TKVDBGrid::SetOptions(TKVDBGridOptions options) {
  options_ = options;
  LayOutColumns();
}

void TKVDBGrid::SetFixedCols(int count) {
  fixed_cols_ = std::max(count, 0);
  LayOutColumns();
}

void TKVDBGrid::SetTitleFont(const QFont& font) {
  // Whole, so that painting takes nothing from the grid's own font.
  title_font_ = font;
  title_font_->setResolveMask(QFont::AllPropertiesResolved);
  LayOutColumns();
}

Field* TKVDBGrid::SelectedField() const {
  return Data() != nullptr && column_ < ColumnCount() ? columns_[column_] : nullptr;
}

// Counts the indicator as a column: with one indicator, grid column 3 is field column 2. A number
// on the indicator itself only takes the focus.
void TKVDBGrid::SelectColumn(int grid_column) {
  setFocus();
  if (Data() != nullptr && grid_column >= IndicatorCount())
    MoveToColumn(grid_column - IndicatorCount());
}

void TKVDBGrid::SetSelectedIDs(QStringList ids) {
  selected_ids_ = std::move(ids);
  viewport()->update();
}

void TKVDBGrid::Follow(const DataEvent& event) {
  switch (event.kind) {
    case DataEvent::LayoutChanged:
      // Needs no repaint below, as FitViewport() does that and places the editors.
      return LayOutColumns();
    case DataEvent::StateChanged:
      if (!link_.IsEditing()) HideEditor();
      break;
    case DataEvent::DataChanged:
    case DataEvent::FieldChanged:
      rows_.CursorMoved(Data(), event.distance);
      // A slider that the user is dragging must not jump away under the mouse.
      if (!verticalScrollBar()->isSliderDown()) ShowScrollPosition();
      break;
    default:
      return;
  }
  viewport()->update();
  PlaceEditors();
}

const std::vector<Record>& TKVDBGrid::Rows() {
  try {
    // The rows are read when they are asked for. After a failure the caller gets what rows_ holds
    // at that point, and the message follows later.
    rows_.Read(Data());
  } catch (const Error&) {
    // No message can be shown while painting.
    GuardLater(this, [failure = std::current_exception()] { std::rethrow_exception(failure); });
  }
  return rows_.Rows();
}

std::vector<QStringList> TKVDBGrid::ShownTexts() {
  std::vector<QStringList> texts;
  for (const Record& row : Rows()) {
    QStringList& cells = texts.emplace_back();
    Data()->Peek(row, [&] {
      for (const Field* field : columns_) cells << field->AsString();
    });
  }
  return texts;
}

// Rows() is called first because it brings rows_ up to date; the line is read after that.
int TKVDBGrid::CurrentLine() { return Rows().empty() ? 0 : rows_.CurrentLine(); }

std::vector<Field*> TKVDBGrid::ChooseColumns(const Dataset& data) const {
  std::vector<Field*> visible;
  std::ranges::copy_if(data.Fields(), std::back_inserter(visible), &Field::Visible);
  return visible;
}

// A title does not widen its column, but a column is never narrower than one letter of it.
int TKVDBGrid::ColumnWidth(int column) const {
  const int text = columns_[column]->DisplayWidth() * fontMetrics().horizontalAdvance('0');
  const int title = Has(dgTitles) ? QFontMetrics(TitleFont()).horizontalAdvance('W') : 0;
  return std::max(text, title) + 2 * kCellPadding;
}

int TKVDBGrid::RowHeight() const { return fontMetrics().height() + 8; }
int TKVDBGrid::TitleHeight() const {
  return Has(dgTitles) ? QFontMetrics(TitleFont()).height() + 10 : 0;
}

void TKVDBGrid::LayOutColumns() {
  // Only the address is compared further down, so it does not matter whether the field still
  // exists.
  const Field* selected = SelectedField();
  columns_ = Data() != nullptr ? ChooseColumns(*Data()) : std::vector<Field*>();
  const auto kept = std::ranges::find(columns_, selected);
  // The selection follows its field to a new place; if the field is gone, the first column is
  // selected and the editor is hidden.
  column_ = kept != columns_.end() ? static_cast<int>(kept - columns_.begin()) : 0;
  if (kept == columns_.end()) HideEditor();
  title_drag_ = title_drag_ && title_drag_->column < ColumnCount() ? title_drag_ : std::nullopt;
  FitViewport();
}

// The room that the columns leave in the viewport goes first to the titles that it spares from
// being cut, from the left; the columns' own widths, which the user sets, stay as they are.
void TKVDBGrid::FitViewport() {
  std::vector<int> widths(ColumnCount());
  for (int column = 0; column < ColumnCount(); ++column) widths[column] = ColumnWidth(column);
  // For example, a viewport of 400 with one indicator and widths of 100 and 150 leaves 130. If the
  // titles need 140 and 200, the first column gets 40 and the second 50, and 40 stay unused.
  int room = viewport()->width() - IndicatorCount() * kIndicatorWidth;
  for (const int width : widths) room -= width;
  const QFontMetrics titles(TitleFont());
  for (int column = 0; Has(dgTitles) && column < ColumnCount() && room > 0; ++column) {
    const int title =
        titles.horizontalAdvance(columns_[column]->DisplayLabel()) + 2 * kCellPadding + 1;
    const int wider = std::min(room, std::max(0, title - widths[column]));
    widths[column] += wider;
    room -= wider;
  }
  // Holds one entry more than there are columns: column i reaches from edges_[i] to edges_[i + 1].
  // With widths of 140 and 200 the edges are 20, 160 and 360. Without columns the first entry
  // remains, so front() and back() stay valid.
  edges_ = {IndicatorCount() * kIndicatorWidth};
  for (const int width : widths) edges_.push_back(edges_.back() + width);
  // Counts whole lines only; one that is cut off at the bottom is left out.
  rows_.SetCapacity((viewport()->height() - TitleHeight()) / RowHeight());
  horizontalScrollBar()->setRange(0, std::max(0, edges_.back() - viewport()->width()));
  // The fixed columns do not scroll, so a page is the width beside them, and at least 1.
  horizontalScrollBar()->setPageStep(std::max(1, viewport()->width() - FixedWidth()));
  horizontalScrollBar()->setSingleStep(RowHeight());
  viewport()->update();
  PlaceEditors();
}

// A negative line means the titles, a negative column the indicator. Fixed columns ignore the
// scroll position; the others are shifted by it and may reach under the fixed ones. A column past
// the last makes at() throw.
QRect TKVDBGrid::CellRect(int column, int line) const {
  const int top = line < 0 ? 0 : TitleHeight() + line * RowHeight();
  const int height = line < 0 ? TitleHeight() : RowHeight();
  if (column < 0) return {0, top, edges_.front(), height};
  const int shift = column < FixedColumnCount() ? 0 : horizontalScrollBar()->value();
  return {edges_.at(column) - shift, top, edges_.at(column + 1) - edges_[column], height};
}

// -1 on the indicator, and ColumnCount() beyond the last column.
int TKVDBGrid::ColumnAt(int x) const {
  if (x >= FixedWidth()) x += horizontalScrollBar()->value();
  // An edge belongs to the column that starts there: with edges 20, 160 and 360, 19 gives -1, 20
  // gives 0 and 360 gives 2.
  return static_cast<int>(std::ranges::upper_bound(edges_, x) - edges_.begin()) - 1;
}

// The titles give -1. Below the last record the number simply goes on, so a caller must compare it
// with the rows there are.
int TKVDBGrid::LineAt(int y) const {
  return y < TitleHeight() ? -1 : (y - TitleHeight()) / RowHeight();
}

Field* TKVDBGrid::FieldAt(QPoint point) const {
  const int column = ColumnAt(point.x());
  return column >= 0 && column < ColumnCount() ? columns_[column] : nullptr;
}

void TKVDBGrid::ShowScrollPosition() {
  const Dataset* data = Data();
  const bool empty = data == nullptr || data->IsEmpty();
  verticalScrollBar()->setRange(kAtStart, empty ? kAtStart : kAtEnd);
  if (empty) return;
  // The start is tested first, so a cursor that is at both ends shows at the top.
  const int position = data->Bof() ? kAtStart : data->Eof() ? kAtEnd : kInBetween;
  // Setting the slider would otherwise come back through actionTriggered as another scroll.
  const QSignalBlocker not_a_move_by_the_user(verticalScrollBar());
  verticalScrollBar()->setSliderPosition(position);
  verticalScrollBar()->setValue(position);
}

void TKVDBGrid::ScrollBarMoved(int action) {
  if (Data() == nullptr) return;
  // The steps must return before the slider position is looked at. A single step from the middle
  // already puts the slider at 2, which would be taken for the end and jump to the last record
  // instead of the next.
  if (action == QScrollBar::SliderSingleStepAdd) return MoveRows(1);
  if (action == QScrollBar::SliderSingleStepSub) return MoveRows(-1);
  if (action == QScrollBar::SliderPageStepAdd) return MoveRows(rows_.Capacity());
  if (action == QScrollBar::SliderPageStepSub) return MoveRows(-rows_.Capacity());
  if (verticalScrollBar()->sliderPosition() == kAtStart) Data()->First();
  if (verticalScrollBar()->sliderPosition() == kAtEnd) Data()->Last();
}

void TKVDBGrid::MoveToColumn(int column) {
  // Without columns the upper limit is -1, which the next line turns away.
  column = std::min(std::max(column, 0), ColumnCount() - 1);
  if (column < 0) return;
  if (column != column_) {
    // Written while column_ still names the old cell. If the input is refused with an exception,
    // the selection has not moved.
    editor_->Commit();
    HideEditor();
    Fire(OnColExit);
    column_ = column;
    Fire(OnColEnter);
  }
  // Scrolls just far enough, even when the column was selected already. With a viewport of 400,
  // fixed columns up to 160 and a column from 360 to 560, the bar goes from 0 to 160. For a column
  // wider than the room, the left edge wins.
  if (QScrollBar& bar = *horizontalScrollBar(); column_ >= FixedColumnCount()) {
    const int right_in_view = edges_[column_ + 1] - viewport()->width();
    bar.setValue(std::min(std::max(bar.value(), right_in_view), edges_[column_] - FixedWidth()));
  }
  viewport()->update();
  PlaceEditors();
}

void TKVDBGrid::FocusChanged(QWidget* now) {
  viewport()->update();
  // The focus comes back from a menu, a message or another program.
  if (now == nullptr || now->window() != window()) return;
  const bool inside = now == this || isAncestorOf(now);
  // A change between the grid and its own editor is neither entering nor leaving.
  if (inside == std::exchange(entered_, inside)) return;
  if (WindowMovesFocus::Now()) {
    // entered_ is already brought up to date, but neither OnEnter nor Leave() runs for such a
    // move.
    if (inside) GuardLater(this, [this] { PlaceEditors(); });
    return;
  }
  if (inside)
    return GuardLater(this, [this] {
      PlaceEditors();
      if (!AnotherWindowIsInFront(*this)) Fire(OnEnter);
    });
  if (overlay_) overlay_->hide();
  try {
    Leave();
  } catch (...) {
    GuardLater(this, [this, failure = std::current_exception()] {
      // Once the typing and the change are given up, nothing is left to refuse.
      if (entered_ || (!editor_->HasPendingInput() && !link_.IsEditing())) return;
      // As in the bound fields: while another refusal is shown, the cell waits.
      if (AnotherWindowIsInFront(*this)) return;
      // Not as a leaving of the other control, whose own bad input would claim the focus back,
      // even when that control is in another window and its window is activated on the way.
      {
        // With this alive, FocusChanged() notes that the grid has the focus again without firing
        // OnEnter. The block ends it before the failure is thrown, so it does not cover the
        // message.
        const WindowMovesFocus moving;
        (editor_->isHidden() ? static_cast<QWidget*>(this) : editor_)
            ->setFocus(Qt::PopupFocusReason);
      }
      std::rethrow_exception(failure);
    });
  }
}

void TKVDBGrid::Leave() {
  if (Has(dgPostOnLooseFocus) && Data() != nullptr) {
    // A new record in which nothing was typed is dropped rather than posted. Input still waiting
    // in the editor counts as typed, though the record does not know of it yet.
    if (Has(dgCancelOnExit) && Data()->IsInserting() && !Data()->IsModified() &&
        !editor_->HasPendingInput()) {
      Data()->Cancel();
    }
    // If this throws, the editor stays open with its text and OnExit does not fire; FocusChanged()
    // then brings the focus back.
    PostOrCancelRequired();
    HideEditor();
  }
  Fire(OnExit);
}

bool TKVDBGrid::event(QEvent* event) {
  if (event->type() == QEvent::FontChange) LayOutColumns();
  if (event->type() != QEvent::KeyPress) return QAbstractScrollArea::event(event);
  // Before Qt can take Tab for a change of focus.
  bool handled = true;
  // handled starts as true, so a key whose handling failed is not passed on to Qt as well.
  Guard(this, [&] { handled = HandleKey(static_cast<QKeyEvent&>(*event)); });
  if (!handled) return QAbstractScrollArea::event(event);
  event->accept();
  return true;
}

// HandleKey() has had the key by now. Ignoring it keeps the base class from scrolling by it and
// lets it travel to the parent, where the form listens for F1.
void TKVDBGrid::keyPressEvent(QKeyEvent* event) { event->ignore(); }

bool TKVDBGrid::viewportEvent(QEvent* event) {
  bool handled = true;
  // The grid's mouse and paint handlers are called from in here, and an exception from them must
  // not pass through Qt.
  Guard(this, [&] { handled = QAbstractScrollArea::viewportEvent(event); });
  return handled;
}

void TKVDBGrid::scrollContentsBy(int, int) {
  // Fixed columns stand still while the others shift, so the whole viewport is painted again.
  viewport()->update();
  PlaceEditors();
}

// The choice of columns does not depend on the size, so only the widths, the capacity and the
// scroll range are worked out anew.
void TKVDBGrid::resizeEvent(QResizeEvent*) { FitViewport(); }

}  // namespace vantorel
