/*
 * Steps through a party's telephone numbers in the chosen call order. numbers_ holds what the
 * party has, and slots_ is a copy of it that BuildDialSlots rearranges and marks for dialling.
 * Removals clear the entry in numbers_, so they outlast a rebuild, and current_number_ lets a
 * rebuild find its place again.
 */
#include "comms/dialer/number_slots.h"

namespace vantorel {

QString SlotPlan::TakeTurn() {
  if (!slots_[slot_].ToDial) return {};
  return current_number_ = slots_[slot_].Number;
}

void SlotPlan::GoToSlot(int slot) {
  slot_ = slot;
  current_number_ = slots_[slot].Number;
}

std::optional<int> SlotPlan::SlotToDialFrom(int from) const {
  for (int slot = from; slot >= 0; --slot) {
    if (slots_[slot].ToDial) return slot;
  }
  return {};
}

PartyPlan::PartyPlan(const DialInfo& party) {
  size_t index = 0;
  for (const std::string_view field : {kHome1, kHome2, kCompany1, kCompany2, kOffice})
    numbers_[index++] = {field, party[field].AsString()};
}

void PartyPlan::BuildDialSlots(const CallOrder& order) {
  ResetSlots();
  for (size_t row = 0; row < order.size(); ++row) {
    NumberSlot& slot = slots_.at(row);
    // Each field in the order must be one of the five kinds, because the search result is
    // dereferenced directly.
    slot = *std::ranges::find(numbers_, order[row].field, &NumberSlot::field);
    slot.ToDial = order[row].ticked && !slot.Number.isEmpty();
  }
  SelectSlotByNumber();
}

void PartyPlan::SelectSlotByNumber() {
  const auto found = std::ranges::find_if(slots_, [this](const NumberSlot& slot) {
    // With no number chosen yet, the first filled slot is taken, ticked or not; TakeTurn returns
    // an empty text for one without a tick.
    return current_number_.isEmpty() ? !slot.Number.isEmpty() : slot.Number == current_number_;
  });
  if (found != slots_.end()) slot_ = static_cast<int>(found - slots_.begin());
}

void PartyPlan::Advance() {
  // After slot 4 comes (4 + 1) % 5 = 0, and that return to the start counts a pass.
  GoToSlot((slot_ + 1) % kSlotCount);
  if (slot_ == 0) ++Pass;
}

// Within a pass, the number that has answered stays the one to log until the next is dialled.
void PartyPlan::AdvanceAfterHangUp() {
  if (slot_ + 1 == kSlotCount) return Advance();
  ++slot_;
}

// From slot 3, with 2 unticked and 1 ticked, this goes to 1. With nothing to dial below, it goes
// to slot 0.
void PartyPlan::Retreat() { GoToSlot(SlotToDialFrom(slot_ - 1).value_or(0)); }

void PartyPlan::RemoveCurrentSlot() { RemoveNumber(std::exchange(slots_[slot_], {}).Number); }

void PartyPlan::RemoveCurrentNumber() { RemoveNumber(std::exchange(current_number_, {})); }

void PartyPlan::RemoveNumber(const QString& number) {
  const auto found = std::ranges::find(numbers_, number, &NumberSlot::Number);
  if (found != numbers_.end()) found->Number.clear();
}

}  // namespace vantorel
