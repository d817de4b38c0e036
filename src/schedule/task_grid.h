#pragma once

#include "controls/lookup_combo.h"
#include "schedule/duration_entry.h"
#include "schedule/rights.h"

namespace vantorel {

// The tasks of a schedule: their columns, how they are drawn, and the editors of their cells.
// Editing and the red of overdue tasks go with the table's AutoEdit.
class TaskGrid : public TKVDBGrid {
 public:
  // `rights` follow the schedule that `tasks` shows. `groups` is open on the tag PG_ID.
  TaskGrid(AppContext& context, Table& tasks, Table& groups, const ScheduleRights& rights);

  void OfferGroupsOf(RecordId schedule_user);
  bool IsEditable() const { return tasks_.Source().AutoEdit(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void SetUpFields();
  void CalcFields();
  void DrawCell(QPainter& painter, const QRect& cell, const Field& field) const;
  QWidget* TitleButton(const QString& name, const QIcon& picture, const QString& hint);
  QWidget* EditorFor(const Field& field);
  void PriorityChosen();

  AppContext& context_;
  Table& tasks_;
  Table& groups_;
  const ScheduleRights& rights_;
  QIcon alarm_, recurring_, blank_;
  QString private_text_;

  TKVDBLookupCombo* GroupLookupCombo;
  QComboBox* PriorityCombo;
  DurationEntry* RemindPanel;
  QWidget* GridAlarmBtn;
  QWidget* GridRecurringBtn;
};

}  // namespace vantorel
