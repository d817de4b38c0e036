/*
 * Holds one ExchangeSettings value and keeps the controls in step with it. Most handlers pass a
 * small edit to Change(), which applies it, redraws every control through ShowSettings() and then
 * fires OnChange. Only the user's actions should get that far, so showing_ shuts Change() while
 * the controls are being set. The date separator lives in its edit box alone and joins the rest in
 * Format().
 */
#include "output/exchange/format_panel.h"

#include "base/scoped_value.h"
#include "controls/guard.h"
#include "controls/layout.h"
#include "dataset/text.h"

namespace vantorel::exchange {
namespace {

TEdit* CharacterEdit(const QString& name) {
  return Narrow(new TEdit(name, CharCase::ecNormal, 1), 3);
}

// The empty test comes first because front() needs at least one byte.
char CharacterIn(const TEdit& edit, char when_empty) {
  return edit.text().isEmpty() ? when_empty : ToStored(edit.text()).front();
}

}  // namespace

FormatPanel::FormatPanel(bool importing) {
  BuildControls(importing);
  ShowSettings();
  FileTypeGroup->OnClick = [this] {
    Change([this] {
      // The button's index is cast to the enum here and back again in ShowSettings(), so the
      // captions must stay in the order of FileType.
      settings_.ChooseFileType(static_cast<FileType>(FileTypeGroup->ItemIndex()));
      // Fires inside the change, so before OnChange. The form clears its file name here and then
      // finds no file when OnChange has it load the fields.
      Fire(OnFileTypeChange);
    });
  };
  TextOptionsGroup->OnClick = [this] {
    Change(
        [this] { settings_.text_option = static_cast<TextOption>(TextOptionsGroup->ItemIndex()); });
  };
  // Connect() keeps references to these rows in its handlers. They must be the members, not
  // copies, to live as long as the panel.
  for (const DelimiterRow* row : {&text_row_, &field_row_, &record_row_}) Connect(*row);
  On(Separator, &QLineEdit::editingFinished, [this] {
    if (Separator->text().isEmpty()) Separator->setText("/");
  });
}

void FormatPanel::BuildControls(bool importing) {
  FileTypeGroup =
      new TRadioGroup("FileTypeGroup", "File Type", {"ASCII", "DBase", "Paradox", "CSV"}, 2);
  TextOptionsGroup =
      new TRadioGroup("TextOptionsGroup", "ASCII Options", {"Fixed Length", "Delimited"});
  // Item 0 of each delimiter combo is blank and stands for no listed delimiter. Connect() relies
  // on that.
  text_row_ = {&ExchangeSettings::text, Label("TextDelLabel", "Text"),
               Choice("TextDelCombo", {"", "'", "\""}), CharacterEdit("CustomEdit1")};
  field_row_ = {&ExchangeSettings::field, Label("FieldDelLabel", "Field"),
                Choice("FieldDelCombo", {"", ",", "TAB", "SPACE"}), CharacterEdit("CustomEdit2")};
  record_row_ = {&ExchangeSettings::record, Label("RecordDelLabel", "Record"),
                 Choice("RecordDelCombo", {"", ",", "TAB", "CR", "LF", "FF"}), nullptr};
  for (TEdit* custom : {text_row_.custom, field_row_.custom}) SetHint(custom, "Another character");
  DelimitersGroup = Group("DelimitersGroup", "Delimiters",
                          Fields{{text_row_.label, Row{Grow(text_row_.combo), text_row_.custom}},
                                 {field_row_.label, Row{Grow(field_row_.combo), field_row_.custom}},
                                 {record_row_.label, record_row_.combo}});
  DosCheck = CheckBox("DosCheck", "DOS Character Set",
                      [this] { Change([this] { settings_.dos = DosCheck->isChecked(); }); });
  TitlesCheck = CheckBox("TitlesCheck", "First Line Contains Titles", [this] {
    Change([this] { settings_.titles = TitlesCheck->isChecked(); });
  });
  // Goes straight into the settings without Change(), so OnChange does not fire and the outside
  // fields are not read again.
  DateFormat = Choice("DateFormat", {"DMY", "MDY", "YMD"}, [this] {
    settings_.date_order = static_cast<DateOrder>(DateFormat->currentIndex());
  });
  Separator = CharacterEdit("Separator");
  Separator->setText("/");
  QGroupBox* dates =
      Group("DateGroup", "Dates",
            Fields{{Label("DateFormatLabel", "Order"), DateFormat},
                   {Label("SeparatorLabel", "Separator"), Row{Separator, Stretch()}}});

  setLayout(Column{FileTypeGroup, TextOptionsGroup, DelimitersGroup, dates, DosCheck, TitlesCheck,
                   Stretch()}
                .layout);
  layout()->setContentsMargins({});
  // In an export the date controls stay hidden, and Format() then gives the "/" set above.
  dates->setVisible(importing);
}

void FormatPanel::Connect(const DelimiterRow& row) {
  // Qt emits activated, and textEdited below, for the user's actions only, not when ShowRow() sets
  // the same controls.
  On(row.combo, &QComboBox::activated, [this, &row] {
    Change([&] {
      DelimiterChoice& choice = settings_.*row.choice;
      choice.item = row.combo->currentIndex();
      // A listed item drives out the custom character, but the blank item leaves it. With ';'
      // typed, choosing item 0 keeps ';' and stays on; choosing item 1 drops it.
      if (choice.item > 0) choice.custom = '\0';
      choice.on = choice.item > 0 || choice.custom != '\0';
    });
  });
  if (row.custom == nullptr) return;
  On(row.custom, &QLineEdit::textEdited, [this, &row] {
    Change([&] {
      const char custom = CharacterIn(*row.custom, '\0');
      // Typing ';' gives {true, 0, ';'}, which also sets the combo back to blank. Emptying the box
      // gives {false, 0, '\0'}, so no delimiter.
      settings_.*row.choice = {custom != '\0', 0, custom};
    });
  });
}

void FormatPanel::Restore(const ExchangeSettings& settings) {
  Change([&] {
    settings_ = settings;
    Fire(OnFileTypeChange);
  });
}

std::optional<FileFormat> FormatPanel::Format() const {
  std::optional<FileFormat> format = settings_.Format();
  if (format) format->date_separator = CharacterIn(*Separator, '/');
  return format;
}

bool FormatPanel::IsFixedLength() const {
  return settings_.file_type == FileType::Ascii && settings_.text_option == TextOption::FixedLength;
}

void FormatPanel::Change(const Handler& change) {
  // Setting a control in ShowSettings() can call its handler. Without this test that would lead
  // back here and fire OnChange once more.
  if (showing_) return;
  change();
  ShowSettings();
  Fire(OnChange);
}

void FormatPanel::ShowSettings() {
  const ScopedValue showing(showing_, true);
  const bool ascii = settings_.file_type == FileType::Ascii;
  FileTypeGroup->SetItemIndex(static_cast<int>(settings_.file_type));
  TextOptionsGroup->SetItemIndex(static_cast<int>(settings_.text_option));
  TextOptionsGroup->setVisible(ascii);
  DelimitersGroup->setVisible(ascii || settings_.file_type == FileType::Csv);
  // CSV shows the field row only, fixed-length ASCII the text row only, and delimited ASCII all
  // three. For tables the whole group is hidden, whatever the rows say.
  ShowRow(text_row_, ascii);
  ShowRow(field_row_, !IsFixedLength());
  ShowRow(record_row_, ascii && !IsFixedLength());
  DosCheck->setChecked(settings_.dos);
  TitlesCheck->setChecked(settings_.titles);
  TitlesCheck->setVisible(ascii);
  DateFormat->setCurrentIndex(static_cast<int>(settings_.date_order));
}

void FormatPanel::ShowRow(const DelimiterRow& row, bool visible) {
  const DelimiterChoice& choice = settings_.*row.choice;
  row.label->setVisible(visible);
  row.combo->setVisible(visible);
  row.combo->setCurrentIndex(choice.item);
  if (row.custom == nullptr) return;
  row.custom->setVisible(visible);
  // A single char has no terminator, so its length of 1 is passed along.
  row.custom->setText(choice.custom != '\0' ? FromStored({&choice.custom, 1}) : QString());
}

}  // namespace vantorel::exchange
