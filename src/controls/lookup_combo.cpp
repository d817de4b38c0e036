/*
 * Joins an edit, a button and a pop-up list into one control over a lookup table. Typing and
 * browsing move choices_, a cursor of the list's own, and note its row in reached_; shown_ holds
 * the row last shown as settled. Pick turns a reached row into a choice: a bound combo commits it
 * to its field, an unbound one moves the lookup table and fires OnDone. ShowRow settles the
 * display and forgets the reached row, so code that needs that row afterwards must copy it first.
 */
#include "controls/lookup_combo.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>

#include "controls/guard.h"
#include "controls/look.h"

namespace vantorel {
namespace {

constexpr int kButtonWidth = 20;

}  // namespace

TKVDBLookupCombo::TKVDBLookupCombo(const QString& name, Lookup lookup)
    : TEdit(name, CharCase::ecUpperCase),
      FieldLink(static_cast<QWidget&>(*this)),
      lookup_(std::move(lookup)),
      list_(new TKVDBLookupList),
      button_(new QToolButton(this)) {
  // A window that never takes the keyboard, which stays with the edit.
  list_->setParent(this, Qt::ToolTip);
  list_->setFocusPolicy(Qt::NoFocus);
  // The click has only moved the list's cursor; Reach must note the row before Pick can use it.
  list_->OnClick = [this] {
    Reach();
    Pick();
  };
  button_->setObjectName("ComboButton");
  button_->setIcon(Icon("down"));
  button_->setIconSize({12, 12});
  button_->setAutoRaise(true);
  button_->setFocusPolicy(Qt::NoFocus);
  button_->setCursor(Qt::ArrowCursor);
  setTextMargins(0, 0, kButtonWidth, 0);
  On(button_, &QToolButton::clicked, [this] {
    setFocus();
    IsDroppedDown() ? CloseUp() : DropDown();
  });
  On(this, &QLineEdit::textEdited, [this] { Typed(); });
  ShowState();
}

// The list reads choices_, a member that is destroyed before QWidget would delete its children, so
// the list has to go first.
TKVDBLookupCombo::~TKVDBLookupCombo() { delete list_; }

void TKVDBLookupCombo::SetLookup(Lookup lookup) {
  CloseUp();
  lookup_ = std::move(lookup);
  ShowRow({});
  Reset();
}

void TKVDBLookupCombo::ShowKey(const Datum& key) {
  // GoToKey leaves the table on its first row when the key is missing; that row must not be shown
  // as if it were the key's.
  ShowRow(lookup_.IsOpen() && lookup_.GoToKey(key) ? lookup_.LookupSource->Current() : Record());
}

void TKVDBLookupCombo::SetShowButton(bool show) {
  show_button_ = show;
  ShowState();
}

void TKVDBLookupCombo::ShowField(const Field* field) {
  if (!IsBound()) return;
  // Showing a field moves the lookup table to the field's key. If that were the table being
  // edited, the combo would move its own record.
  if (Source()->Data() == lookup_.LookupSource)
    throw Error("Unable to use duplicate DataSource and LookupSource");
  CloseUp();
  field != nullptr ? ShowKey(field->Value()) : ShowRow({});
}

void TKVDBLookupCombo::ShowRow(const Record& row) {
  shown_ = row;
  reached_.reset();
  // Equal text is left alone, which keeps the caret and selection. setText does not emit
  // textEdited, so this does not come back to Typed.
  if (lookup_.TextOf(row) == text()) return;
  setText(lookup_.TextOf(row));
  setCursorPosition(0);
  if (hasFocus()) selectAll();
}

// Set can lead back to ShowRow, which resets reached_. The value is therefore read from a copy of
// the row that lives until the call ends.
void TKVDBLookupCombo::WriteField(Field& field) {
  if (!reached_) return Reset();
  // Setting the field shows it again, and so moves the lookup table.
  field.Set(Record(*reached_)[lookup_.LookupField]);
  Fire(OnDone);
}

void TKVDBLookupCombo::ShowState() {
  SetLocked(IsBound() && !AcceptsInput());
  button_->setEnabled(show_button_ || AcceptsInput());
}

void TKVDBLookupCombo::Typed() {
  if (IsBound() && Style == csDropDownList) return Reset();
  if (IsBound() && !TakeInput()) return;
  OpenList();
  // OpenList gives up on a closed lookup or a combo no wider than its button.
  if (!IsDroppedDown()) return;
  lookup_.GoToText(choices_, text());
  // An emptied text means no choice, also in a list that has no blank row.
  const bool none = text().isEmpty() && !lookup_.TextOf(choices_.Current()).isEmpty();
  // An empty Record is a choice of nothing and clears the key, unlike an unset reached_, which
  // means that there is nothing to pick.
  reached_ = none ? Record() : choices_.Current();
}

void TKVDBLookupCombo::DropDown() {
  if (IsDroppedDown()) return;
  if (IsBound()) StartEdit();
  OpenList();
}

void TKVDBLookupCombo::OpenList() {
  if (IsDroppedDown() || width() <= kButtonWidth) return;
  // Comes before the test below, so a handler may still open the lookup.
  Fire(OnDropDown);
  if (!lookup_.IsOpen()) return;
  // Takes the list off choices_ while that cursor is reopened and given its order.
  list_->SetLookup({});
  choices_.OpenLike(*lookup_.LookupSource);
  if (!lookup_.DisplayIndex.empty()) choices_.SetIndexName(lookup_.DisplayIndex);
  // Starts on the row reached or shown, or on the first when that row is not in the list.
  if (!choices_.GotoRecord(reached_.value_or(shown_))) choices_.First();
  list_->SetLookup({&choices_, lookup_.LookupField, lookup_.LookupDisplay});
  PlaceList();
  list_->show();
  // Watches the whole application, since a click elsewhere is not sent to the combo. CloseUp
  // removes it again.
  qApp->installEventFilter(this);
}

// Three rows with a DropDownCount of 8 give a list three rows high without a scroll bar; at 8 rows
// the bar appears, as there may be more. An empty list keeps the height of one row.
void TKVDBLookupCombo::PlaceList() {
  const auto rows =
      static_cast<int>(choices_.Neighbours({}, Direction::Forward, DropDownCount).size());
  QRect place(0, 0, DropDownWidth > 0 ? DropDownWidth : width(),
              list_->HeightFor(std::max(rows, 1)));
  // Right edges are aligned, so a list wider than the combo extends to the left.
  place.moveTopRight(mapToGlobal(rect().bottomRight()));
  if (place.bottom() > screen()->availableGeometry().bottom()) {
    // No room below: the list goes above the combo, but not past the top. With the combo at 100
    // and a list 160 high, the bottom is set to 160 and not 100.
    place.moveBottom(std::max(mapToGlobal(QPoint()).y(), place.height()));
  }
  list_->setVerticalScrollBarPolicy(rows < DropDownCount ? Qt::ScrollBarAlwaysOff
                                                         : Qt::ScrollBarAlwaysOn);
  list_->setGeometry(place);
}

// Leaves reached_ as it is, for Pick and for leaving the combo.
void TKVDBLookupCombo::CloseUp() {
  if (!IsDroppedDown()) return;
  qApp->removeEventFilter(this);
  list_->hide();
  choices_.Close();
}

void TKVDBLookupCombo::Browse(int distance) {
  if (!IsDroppedDown()) {
    // The first key press only opens the list, and a bound combo that accepts no input ignores it.
    if (!IsBound() || AcceptsInput()) DropDown();
    return;
  }
  choices_.MoveBy(distance);
  Reach();
}

// The list's current row becomes the one that would be picked.
void TKVDBLookupCombo::Reach() {
  // Read before TakeInput, because showing the field again would close this cursor.
  const Record row = choices_.Current();
  if (IsBound() && !TakeInput()) return;
  reached_ = row;
  setText(lookup_.TextOf(row));
  selectAll();
}

void TKVDBLookupCombo::Pick() {
  CloseUp();
  if (IsBound()) return Commit();
  if (!reached_) return;
  // A copy, since ShowRow resets reached_. OnDone comes last, when the tables and the text are
  // already in place.
  const Record row = *reached_;
  lookup_.LookupSource->GotoRecord(row);
  if (PositionTable != nullptr && PositionTable->IsOpen()) PositionTable->GotoRecord(row);
  ShowRow(ClearDisplayValue ? Record() : row);
  Fire(OnDone);
}

bool TKVDBLookupCombo::HandleKey(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
      Browse(event.key() == Qt::Key_Up ? -1 : 1);
      return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      Browse(event.key() == Qt::Key_PageUp ? -DropDownCount : DropDownCount);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!IsDroppedDown()) return false;
      // With nothing reached, Enter takes the list's current row. An empty reached row is an
      // emptied text, and is kept as no choice.
      if (!reached_ || *reached_) Reach();
      Pick();
      return true;
    case Qt::Key_Escape:
      if (!IsDroppedDown() && !reached_) return false;
      // The first Escape closes the list, the next one gives up what was reached. The copy keeps
      // ShowRow from assigning shown_ to itself.
      IsDroppedDown() ? CloseUp() : IsBound() ? Reset() : ShowRow(Record(shown_));
      selectAll();
      return true;
    default:
      return false;
  }
}

