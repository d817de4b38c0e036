#pragma once

#include <QStringList>

#include "core/app_context.h"

// The names of the months in the user's language, which the calendars show.
namespace vantorel {

Path MonthFile(const AppContext& context);
// Writes the month file from the installation's months.res; without that it does nothing.
void ProcessMonthFile(const AppContext& context);
// Always twelve: built-in names stand in for a month file that is missing, unreadable or short.
QStringList MonthNames(const AppContext& context);

}  // namespace vantorel
