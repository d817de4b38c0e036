#pragma once

#include "core/app_context.h"

// The columns of the printed delivery list. Each user's order and widths are kept in S_COU_RPT, as
// "tag,width|" for each column. They are a convenience, so a failure to read or store them is
// passed over.
namespace vantorel {

// Shows the list's columns only, and returns those that were shown before.
std::vector<Dataset::Column> LoadPrintLayout(AppContext& context, Dataset& deliveries);
void SavePrintLayout(AppContext& context, const Dataset& deliveries);

}  // namespace vantorel