void TKVDBLookupCombo::keyPressEvent(QKeyEvent* event) {
  // Stays true if HandleKey throws, so a key that failed is not passed on to the edit.
  bool handled = true;
  Guard(this, [&] { handled = HandleKey(*event); });
  if (!handled) TEdit::keyPressEvent(event);
}

// While the list is down, a click anywhere else, or a move of the window, closes it.
bool TKVDBLookupCombo::eventFilter(QObject* receiver, QEvent* event) {
  const auto* widget = qobject_cast<const QWidget*>(receiver);
  if (widget == nullptr) return false;
  // The button counts as ours; otherwise its press would close the list and its click open it
  // again.
  const bool ours = widget == this || isAncestorOf(widget) || widget->window() == list_;
  if ((event->type() == QEvent::MouseButtonPress && !ours) ||
      (event->type() == QEvent::Move && widget == window())) {
    CloseUp();
  }
  // Nothing is swallowed: the click that closes the list still reaches its target.
  return false;
}

void TKVDBLookupCombo::focusInEvent(QFocusEvent* event) {
  TEdit::focusInEvent(event);
  if (!IsLeaving(*event)) return;
  // After the click that brought the focus has placed the caret.
  if (event->reason() == Qt::MouseFocusReason) GuardLater(this, [this] { selectAll(); });
  if (OnEnter)
    GuardLater(this, [this] {
      if (!AnotherWindowIsInFront(*this)) Fire(OnEnter);
    });
}

