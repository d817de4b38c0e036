#pragma once

#include "comms/dialer/number_slots.h"

namespace vantorel {

// Whether a field of the dial list holds a telephone number.
inline bool IsPhoneColumn(const Field& field) { return field.Tag > 3; }

// The batch dial list, row after row; in each row its visible phone columns from left to right.
// The plan moves the list's cursor, but keeps its own row when the user moves it too.
class ListPlan : public SlotPlan {
 public:
  explicit ListPlan(Table& list) : list_(list) {}

  // Empty while the cursor is on another row than the one that the number belongs to.
  QString CurrentNumber() const;
  void ReturnToRow() { list_.GotoRecord(row_); }

  // These four go over to the row that the cursor is on.
  void Resume();  // in the same slot
  void GoToFirstSlot();
  // For a column without a number, goes to the next one that has; nothing is chosen then.
  void GoToColumn(const Field& column);
  void StartOver();  // the first slot and pass, with nothing chosen

  void Advance() override { AdvanceRowSlot(); }
  void RetreatRowSlot();

 private:
  void AdvanceRowSlot();
  void LoadRowSlots();

  Table& list_;
  Record row_;
};

}  // namespace vantorel
