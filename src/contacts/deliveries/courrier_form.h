#pragma once

#include <QTabBar>

#include "contacts/deliveries/delivery_rules.h"
#include "contacts/deliveries/dispatch.h"
#include "contacts/party_list_form.h"

namespace vantorel {

// The couriers' jobs: one of them above the grid of those to do, the templates or the completed
// ones.
class TCourrierForm : public TPartyListForm {
 public:
  explicit TCourrierForm(AppContext& context);

  void FormActivate() override;

 private:
  // courrier_layout.cpp
  void DefineDeliveries();
  void CourrierTableCalcFields();
  void CourrierTableAfterInsert();
  void CourrierTableBeforePost();
  void BuildControls();
  Item BuildTimeLimits();
  Item DayLimitEdit(const char* field);
  Item BuildGrid();
  void BuildCellEditors();
  void BuildMenu();

  // courrier_form.cpp
  void StateChanged() override;
  void ShowView();
  void TabChange();
  void SortBy(DeliveryView::Sort sort);
  void RadioGroupFilterChange();
  void CopyCurrentTemplate();
  DeliveryIdList ChosenJobs() const;
  void AssignDatesClick();
  void MarkAsCompletedClick();
  void CalculateTotalTime1Click();
  void PrintPreviewClick();

  Table& CourrierTable = MainTable;
  Table& UserTable = AddTable("UserTable", Context().Users(), "S_USER_ID");
  Table& CourierTable = AddTable("CourierTable", Context().Users(), "S_COURIER");
  DeliveryView view_;
  std::map<std::string, QWidget*> cell_editors_;

  QTabBar* Tabs = new QTabBar;
  QComboBox* RadioGroupFilter = nullptr;
  TEdit* ScheduleDate = new TEdit("ScheduleDate");
  TKVDBLookupCombo* CourierFilter = nullptr;
  QComboBox* PriorityCombo = nullptr;
  QLabel* TotalTime = Label("TotalTime");
  QWidget* TotalPanel = nullptr;
  std::vector<QAction*> sort_items_;
  // What works on the jobs to do only, and not while one is being edited.
  std::vector<QAction*> to_do_commands_;
  std::vector<QWidget*> to_do_controls_;
};

}  // namespace vantorel
