/*
 * Shows a time field as text made of pieces, hours, minutes and perhaps a half of the day, and
 * lets the user type or step them. ShowField and WriteField translate between the field and the
 * text. piece_ remembers the chosen piece: a click, a typed separator or a letter sets it, and
 * Spin reads it to find its step. entered_ keeps the start of the edit and the default to once per
 * visit.
 */
#include "controls/time_edit.h"

#include <QKeyEvent>

#include "controls/form.h"
#include "controls/spin_button.h"
#include "dataset/formats.h"

namespace vantorel {
namespace {

// 10:47 with a step of 15 gives 47 / 15 * 15 = 45, so 10:45. An invalid time has the hour -1 and
// stays invalid.
QTime CutDown(QTime time, int step) { return {time.hour(), time.minute() / step * step}; }

}  // namespace

TKVDBTimeEdit::TKVDBTimeEdit(TInterval interval, bool duration)
    : TDBEdit(CharCase::ecUpperCase), TimeInterval(interval), Duration(duration) {
  AddSpinButtons(
      *this, "Time", [this] { UpClick(); }, [this] { DownClick(); });
  SetCharacterWidth(this, static_cast<int>(Format(QTime(22, 0)).size()) + 3);
}

QString TKVDBTimeEdit::Format(QTime time) const {
  return Duration ? FormatDuration(time) : FormatTime(time);
}

QTime TKVDBTimeEdit::TypedTime() const { return CutDown(ParseTime(text()), TimeInterval); }

void TKVDBTimeEdit::ShowField(const Field* field) {
  const QString shown = field != nullptr ? Format(FromHourMinuteText(field->AsString())) : "";
  // setText drops the selection and moves the cursor even when the text is the same.
  if (shown != text()) setText(shown);
}

void TKVDBTimeEdit::WriteField(Field& field) {
  field.Set(text().trimmed().isEmpty() ? QString() : ToHourMinuteText(TypedTime()));
}

void TKVDBTimeEdit::focusInEvent(QFocusEvent* event) {
  TDBEdit::focusInEvent(event);
  // Starting the edit may show a message, which must not open in the middle of a change of focus.
  if (!WindowMovesFocus::Now() && !std::exchange(entered_, true))
    GuardLater(this, [this] { Enter(); });
}

void TKVDBTimeEdit::focusOutEvent(QFocusEvent* event) {
  TDBEdit::focusOutEvent(event);
  if (IsLeaving(*event)) entered_ = false;
}

void TKVDBTimeEdit::Enter() {
  // This runs later than the focus event, so the user may have gone on by now. The order counts:
  // StartEdit is tried for a filled field too, and only an empty one gets the default.
  if (!entered_ || AnotherWindowIsInFront(*this) || !StartEdit() || !text().isEmpty()) return;
  FillInDefault();
  selectAll();
}

void TKVDBTimeEdit::FillInDefault() {
  const QTime time =
      DefaultSysTime ? TForm::Of(this)->Context().Now().time() : ParseTime(DefaultTimeStr);
  setText(Format(CutDown(time, TimeInterval)));
  TakeInput();
}

void TKVDBTimeEdit::Spin(int direction) {
  if (!IsEditing() || !AcceptsInput()) return;
  if (text().isEmpty()) FillInDefault();
  // From 10:47 with a step of 15, up gives 11:00 and down 10:30, as TypedTime cuts down first.
  // QTime wraps at midnight.
  const int minutes = piece_ == Piece::Minutes ? TimeInterval : piece_ == Piece::Hours ? 60 : 720;
  setText(Format(TypedTime().addSecs(direction * minutes * 60)));
  TakeInput();
  setFocus();
  Select(piece_);
}

void TKVDBTimeEdit::Select(Piece piece) {
  piece_ = piece;
  const int length = static_cast<int>(text().size());
  const auto place_of = [&](QChar sign) {
    return text().contains(sign) ? static_cast<int>(text().indexOf(sign)) : length;
  };
  // In "10:45 PM" the edges are -1, 2, 5 and 8, so the minutes start at 3 and are 2 long. In
  // "10:45" the half is an empty selection at the end.
  const int edges[] = {-1, place_of(TimeSeparator()), place_of(' '), length};
  const int start = std::min(edges[static_cast<int>(piece)] + 1, length);
  setSelection(start, std::max(0, edges[static_cast<int>(piece) + 1] - start));
}

void TKVDBTimeEdit::mouseReleaseEvent(QMouseEvent* event) {
  TDBEdit::mouseReleaseEvent(event);
  const int caret = hasSelectedText() ? selectionEnd() : cursorPosition();
  const qsizetype blank = text().indexOf(' ');
  if (caret <= text().indexOf(TimeSeparator()) + 1) return Select(Piece::Hours);
  Select(blank >= 0 && caret > blank + 1 ? Piece::Half : Piece::Minutes);
}

// A separator or a blank that the text has already only leads on to the piece behind it.
bool TKVDBTimeEdit::Admits(QChar typed) {
  if (typed == TimeSeparator() || typed == ' ') {
    const Piece piece = typed == ' ' ? Piece::Half : Piece::Minutes;
    if (!text().contains(typed)) {
      piece_ = piece;
      return true;
    }
    Select(piece);
    return false;
  }
  if (!QString("AMP").contains(typed.toUpper())) return typed.isDigit();
  // Selected on the first letter only. If it were done again, the M of "PM" would replace the P.
  if (piece_ != Piece::Half) Select(Piece::Half);
  return true;
}

void TKVDBTimeEdit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
    Guard(this, [&] { Spin(event->key() == Qt::Key_Up ? 1 : -1); });
    return;
  }
  const QString typed = event->text();
  const bool command = event->modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier);
  if (command || typed.isEmpty() || !typed[0].isPrint() || Admits(typed[0]))
    TDBEdit::keyPressEvent(event);
}

TKVDBTimeEdit* TimeEdit(DataSource& source, std::string field, TInterval interval,
                        const QString& default_text) {
  auto* edit = new TKVDBTimeEdit(interval);
  edit->DefaultSysTime = default_text.isEmpty();
  edit->DefaultTimeStr = default_text;
  return Bound(edit, source, std::move(field));
}

TKVDBTimeEdit* DurationEdit(DataSource& source, std::string field, const QString& default_text) {
  auto* edit = new TKVDBTimeEdit(T05, true);
  // Unlike in TimeEdit, an empty default does not turn to the clock.
  edit->DefaultSysTime = false;
  edit->DefaultTimeStr = default_text;
  return Bound(edit, source, std::move(field));
}

}  // namespace vantorel
