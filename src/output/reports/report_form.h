#pragma once

#include "controls/grid.h"
#include "controls/resize_panel.h"
#include "dataset/query.h"
#include "output/printing/printer.h"
#include "output/reports/field_chooser.h"
#include "output/reports/report_pages.h"

namespace vantorel {

// The window in which reports are put together, run and printed. It also prints the delivery list.
class TReportForm : public TChildForm {
 public:
  explicit TReportForm(AppContext& context);

  void FormActivate() override;
  void FormDeactivate() override;
  void PreferencesChanged() override { SetFonts(); }

  // report_form_deliveries.cpp. Shows the list in place of the report until the window is left.
  // Call it before the window is activated.
  void BeginDeliveryList(const DeliveryList& list, bool may_make_reports);
  void EndDeliveryList();

 protected:
  void FormClose() override { EndDeliveryList(); }
  void resizeEvent(QResizeEvent* event) override;

 private:
  // report_form.cpp
  void BuildControls();
  void SetFonts();
  void ApplyFonts();
  void ResetFooter();
  void SetFirstHeaderLine(const QString& line);
  void EnableCommands();
  void FileComboChange();
  // Refuses a source whose rows come from an application that the user may not open.
  void RequireSource(ReportSource source);
  // Throws when another user's rights on his contacts cannot be read.
  void RequireReadableContactsRights();
  void FontAreasChange();
  ReportPages Pages();
  void ShowPagesAndRecords();

  // report_form_commands.cpp
  std::vector<QAction*> BuildMenu();  // returns the commands that also have a button
  // The rows in the grid. Without any, it asks for the report to be run and aborts.
  Dataset& RequireResult();
  void SeeReportClick();
  void PrintButtonClick();
  void PreviewReportClick();
  void PrintSetupButtonClick();
  void PageSetupButtonClick(QWidget* over);
  void SaveReportClick();
  void LoadReportClick();
  void ExportReportClick();

  Query ReportQuery;
  DataSource QuerySource{&ReportQuery};
  std::vector<int> ColumnWidths;  // of a loaded report, for its runs
  ReportFonts fonts_;
  PageSettings page_;
  TPrinter printer_;

  bool CourrierPrintMode = false;
  bool may_make_reports_ = true;
  std::vector<Dataset::Column> delivery_grid_columns_;  // to be given back

  FieldChooser* chooser_;
  TGridPanel* ReportPanel;
  TMemo* Header = new TMemo("Header", 2);
  TMemo* Footer = new TMemo("Footer", 1);
  TKVDBGrid* QueryList;
  QComboBox* FontAreas;
  QLabel* NoOfPages = Label("NoOfPages");
  QLabel* NoOfRecords = Label("NoOfRecords");
  std::vector<QAction*> report_commands_;  // those that the delivery list disables
};

QStringList LinesOf(const TMemo& memo);

}  // namespace vantorel
