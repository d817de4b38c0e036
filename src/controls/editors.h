#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "controls/field_link.h"

// The plain editors. All of them refuse characters that the files cannot store.
namespace vantorel {

enum class CharCase { ecNormal, ecUpperCase, ecLowerCase };

// Whether a key types its character. A chord with Alt or Ctrl that no shortcut took types nothing;
// Alt and Ctrl together are how some keyboards give the characters of AltGr, and those still type.
bool TypesText(const QKeyEvent& event);

class TEdit : public QLineEdit {
 public:
  explicit TEdit(const QString& name = {}, CharCase char_case = CharCase::ecNormal,
                 int max_length = 0);

  void SetCharCase(CharCase char_case) { char_case_ = char_case; }

 protected:
  // A read-only edit is tinted, so that the user sees where he can type.
  void SetLocked(bool locked);
  void keyPressEvent(QKeyEvent* event) override;

 private:
  CharCase char_case_;
};

class TMemo : public QPlainTextEdit {
 public:
  explicit TMemo(const QString& name = {}, int lines = 3);

  // Line breaks are carriage return and line feed, as in the tables.
  QString Text() const { return toPlainText().replace('\n', "\r\n"); }
  void SetText(const QString& text);  // does not count as the user's
  int MaxLength = 0;                  // of Text(); 0 is no limit
  Handler OnEdited;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return {40, sizeHint().height()}; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CheckInput();

  int lines_;
  QString accepted_;
  bool setting_ = false;
};

class TDBEdit : public TEdit, public FieldLink {
 public:
  explicit TDBEdit(CharCase char_case = CharCase::ecNormal);

  void SetMaxLength(int length);  // where less than the field's size may be typed
  bool CommitsOnLeaving = true;

 protected:
  void ShowField(const Field* field) override;
  void WriteField(Field& field) override { field.Set(text()); }
  void ShowState() override { SetLocked(!AcceptsInput()); }
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  int max_length_ = 0;
};

class TDBMemo : public TMemo, public FieldLink {
 public:
  explicit TDBMemo(int lines);

 protected:
  void ShowField(const Field* field) override;
  void WriteField(Field& field) override { field.Set(Text()); }
  void ShowState() override { setReadOnly(!AcceptsInput()); }
  void focusOutEvent(QFocusEvent* event) override;
};

class TDBCheckBox : public QCheckBox, public FieldLink {
 public:
  TDBCheckBox(const QString& name, const QString& text);

  Datum ValueChecked = true;
  Datum ValueUnchecked = false;

 protected:
  void ShowField(const Field* field) override;
  void WriteField(Field& field) override { field.Set(isChecked() ? ValueChecked : ValueUnchecked); }
};

// A field's text, which cannot be edited.
class TDBText : public QLabel, public FieldLink {
 public:
  TDBText();

 protected:
  void ShowField(const Field* field) override {
    setText(field != nullptr ? field->AsString() : QString());
  }
  void WriteField(Field&) override {}
};

template <typename Control>
Control* Bound(Control* control, DataSource& source, std::string field) {
  control->Bind(&source, std::move(field));
  return control;
}

// Words for layouts.
TDBEdit* Edit(DataSource& source, std::string field);
TDBEdit* UpperEdit(DataSource& source, std::string field);
TDBEdit* ReadOnlyEdit(DataSource& source, std::string field);
TDBMemo* Memo(DataSource& source, std::string field, int lines = 3);
TDBText* Text(DataSource& source, std::string field);
TDBCheckBox* CheckBox(const QString& name, const QString& text, DataSource& source,
                      std::string field);
// A drop-down list of fixed items; `chosen` is called when the user picks one.
QComboBox* Choice(const QString& name, const QStringList& items, Handler chosen = {});

}  // namespace vantorel
