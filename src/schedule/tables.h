#pragma once

#include "core/records.h"

namespace vantorel {

// The entries of all users, and their task groups.
inline TableRef ScheduleTable(AppContext& context) { return context.Common("PTM.DBF"); }
inline TableRef TaskGroupTable(AppContext& context) { return context.Common("PTM_GRP.DBF"); }

// Notes in the entry being saved who wrote it and when.
inline void StampEntry(AppContext& context, Dataset& entry) {
  entry["T_OWNER_ID"].Set(context.User.CurrentUserId);
  WriteChangeStamp(context, entry, "T_");
}

}  // namespace vantorel
