#pragma once

#include "admin/work_list.h"

// The operations of the maintenance dialog, each on one table. Fault::InUse while another user has
// it open.
namespace vantorel {

void Reindex(AppContext& context, const MaintenanceRow& row);
// With the tags of the table's template, whatever has become of its own index.
void Rebuild(AppContext& context, const MaintenanceRow& row);
// The number of records lost from the end of a table that has been cut short; its whole records
// are kept.
uint32_t Pack(AppContext& context, const MaintenanceRow& row);
// Leaves the rows of the template. The id counter stays, so no id is issued twice.
void Zap(AppContext& context, const MaintenanceRow& row);
// Puts the reserved rows and the id counter right, and has the schedule's reminders sent again.
void Repair(AppContext& context, const MaintenanceRow& row);

}  // namespace vantorel
