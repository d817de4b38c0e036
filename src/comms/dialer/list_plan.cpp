/*
 * Walks the list's rows and, within a row, its slots of phone numbers. The methods that take over
 * the cursor's row load its slots before they choose one, while the stepping methods first return
 * to the plan's own row, as the user may have moved the cursor.
 */
#include "comms/dialer/list_plan.h"

namespace vantorel {

QString ListPlan::CurrentNumber() const {
  return row_ && list_.Current().Number() == row_.Number() ? current_number_ : QString();
}

void ListPlan::LoadRowSlots() {
  row_ = list_.Current();
  slots_ = {};
  size_t slot = 0;
  for (const Field* field : list_.Fields()) {
    if (!field->Visible() || !IsPhoneColumn(*field)) continue;
    // With more visible phone columns than slots, at() throws.
    slots_.at(slot++) = {field->Name(), field->AsString(), !field->IsNull()};
  }
}

void ListPlan::Resume() {
  LoadRowSlots();
  GoToSlot(slot_);
}

void ListPlan::GoToFirstSlot() {
  LoadRowSlots();
  GoToSlot(0);
}

void ListPlan::GoToColumn(const Field& column) {
  LoadRowSlots();
  const auto found = std::ranges::find_if(slots_, [&](const NumberSlot& slot) {
    return !slot.field.empty() && list_[slot.field].Index() >= column.Index();
  });
  GoToSlot(found == slots_.end() ? 0 : static_cast<int>(found - slots_.begin()));
  if (!IsPhoneColumn(column)) current_number_.clear();
}

void ListPlan::StartOver() {
  GoToFirstSlot();
  current_number_.clear();
  Pass = 0;
}

void ListPlan::AdvanceRowSlot() {
  ReturnToRow();
  if (slot_ + 1 < kSlotCount) return GoToSlot(slot_ + 1);
  // After the last row the list starts again at the first, as the next pass.
  if (list_.MoveBy(1) == 0) {
    list_.First();
    ++Pass;
  }
  GoToFirstSlot();
}

void ListPlan::RetreatRowSlot() {
  ReturnToRow();
  // Searches back through this row, then through earlier ones; if no number is found, slot 0 is
  // taken.
  std::optional<int> slot = SlotToDialFrom(slot_ - 1);
  while (!slot && list_.MoveBy(-1) != 0) {
    LoadRowSlots();
    slot = SlotToDialFrom(kSlotCount - 1);
  }
  GoToSlot(slot.value_or(0));
}

}  // namespace vantorel
