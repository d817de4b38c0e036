#pragma once

#include "controls/editors.h"
#include "core/months.h"
#include "schedule/day_plan.h"
#include "schedule/slot_table.h"

namespace vantorel {

// Shows a day's plan, one slot to a row, and lets the user type into a slot.
class DayGrid : public SlotTable {
 public:
  enum Column { kText, kAlarm };

  DayGrid(const QIcon& alarm, CalendarNames names);

  // What is being typed stays, and still goes to the slot in which it was begun.
  void Show(const DayPlan& plan);
  const DayPlan& Plan() const { return plan_; }
  void GoToRow(int row);
  void StepAside();  // to the next row, or from the last to the one before

  std::function<bool(const DaySlot&)> CanEdit;
  // With the slot as it was when the typing began. If this throws, the typing goes on.
  std::function<void(const DaySlot&, const QString& text)> OnTyped;
  void WritePendingText();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* receiver, QEvent* event) override;

 private:
  void DrawCell(QPainter& painter, const QRect& cell, int row, int column) const;
  void BeginTyping(QKeyEvent& event);
  bool HandleEditorKey(QKeyEvent& event);
  void HideEditor();
  bool EditPending() const { return EditRow.has_value(); }

  QIcon alarm_;
  CalendarNames names_;
  DayPlan plan_;
  TEdit* editor_;
  std::optional<DaySlot> EditRow;  // while a text is being typed
};

}  // namespace vantorel
