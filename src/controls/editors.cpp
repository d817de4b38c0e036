#include "controls/editors.h"

#include <QApplication>
#include <QKeyEvent>
#include <QValidator>

#include "base/scoped_value.h"
#include "controls/guard.h"
#include "controls/layout.h"
#include "dataset/text.h"

namespace vantorel {
namespace {

constexpr int kNoLimit = 32767;

class StorableText : public QValidator {
 public:
  StorableText(QLineEdit* edit, const CharCase& char_case)
      : QValidator(edit), edit_(*edit), char_case_(char_case) {}

  State validate(QString& text, int&) const override {
    // What the program shows stays as it is stored; only typing changes the case.
    if (edit_.isModified() && char_case_ == CharCase::ecUpperCase) text = ToUpper(text);
    if (edit_.isModified() && char_case_ == CharCase::ecLowerCase) text = text.toLower();
    return CanStore(text) ? Acceptable : Invalid;
  }

 private:
  const QLineEdit& edit_;
  const CharCase& char_case_;
};

// A character that its chord does not let type.
bool IsStrayChord(const QKeyEvent& event) {
  return !event.text().isEmpty() && event.text().front().isPrint() && !TypesText(event);
}

}  // namespace

bool TypesText(const QKeyEvent& event) {
  if (event.text().isEmpty() || !event.text().front().isPrint()) return false;
  const Qt::KeyboardModifiers chord = event.modifiers() & (Qt::AltModifier | Qt::ControlModifier);
  return chord == Qt::NoModifier || chord == (Qt::AltModifier | Qt::ControlModifier);
}

TEdit::TEdit(const QString& name, CharCase char_case, int max_length) : char_case_(char_case) {
  setObjectName(name);
  setValidator(new StorableText(this, char_case_));
  if (max_length > 0) setMaxLength(max_length);
  connect(this, &QLineEdit::inputRejected, &QApplication::beep);
}

void TEdit::SetLocked(bool locked) {
  setReadOnly(locked);
  QPalette tint;
  if (locked)
    tint.setColor(QPalette::Base,
                  QApplication::palette().color(QPalette::Disabled, QPalette::Base));
  setPalette(tint);
}

void TEdit::keyPressEvent(QKeyEvent* event) {
  if (IsStrayChord(*event)) return event->ignore();
  QLineEdit::keyPressEvent(event);
}

TMemo::TMemo(const QString& name, int lines) : lines_(lines) {
  setObjectName(name);
  setTabChangesFocus(true);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  On(this, &QPlainTextEdit::textChanged, [this] { CheckInput(); });
}

void TMemo::SetText(const QString& text) {
  const ScopedValue setting(setting_, true);
  if (text != Text()) setPlainText(text);
  accepted_ = Text();
}

QSize TMemo::sizeHint() const { return {200, fontMetrics().lineSpacing() * lines_ + 14}; }

void TMemo::keyPressEvent(QKeyEvent* event) {
  if (IsStrayChord(*event)) return event->ignore();
  QPlainTextEdit::keyPressEvent(event);
}

void TMemo::CheckInput() {
  const QString text = Text();
  if (setting_ || text == accepted_) return;
  const bool too_long =
      MaxLength > 0 && text.size() > std::max<qsizetype>(MaxLength, accepted_.size());
  if (too_long || (!CanStore(text) && CanStore(accepted_))) {
    QApplication::beep();
    const int from_end = document()->characterCount() - textCursor().position();
    SetText(QString(accepted_));
    QTextCursor cursor = textCursor();
    cursor.setPosition(std::max(0, document()->characterCount() - from_end));
    return setTextCursor(cursor);
  }
  accepted_ = text;
  Fire(OnEdited);
}

TDBEdit::TDBEdit(CharCase char_case)
    : TEdit({}, char_case), FieldLink(static_cast<QWidget&>(*this)) {
  On(this, &QLineEdit::textEdited, [this] { TakeInput(); });
}

void TDBEdit::SetMaxLength(int length) {
  max_length_ = length;
  Reset();
}

void TDBEdit::ShowField(const Field* field) {
  const QString value = field != nullptr ? field->AsString() : QString();
  int limit = field != nullptr && field->Type() == FieldType::Text ? field->Size() : kNoLimit;
  if (max_length_ > 0) limit = std::max(max_length_, static_cast<int>(value.size()));
  if (limit != maxLength()) setMaxLength(limit);
  if (value == text()) return;
  setText(value);
  if (!hasFocus()) setCursorPosition(0);
}

void TDBEdit::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Escape || !HasPendingInput()) return TEdit::keyPressEvent(event);
  Reset();
  selectAll();
}

void TDBEdit::focusOutEvent(QFocusEvent* event) {
  TEdit::focusOutEvent(event);
  if (CommitsOnLeaving) Leave(*event);
}

TDBMemo::TDBMemo(int lines) : TMemo({}, lines), FieldLink(static_cast<QWidget&>(*this)) {
  Untranslated(this);
  OnEdited = [this] { TakeInput(); };
}

void TDBMemo::ShowField(const Field* field) {
  MaxLength = field != nullptr ? field->Size() : 0;
  SetText(field != nullptr ? field->AsString() : QString());
}

void TDBMemo::focusOutEvent(QFocusEvent* event) {
  TMemo::focusOutEvent(event);
  Leave(*event);
}

TDBCheckBox::TDBCheckBox(const QString& name, const QString& text)
    : QCheckBox(text), FieldLink(static_cast<QWidget&>(*this)) {
  setObjectName(name);
  On(this, &QCheckBox::clicked, [this] {
    if (TakeInput()) Commit();
  });
}

void TDBCheckBox::ShowField(const Field* field) {
  setChecked(field != nullptr && field->Value() == ValueChecked);
}

TDBText::TDBText() : FieldLink(static_cast<QWidget&>(*this)) {
  setTextFormat(Qt::PlainText);
  Untranslated(this);
}

TDBEdit* Edit(DataSource& source, std::string field) {
  return Bound(new TDBEdit, source, std::move(field));
}

TDBEdit* UpperEdit(DataSource& source, std::string field) {
  return Bound(new TDBEdit(CharCase::ecUpperCase), source, std::move(field));
}

TDBEdit* ReadOnlyEdit(DataSource& source, std::string field) {
  TDBEdit* edit = Edit(source, std::move(field));
  edit->SetReadOnly(true);
  edit->setFocusPolicy(Qt::ClickFocus);
  return edit;
}

TDBMemo* Memo(DataSource& source, std::string field, int lines) {
  return Bound(new TDBMemo(lines), source, std::move(field));
}

TDBText* Text(DataSource& source, std::string field) {
  return Bound(new TDBText, source, std::move(field));
}

TDBCheckBox* CheckBox(const QString& name, const QString& text, DataSource& source,
                      std::string field) {
  return Bound(new TDBCheckBox(name, text), source, std::move(field));
}

QComboBox* Choice(const QString& name, const QStringList& items, Handler chosen) {
  auto* combo = new QComboBox;
  combo->setObjectName(name);
  combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  combo->addItems(items);
  On(combo, &QComboBox::activated, std::move(chosen));
  return combo;
}

}  // namespace vantorel
