#pragma once

#include <array>

#include "comms/dialer/dial_engine.h"
#include "comms/dialer/dial_info.h"

namespace vantorel {

// The five kinds of telephone number, by their fields.
inline constexpr std::string_view kHome1 = "P_HOMETEL1";
inline constexpr std::string_view kHome2 = "P_HOMETEL2";
inline constexpr std::string_view kOffice = "P_PRV_TEL1";
inline constexpr std::string_view kCompany1 = "C_TEL1";
inline constexpr std::string_view kCompany2 = "C_TEL2";
inline constexpr int kSlotCount = 5;

// The kinds in the order in which they are dialled; those without a tick are left out.
struct CallChoice {
  std::string_view field;
  bool ticked = false;
};
using CallOrder = std::vector<CallChoice>;

struct NumberSlot {
  std::string_view field;
  QString Number;
  bool ToDial = false;
};

// A plan that goes through five slots.
class SlotPlan : public DialPlan {
 public:
  QString TakeTurn() override;
  std::string_view CurrentField() const { return slots_[slot_].field; }

 protected:
  void GoToSlot(int slot);
  // The nearest slot at or below `from` that is to be dialled.
  std::optional<int> SlotToDialFrom(int from) const;

  std::array<NumberSlot, kSlotCount> slots_;
  int slot_ = 0;
  QString current_number_;  // last chosen for dialling, as stored
};

// The numbers of one company and person.
class PartyPlan : public SlotPlan {
 public:
  explicit PartyPlan(const DialInfo& party);

  const QString& CurrentNumber() const { return current_number_; }

  // For Dial, which resumes at the number last chosen.
  void BuildDialSlots(const CallOrder& order);
  void Advance() override;
  void AdvanceAfterHangUp() override;
  void Retreat();
  // These take a number out for as long as the plan lives.
  void RemoveCurrentSlot();
  void RemoveCurrentNumber();

 private:
  void ResetSlots() { slots_ = numbers_; }
  void SelectSlotByNumber();
  void RemoveNumber(const QString& number);

  std::array<NumberSlot, kSlotCount> numbers_;
};

}  // namespace vantorel
