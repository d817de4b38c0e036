#pragma once

#include "output/exchange/fields_panel.h"
#include "output/exchange/format_panel.h"

namespace vantorel {

// Moves records from an outside file into a table, or from a report into an outside file.
class TImportExportForm : public TDialog {
 public:
  // Exports the rows of `source`; without any, it imports.
  TImportExportForm(QWidget* parent, AppContext& context, Dataset* source = nullptr);

 protected:
  void FormShow() override;
  void FormClose() override;

 private:
  bool Importing() const { return SourceTable == nullptr; }
  void BuildControls();
  void SetFileName(const Path& file);
  void SpeedButtonFileClick();
  void LoadFieldList();
  FileQuestion SettingsQuestion(const QString& command) const;
  void SaveSettings1Click();
  void LoadSettings1Click();

  void GoBtnClick();
  bool BackupSourceFile();  // false when the user cancels
  exchange::Outcome Run(exchange::FileFormat format);
  void ShowRunning(bool running);
  void ShowOutcome(const exchange::Outcome& outcome) const;
  void StopBtnClick();

  Dataset* SourceTable;
  Path ExchangeFileName;
  bool running_ = false;
  bool StopRequested = false;

  exchange::FormatPanel* format_;
  exchange::FieldsPanel* fields_;
  QWidget* choices_;
  QLabel* ImportExportFileLabel = Label("ImportExportFileLabel");
  TEdit* FileNameEdit = new TEdit("FileNameEdit");
  QLabel* RecordsLabel = Label("RecordsLabel");
  QPushButton* GoBtn;
  QPushButton* StopBtn;
  QPushButton* CloseBtn;
};

}  // namespace vantorel
