#pragma once

#include "core/records.h"

// Work on several jobs at once. Jobs that are gone are passed over. A failure ends the work, and is
// reported with the number of jobs that were done before it.
namespace vantorel {

using DeliveryIdList = std::vector<RecordId>;

// What is not given stays as it is; a null date and courier 0 blank theirs.
void AssignDates(AppContext& context, const DeliveryIdList& jobs, std::optional<QDate> day,
                 std::optional<RecordId> courier);

// The assigner of a registered job is told by mail.
void MarkDeliveriesCompleted(AppContext& context, const DeliveryIdList& jobs, QDate day,
                             bool replace_dates);

}  // namespace vantorel
