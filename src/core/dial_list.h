#pragma once

#include "core/app_context.h"

// The batch dial list, which each user has in his private folder.
namespace vantorel {

// Where the list is. A missing one is first copied from the template.
TableRef DialListFile(AppContext& context);

// The BD_ID of the last row, which is the highest; 0 in an empty list.
RecordId LastDialId(const Table& list);

// From now on each new row of the open list gets its BD_ID. Takes over the list's AfterInsert.
void NumberNewDialRows(Table& list);

}  // namespace vantorel
