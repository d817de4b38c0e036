// The report window as the printer of the delivery list.
#include "output/reports/delivery_columns.h"
#include "output/reports/report_form.h"

namespace vantorel {

void TReportForm::BeginDeliveryList(const DeliveryList& list, bool may_make_reports) {
  // A list that is still shown must be ended first, while delivery_grid_columns_ holds its own
  // columns; the assignment below would overwrite them.
  EndDeliveryList();
  CourrierPrintMode = true;
  may_make_reports_ = may_make_reports;
  EnableCommands();

  QString title = Context().GetLangMessage(Msg::DeliveryListTitle) + " : " + list.day;
  if (!list.courier.isEmpty()) title += "   -   " + list.courier;
  SetFirstHeaderLine(title);
  page_.SetMeasures(0.5, 0.2, 2);
  printer_.SetLandscape(true);
  delivery_grid_columns_ = LoadPrintLayout(Context(), list.rows);
  QuerySource.SetDataset(&list.rows);
  ShowPagesAndRecords();
}

void TReportForm::EndDeliveryList() {
  // The exchange makes a second call do nothing, so callers need not know whether a list is shown.
  if (!std::exchange(CourrierPrintMode, false)) return;
  Dataset* deliveries = QuerySource.Data();
  QuerySource.SetDataset(&ReportQuery);
  if (deliveries != nullptr && deliveries != &ReportQuery) {
    // The layout has to be saved before SetColumns replaces it with the grid's columns.
    SavePrintLayout(Context(), *deliveries);
    deliveries->SetColumns(delivery_grid_columns_);
  }
  Header->SetText({});
  Footer->SetText({});
  page_.SetMeasures(1, 1, 1.5);
  printer_.SetLandscape(false);
  EnableCommands();
  ShowPagesAndRecords();
}

void TReportForm::FormDeactivate() {
  EndDeliveryList();
  if (may_make_reports_) return;
  // The mode is tested again when the deferred call runs, as a new list may have begun by then.
  GuardLater(this, [this] {
    if (!CourrierPrintMode) close();
  });
}

}  // namespace vantorel
