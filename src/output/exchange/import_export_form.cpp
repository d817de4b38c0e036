/*
 * Joins the format panel, the fields panel and a file name into one dialog that either imports or
 * exports, depending on SourceTable. A new file type clears the file name, and any change of
 * format makes an import read the file's fields again. Go asks its questions, locks the dialog,
 * calls Run() and shows the Outcome. The copying runs on the same thread and handles events at
 * each report, so running_ keeps out actions that must not happen meanwhile, and StopRequested
 * carries the user's wish to stop.
 */
#include "output/exchange/import_export_form.h"

#include "dataset/text.h"
#include "output/exchange/export.h"

namespace vantorel {
namespace {

using namespace exchange;

struct FileMask {
  const char* filter;
  const char* extension;
};

// The first four are in the order of FileType.
constexpr std::array<FileMask, 6> kMasks{{{"Text Files (*.txt)|*.txt", "txt"},
                                          {"DBase Files (*.dbf)|*.dbf", "dbf"},
                                          {"Paradox Files (*.db)|*.db", "db"},
                                          {"CSV Files (*.csv)|*.csv", "csv"},
                                          {"Import Settings (*.imp)|*.imp", "imp"},
                                          {"Export Settings (*.exp)|*.exp", "exp"}}};
// Positions in kMasks. They must move along with its entries.
constexpr size_t kImportSettingsMask = 4, kExportSettingsMask = 5;
constexpr int kImportHelp = 12, kExportHelp = 13;

// A file dialog starts with the first filter.
FileQuestion QuestionFor(size_t mask, const QString& title, const Path& start) {
  QStringList filters;
  for (const FileMask& each : kMasks) filters << each.filter;
  // For mask 3 the list becomes CSV, Text, DBase, Paradox and the rest. The extension is taken
  // from kMasks, whose order does not change.
  filters.move(static_cast<qsizetype>(mask), 0);
  return {title, start, filters.join('|'), kMasks.at(mask).extension};
}

}  // namespace

// SourceTable is declared before the two panels and so is set first. Importing() depends on it in
// their initialisers.
TImportExportForm::TImportExportForm(QWidget* parent, AppContext& context, Dataset* source)
    : TDialog(parent, context, "ImportExportForm", "Import - Export"),
      SourceTable(source),
      format_(new FormatPanel(Importing())),
      fields_(new FieldsPanel(*this, Importing())) {
  HelpContext = Importing() ? kImportHelp : kExportHelp;
  BuildControls();
  // A file chosen for one type is not kept for another. OnChange follows and, in an import,
  // empties the list of outside fields.
  format_->OnFileTypeChange = [this] { SetFileName({}); };
  format_->OnChange = [this] {
    fields_->ShowFixedLength(format_->IsFixedLength());
    LoadFieldList();
  };
}

void TImportExportForm::BuildControls() {
  FileNameEdit->setReadOnly(true);
  QToolButton* browse =
      SpeedButton("SpeedButtonFile", "open", "Choose the file", [this] { SpeedButtonFileClick(); });
  browse->setFocusPolicy(Qt::TabFocus);
  format_->setMinimumWidth(230);
  choices_ = Panel(Row{format_, Grow(Column{Row{ImportExportFileLabel, Grow(FileNameEdit), browse},
                                            Grow(fields_)})});
  GoBtn = Button("GoBtn", "&Go", [this] { GoBtnClick(); });
  StopBtn = Button("StopBtn", "&Stop", [this] { StopBtnClick(); });
  CloseBtn = Button("CloseBtn", "Close", [this] { reject(); });
  SetContent(
      Column{Grow(choices_), Rule(), Row{RecordsLabel, Stretch(), GoBtn, StopBtn, CloseBtn}});
  SetPopupMenu({Command("SaveSettings1", "Save Settings", [this] { SaveSettings1Click(); }),
                Command("LoadSettings1", "Load Settings", [this] { LoadSettings1Click(); })});
  // Puts the buttons into their idle state. The dialog is not visible yet, so no focus is set.
  ShowRunning(false);
  resize(Importing() ? 900 : 660, Importing() ? 580 : 470);
}

void TImportExportForm::FormShow() {
  setWindowTitle(Context().GetLangMessage(Importing() ? Msg::ImportCaption : Msg::ExportCaption));
  ImportExportFileLabel->setText(
      Context().GetLangMessage(Importing() ? Msg::ImportFileLabel : Msg::ExportFileLabel));
  if (Importing()) {
    fields_->BeginImport();
  } else {
    // SourceTable cannot be null here, since Importing() tests just that.
    fields_->BeginExport(*SourceTable);
  }
}

void TImportExportForm::FormClose() {
  // The window can still be asked to close during a run, because Run() processes events while
  // records are being copied.
  if (running_) throw Abort();
}

void TImportExportForm::SetFileName(const Path& file) {
  // The full path is kept here, while the edit shows the file's name alone. An empty path clears
  // both.
  ExchangeFileName = file;
  FileNameEdit->setText(FromPath(file.filename()));
}

void TImportExportForm::SpeedButtonFileClick() {
  // The file type serves as an index into kMasks, whose first four entries match it.
  const FileQuestion question =
      QuestionFor(static_cast<size_t>(format_->Settings().file_type), ImportExportFileLabel->text(),
                  ExchangeFileName.empty() ? Context().User.PrivateDir : ExchangeFileName);
  // The question about overwriting an existing file comes later, in GoBtnClick().
  const std::optional<Path> file =
      Importing() ? AskFileToOpen(this, question) : AskFileToSave(this, question, false);
  if (!file) return;
  SetFileName(*file);
  LoadFieldList();
}

void TImportExportForm::LoadFieldList() {
  if (!Importing()) return;
  if (ExchangeFileName.empty()) return fields_->SetOutsideFields({}, false);
  const std::optional<FileFormat> format = format_->Format();
  // Fixed-length text has no fields to read from the file; its slots come from the grid in Run().
  // The list is left as it stands.
  if (!format || format->kind == FileKind::FixedLength) return;
  try {
    fields_->SetOutsideFields(
        ReadOutsideFields(ExchangeFileName, AsFound(ExchangeFileName, *format)), format->IsTable());
  } catch (const Error&) {
    // Forgets a file that cannot be read, so the next change of format does not try it again and
    // Go finds no file. The error goes on to the caller.
    SetFileName({});
    throw;
  }
}

// The command must be the object name of an action made in BuildControls(), as findChild() returns
// null for any other name. Its caption becomes the dialog's title.
FileQuestion TImportExportForm::SettingsQuestion(const QString& command) const {
  return QuestionFor(Importing() ? kImportSettingsMask : kExportSettingsMask,
                     findChild<QAction*>(command)->text(), Context().User.PrivateDir / "SAVE");
}

void TImportExportForm::SaveSettings1Click() {
  // The popup menu belongs to the form and not to choices_, so ShowRunning() does not disable it
  // and the test is needed here.
  if (running_) return;
  if (const auto file = AskFileToSave(this, SettingsQuestion("SaveSettings1"))) {
    SaveSettings(*file, format_->Settings());
  }
}

void TImportExportForm::LoadSettings1Click() {
  if (running_) return;
  if (const auto file = AskFileToOpen(this, SettingsQuestion("LoadSettings1"))) {
    // Restore() also fires OnFileTypeChange, so the file has to be chosen again after settings are
    // loaded.
    format_->Restore(LoadSettings(*file));
  }
}

void TImportExportForm::GoBtnClick() {
  if (ExchangeFileName.empty() || !fields_->HasFields())
    Context().Refuse(Msg::ExchangeNeedsFileAndFields);
  const std::optional<FileFormat> format = format_->Format();
  if (!format) return;
  const bool agreed = Importing() ? BackupSourceFile()
                                  : !Exists(ExchangeFileName) || Confirm(Msg::ConfirmOverwriteFile);
  if (!agreed) return;

  // Without this, a stop in the previous run would end the new one at its first report.
  StopRequested = false;
  ShowRunning(true);
  Outcome outcome;
  // Whatever standard exception comes out becomes part of the outcome, so ShowRunning(false) is
  // still reached and the dialog does not stay locked.
  try {
    outcome = Run(*format);
  } catch (const std::exception& failure) {
    outcome.failure = failure.what();
  }
  ShowRunning(false);
  ShowOutcome(outcome);
}

bool TImportExportForm::BackupSourceFile() {
  const ProgramFile target = fields_->Target();
  if (target == ProgramFile::DialList) return true;
  const auto ask = [this](Msg question) {
    return ShowMessage(this, {MessageKind::Confirmation, Context().GetLangMessage(question),
                              Buttons::YesNoCancel, question});
  };
  Answer answer = ask(Msg::ConfirmBackupBeforeImport);
  if (answer == Answer::Yes && BackupExists(Context(), target))
    answer = ask(Msg::ConfirmReplaceBackup);
  // No means going on without a new backup, and Cancel gives up the import. Yes to the first
  // question and No to replacing the old backup therefore imports and keeps the old one.
  if (answer != Answer::Yes) return answer == Answer::No;
  try {
    const Hourglass busy;
    BackupFiles(Context(), target).Run(Context());
  } catch (const Error& error) {
    Context().Refuse(Msg::BackupBeforeImportFailed, QString("\n") + error.what());
  }
  return true;
}

// The format is taken by value, as the slots from the grid are filled in for this run only.
Outcome TImportExportForm::Run(FileFormat format) {
  if (format.kind == FileKind::FixedLength) format.layout = fields_->Layout();
  const QString caption = Context().GetLangMessage(Msg::ProcessingRecord);
  const Progress progress{[&](int count) {
    RecordsLabel->setText(caption + QString::number(count));
    // Lets a click on Stop be handled between batches. It must come before StopRequested is read,
    // or the click would count only at the next report.
    QCoreApplication::processEvents();
    return !StopRequested;
  }};
  if (!Importing())
    return ExportRecords(Context(), *SourceTable, ExchangeFileName, format, progress);
  return ImportRecords(
      Context(),
      {fields_->Target(), ExchangeFileName, AsFound(ExchangeFileName, format), fields_->Pairs()},
      progress);
}

void TImportExportForm::ShowRunning(bool running) {
  running_ = running;
  // Keeps the format, the file and the field pairs from changing while they are in use.
  choices_->setEnabled(!running);
  GoBtn->setEnabled(!running);
  RecordsLabel->clear();
  RecordsLabel->setVisible(running);
  StopBtn->setVisible(running);
  CloseBtn->setVisible(!running);
  // The button that had the focus may just have been hidden, so it moves to the one now shown. The
  // call from BuildControls() comes before the form is visible and skips this.
  if (isVisible()) (running ? StopBtn : CloseBtn)->setFocus();
}

void TImportExportForm::ShowOutcome(const Outcome& outcome) const {
  QString count = QString::number(outcome.count);
  if (outcome.lossy > 0)
    count += "\n\n" + Context().GetLangMessage(Msg::ImportLostCharacters).arg(outcome.lossy);
  // A refusal is shown by its own number first, and then the general failure with the count
  // reached and the error's text.
  if (outcome.refusal) ShowError(*outcome.refusal);
  if (outcome.failure) return ShowError(Msg::ExchangeFailed, count + '\n' + *outcome.failure);
  // A run that the user stopped, with no failure, ends without a message.
  if (!outcome.stopped) Inform(Msg::ExchangeDone, count);
}

void TImportExportForm::StopBtnClick() {
  // This is called from processEvents() inside the progress callback, so the copying waits while
  // the question is open. The flag takes effect when that callback returns.
  if (Confirm(Msg::ConfirmStopExchange)) StopRequested = true;
}

}  // namespace vantorel
