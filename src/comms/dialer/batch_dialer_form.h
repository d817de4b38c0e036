#pragma once

#include "comms/dialer/list_plan.h"
#include "comms/dialer/record_dialer.h"
#include "controls/grid_layout.h"
#include "core/dial_list.h"

namespace vantorel {

// Shows the user's dial list and dials it row after row. A row leaves the list with its call.
class TBDialerForm : public TRecordDialer {
 public:
  TBDialerForm(QWidget* parent, AppContext& context);

 private:
  void DefineColumns();
  void BuildControls();

  // The call list and the grid's phone columns are two views of one order.
  void SyncCallListFromGrid();
  void ApplyCallOrderToGrid();
  void ExchangeCaptions(int first, int second);
  void SelectColumnByName(std::string_view field);

  void CellClicked(int grid_column);
  bool GridKeyDown(const QKeyEvent& event);
  void DeleteRecords();

  DialPlan& Plan() override { return plan_; }
  bool PrepareDial() override;
  void SkipBack() override { plan_.RetreatRowSlot(); }
  Callee CurrentCallee() const override;
  void ShowTurn(const QString& dialled) override;
  void ShowState() override;
  void Stop() override;

  void SuccessfulClick() override;
  void ContactClick() override;
  void FinishCall(const std::function<bool(const Callee&)>& done_with_row);

  void FormShow() override;
  void FormClose() override;

  Table& DialerTable = AddTable("DialerTable", DialListFile(Context()));
  ListPlan plan_{DialerTable};
  TKVDBGrid* DialerDBGrid = nullptr;
  QAction* EditGridLayout = nullptr;
  std::optional<GridLayoutKeeper> layout_;
};

}  // namespace vantorel
