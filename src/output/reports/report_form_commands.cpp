// The commands of the report window's pop-up menu.
#include "output/exchange/import_export_form.h"
#include "output/labels/label_definition_form.h"
#include "output/labels/label_design_form.h"
#include "output/printing/preview_form.h"
#include "output/reports/page_setup_form.h"
#include "output/reports/report_form.h"
#include "output/reports/report_query.h"
#include "output/reports/saved_report.h"

namespace vantorel {
namespace {

// `command` must be the object name of an action below the form's widget, since the found pointer
// is used at once. The question borrows that action's text, so its wording follows the menu.
FileQuestion ReportFileQuestion(const TForm& form, const QString& command) {
  return {form.Widget().findChild<QAction*>(command)->text(),
          Resolve(form.Context().User.PrivateDir / "SAVE"), "Report (*.rpt)|*.rpt", "rpt"};
}

}  // namespace

// The actions are grouped in three ways. The pop-up menu shows all of them, report_commands_
// leaves out printing, preview and the two setups, and the returned list leaves out the two setups
// and the labels. A new command has to be placed in each group deliberately.
std::vector<QAction*> TReportForm::BuildMenu() {
  const auto command = [](const char* name, const char* text, const char* icon, Handler click) {
    QAction* action = Command(name, text, std::move(click));
    action->setIcon(Icon(icon));
    return action;
  };
  QAction* run = command("SeeReport", "Run", "run", [this] { SeeReportClick(); });
  QAction* print = command("PrintButton", "Print", "print", [this] { PrintButtonClick(); });
  QAction* preview =
      command("PreviewReport", "Print Preview", "preview", [this] { PreviewReportClick(); });
  QAction* printer_setup = command("PrintSetupButton", "Printer Setup", "printer-setup",
                                   [this] { PrintSetupButtonClick(); });
  QAction* page_setup = command("PageSetupButton", "Page Setup", "page-setup",
                                [this] { PageSetupButtonClick(this); });
  QAction* save = command("SaveReport", "Save Report", "save", [this] { SaveReportClick(); });
  QAction* load = command("LoadReport", "Load Report", "open", [this] { LoadReportClick(); });
  QAction* export_rows =
      command("ExportReport", "Export", "export", [this] { ExportReportClick(); });
  // RequireResult runs while the arguments are evaluated, so without open rows its Abort leaves
  // before the design window exists.
  const auto design = [this] {
    TLabelDesignForm(this, Context(), RequireResult(), QueryList->font(), printer_).ShowModal();
  };
  QMenu* labels = Menu("Labels", "Labels",
                       {Command("LabelDefinition", "Definition",
                                [this] { TLabelDefinitionForm(this, Context()).ShowModal(); }),
                        Command("Design", "Design", design)});

  SetPopupMenu({run, Separator(), print, preview, printer_setup, page_setup, Separator(), save,
                load, Separator(), labels, export_rows});
  report_commands_ = {run, save, load, export_rows, labels->menuAction()};
  return {run, preview, print, save, load, export_rows};
}

// The rows may be those of the delivery list as well as the report query's, since
// BeginDeliveryList changes the source. Without a dataset, or with a closed one, Abort is thrown,
// so code after a call can count on open rows.
Dataset& TReportForm::RequireResult() {
  Dataset* rows = QuerySource.Data();
  if (rows != nullptr && rows->IsOpen()) return *rows;
  Inform(Msg::RunReportFirst);
  throw Abort();
}

void TReportForm::SeeReportClick() {
  const Hourglass busy;
  const ReportDefinition& report = chooser_->Report();
  // Both counts are emptied first because RunReport can throw, for instance on a bound that is no
  // date, and the old numbers would then stand beside a query that it has already closed.
  NoOfPages->clear();
  NoOfRecords->clear();
  RunReport(report, ColumnWidths, ReportQuery);
  ShowPagesAndRecords();
}

void TReportForm::PrintButtonClick() {
  ReportPages pages = Pages();
  printer_.Print(*this, pages);
  ShowPagesAndRecords();
}

void TReportForm::PreviewReportClick() {
  ReportPages pages = Pages();
  TPreviewForm preview(this, Context(), printer_, pages);
  // The preview passes its own widget, so that page setup opens over the preview and not over the
  // report window behind it.
  preview.OnPageSetup = [this](QWidget* over) { PageSetupButtonClick(over); };
  preview.OnPrinterSetUp = [this] { ShowPagesAndRecords(); };
  preview.ShowModal();
  // Dragging in the preview can change margins and column widths, and with them the number of
  // pages.
  ShowPagesAndRecords();
}

void TReportForm::ExportReportClick() {
  Context().RequireFreeResources();
  TImportExportForm(this, Context(), &RequireResult()).ShowModal();
}

void TReportForm::PrintSetupButtonClick() {
  // Called for its check alone: without open rows it throws before the printer is touched.
  RequireResult();
  printer_.SetUp(*this);
  ShowPagesAndRecords();
}

void TReportForm::PageSetupButtonClick(QWidget* over) {
  RequireResult();
  // A delivery list gets landscape back whenever this dialog opens, whatever was set since
  // BeginDeliveryList.
  if (CourrierPrintMode) printer_.SetLandscape(true);
  TPageSetupForm(over, Context(), page_, printer_).ShowModal();
  ShowPagesAndRecords();
}

void TReportForm::SaveReportClick() {
  RequireResult();
  const std::optional<Path> file = AskFileToSave(this, ReportFileQuestion(*this, "SaveReport"));
  if (!file) return;
  const Hourglass busy;
  const ReportDefinition& report = chooser_->Report();
  SavedReportFile saved{.fonts = fonts_,
                        .page = page_,
                        .landscape = printer_.IsLandscape(),
                        .source = report.Source(),
                        .fields = report.ChosenEntries(),
                        .header = LinesOf(*Header),
                        .footer = LinesOf(*Footer)};
  // The widths come from the grid as it stands, not from ColumnWidths, which holds what was last
  // loaded.
  for (const Field* column : QueryList->Columns())
    saved.column_widths.push_back(column->DisplayWidth());
  // One column goes with each field, in the same order, because the reader takes the number of
  // columns as the number of field blocks.
  for (const ReportFieldEntry& field : saved.fields) saved.columns << field.SelectExpr;
  try {
    saved.Write(*file);
  } catch (const Error& cause) {
    Context().Refuse(Msg::ReportNotSaved, QString("\n\n") + cause.what());
  }
}

void TReportForm::LoadReportClick() {
  const std::optional<Path> file = AskFileToOpen(this, ReportFileQuestion(*this, "LoadReport"));
  if (!file) return;
  const Hourglass busy;
  SavedReportFile saved;
  try {
    // The file is read completely into a local object, so one that cannot be read has changed
    // nothing in the window.
    saved = SavedReportFile::Read(*file);
  } catch (const Error& cause) {
    Context().Refuse(Msg::ReportNotLoaded, QString("\n\n") + cause.what());
  }
  RequireSource(saved.source);
  try {
    // This check stands before the first change, so that a throw from it leaves the current report
    // as it was.
    if (saved.source == ReportSource::Contacts) RequireReadableContactsRights();
    ReportQuery.Close();
    fonts_ = saved.fonts;
    ApplyFonts();
    page_ = saved.page;
    printer_.SetLandscape(saved.landscape);
    // Loading does not run the report. The widths wait here until SeeReportClick hands them to
    // RunReport.
    ColumnWidths = saved.column_widths;
    chooser_->Replace([&](ReportDefinition& report) { saved.Restore(report); });
    Header->SetText(saved.header.join('\n'));
    Footer->SetText(saved.footer.join('\n'));
  } catch (const Error& cause) {
    Context().Refuse(Msg::ReportNotLoaded, QString("\n\n") + cause.what());
  }
}

}  // namespace vantorel
