/*
 * Links a combo box to R_PRIORITY and stores a user's choice once it has passed the check.
 */
#include "contacts/deliveries/priority_box.h"

#include "controls/guard.h"

namespace vantorel {

PriorityBox::PriorityBox(const QString& name, const QStringList& items, DataSource& jobs,
                         std::function<void(DeliveryPriority)> check)
    : FieldLink(static_cast<QWidget&>(*this)), check_(std::move(check)) {
  setObjectName(name);
  addItems(items);
  // Qt emits activated for the user's choices only, so ShowField does not set this off.
  On(this, &QComboBox::activated, [this] { PriorityChange(); });
  Bind(&jobs, "R_PRIORITY");
}

void PriorityBox::PriorityChange() {
  const int chosen = currentIndex();
  if (!TakeInput()) return;
  // Blank goes in first and stays if the check throws.
  BoundField()->Set(int{NoPriority});
  Source()->Data()->UpdateRecord();  // the dates as they have been typed
  Fire(check_, static_cast<DeliveryPriority>(chosen));
  BoundField()->Set(chosen);
}

}  // namespace vantorel
