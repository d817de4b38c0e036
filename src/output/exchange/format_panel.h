#pragma once

#include "controls/editors.h"
#include "controls/radio_group.h"
#include "output/exchange/settings.h"

namespace vantorel::exchange {

// The part of the dialog that says what kind of file the outside file is.
class FormatPanel : public QWidget {
 public:
  explicit FormatPanel(bool importing);

  const ExchangeSettings& Settings() const { return settings_; }
  // As after choosing the file type, and then everything else.
  void Restore(const ExchangeSettings& settings);
  std::optional<FileFormat> Format() const;
  bool IsFixedLength() const;

  Handler OnFileTypeChange;
  Handler OnChange;  // after any choice, that of the file type too

 private:
  struct DelimiterRow {
    DelimiterChoice ExchangeSettings::*choice;
    QLabel* label;
    QComboBox* combo;
    TEdit* custom;  // the record delimiter has none
  };

  void BuildControls(bool importing);
  void Connect(const DelimiterRow& row);
  void Change(const Handler& change);
  void ShowSettings();
  void ShowRow(const DelimiterRow& row, bool visible);

  ExchangeSettings settings_;
  bool showing_ = false;

  TRadioGroup* FileTypeGroup;
  TRadioGroup* TextOptionsGroup;
  QGroupBox* DelimitersGroup;
  DelimiterRow text_row_;
  DelimiterRow field_row_;
  DelimiterRow record_row_;
  QCheckBox* DosCheck;
  QCheckBox* TitlesCheck;
  QComboBox* DateFormat;
  TEdit* Separator;
};

}  // namespace vantorel::exchange