void TKVDBLookupCombo::focusOutEvent(QFocusEvent* event) {
  TEdit::focusOutEvent(event);
  CloseUp();
  if (IsBound()) return Leave(*event);
  if (!IsLeaving(*event) || !reached_) return;
  // A search box drops what was reached and shows its settled row again.
  if (PositionTable != nullptr || ClearDisplayValue) return ShowRow(Record(shown_));
  GuardLater(this, [this] {
    // Not under another refusal, which the pick's own could join: it shows its entry again.
    if (AnotherWindowIsInFront(*this)) return ShowRow(Record(shown_));
    Pick();
  });
}

void TKVDBLookupCombo::hideEvent(QHideEvent* event) {
  CloseUp();
  TEdit::hideEvent(event);
}

void TKVDBLookupCombo::resizeEvent(QResizeEvent* event) {
  TEdit::resizeEvent(event);
  // Lies inside the edit's two-pixel edge: in a combo 200 wide it covers 178 to 197, where the
  // text margin keeps the text away.
  button_->setGeometry(width() - kButtonWidth - 2, 2, kButtonWidth, height() - 4);
}

TKVDBLookupCombo* LookupCombo(DataSource& source, std::string field, Lookup lookup) {
  return Bound(new TKVDBLookupCombo({}, std::move(lookup)), source, std::move(field));
}

TKVDBLookupCombo* ChoiceCombo(const QString& name, Lookup lookup, Handler done) {
  auto* combo = new TKVDBLookupCombo(name, std::move(lookup));
  combo->SetShowButton(true);
  combo->OnDone = std::move(done);
  return combo;
}

TKVDBLookupCombo* SearchCombo(const QString& name, Table& list, const std::string& display,
                              Table& position_table) {
  // The first display field doubles as the key field: "NAME;CITY" gives NAME.
  TKVDBLookupCombo* combo =
      ChoiceCombo(name, {&list, display.substr(0, display.find(';')), display});
  combo->PositionTable = &position_table;
  combo->ClearDisplayValue = true;
  return combo;
}

}  // namespace vantorel
