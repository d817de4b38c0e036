/*
 * Runs the window of the couriers' jobs. The tab, sort, courier and day filter are kept in view_,
 * and a change to them takes effect through ShowView, which lets DeliveryView::Apply set the
 * table's index, range and filters. Assigning and completing are left to dialogs that write
 * through another table, so the grid's table is read again afterwards. Before the tab changes, a
 * pending edit must be settled, because the save rules depend on view_.tab.
 */
#include "contacts/deliveries/courrier_form.h"

#include "contacts/deliveries/dispatch_forms.h"
#include "dataset/formats.h"

namespace vantorel {

TCourrierForm::TCourrierForm(AppContext& context)
    : TPartyListForm(
          context,
          {"CourrierForm", "Deliveries", "CourrierTable", context.Deliveries(), "DATE", "R_"},
          "R_ID", "R_P_ID_2") {
  // ShowView uses the total panel, the grid and the sort items, so it has to come after
  // BuildControls.
  DefineDeliveries();
  BuildControls();
  ShowView();
}

void TCourrierForm::FormActivate() {
  TPartyListForm::FormActivate();
  // While it narrows the rows, the date must go on saying which.
  if (view_.filter == DeliveryView::AnyDay) ScheduleDate->setText(FormatDate(Context().Today()));
}

void TCourrierForm::StateChanged() {
  const bool enabled = view_.tab == DeliveryView::ToDo && !CourrierTable.IsEditing();
  for (QAction* command : to_do_commands_) command->setEnabled(enabled);
  for (QWidget* control : to_do_controls_) control->setEnabled(enabled);
}

void TCourrierForm::ShowView() {
  // The total was added up over the rows shown before, and would be wrong for the new ones.
  TotalPanel->hide();
  Grid->SetSelectedIDs({});
  for (size_t sort = 0; sort < sort_items_.size(); ++sort)
    sort_items_[sort]->setChecked(sort == view_.sort);
  StateChanged();
  view_.Apply(Context(), CourrierTable, [this](Msg failure) { ShowError(failure); });
}

void TCourrierForm::TabChange() {
  const int wanted = Tabs->currentIndex();
  // Putting the tab back below fires this handler again; this test ends that second call.
  if (wanted == view_.tab) return;
  // A pending change is saved by the rules of the tab that it was made on, or keeps that tab.
  if (!Guard(this, [this] { CourrierTable.CheckBrowseMode(); }))
    return Tabs->setCurrentIndex(view_.tab);
  // The courier is carried over; sort, filter and day go back to their defaults.
  view_ = {.tab = static_cast<DeliveryView::Tab>(wanted), .CourierFilterId = view_.CourierFilterId};
  RadioGroupFilter->setCurrentIndex(view_.filter);
  ShowView();
}

void TCourrierForm::SortBy(DeliveryView::Sort sort) {
  view_.sort = sort;
  ShowView();
}

void TCourrierForm::RadioGroupFilterChange() {
  view_.filter = static_cast<DeliveryView::DayFilter>(RadioGroupFilter->currentIndex());
  view_.day = ScheduleDate->text();
  if (view_.filter == DeliveryView::DoneOnDay) view_.sort = DeliveryView::ExecutionDate;
  // Apply clears the filters before it reads the day, so after a refusal no day filter is left,
  // and the box goes back to blank to match.
  if (Guard(this, [this] { ShowView(); })) return;
  view_.filter = DeliveryView::AnyDay;
  RadioGroupFilter->setCurrentIndex(view_.filter);
}

void TCourrierForm::CopyCurrentTemplate() {
  if (view_.tab != DeliveryView::Templates || CourrierTable.IsEditing() || CourrierTable.IsEmpty())
    return;
  // The template is copied out first, because changing the tab moves the table to another index.
  const Record model = CourrierTable.Current();
  Tabs->setCurrentIndex(DeliveryView::ToDo);
  // Insert runs StartDelivery through AfterInsert, and the template's values then replace those
  // defaults.
  CourrierTable.Insert();
  CopyTemplate(model, CourrierTable);
  CourrierTable.FocusControl(CourrierTable["R_DATEFROM"]);
}

DeliveryIdList TCourrierForm::ChosenJobs() const {
  DeliveryIdList jobs;
  for (const QString& id : Grid->SelectedIDs()) jobs.push_back(id.toInt());
  // With nothing selected the current row stands in; an empty table gives an empty list.
  if (jobs.empty() && !CourrierTable.IsEmpty()) jobs.push_back(CourrierTable["R_ID"].AsInteger());
  return jobs;
}

void TCourrierForm::AssignDatesClick() {
  TAssignDatesForm(this, Context(), ChosenJobs()).ShowModal();
  Grid->SetSelectedIDs({});
  CourrierTable.Refresh();
}

void TCourrierForm::MarkAsCompletedClick() {
  TMarkCompletedForm(this, Context(), ChosenJobs()).ShowModal();
  Grid->SetSelectedIDs({});
  CourrierTable.Refresh();
}

void TCourrierForm::CalculateTotalTime1Click() {
  const Hourglass busy;
  TotalTime->setText(CalculateTotalTime(CourrierTable));
  TotalPanel->show();
}

void TCourrierForm::PrintPreviewClick() {
  Context().MainWindow->PrintDeliveryList(
      {CourrierTable, ScheduleDate->text(), CourierFilter->text()});
}

}  // namespace vantorel
