#pragma once

#include <QDate>
#include <QStringList>

#include "core/app_context.h"

// The names of the months and days in the user's language, which the calendars and the schedule
// show whatever the computer's locale.
namespace vantorel {

Path MonthFile(const AppContext& context);
// Writes the month file from the installation's months.res; without that it does nothing.
void ProcessMonthFile(const AppContext& context);

// Built-in names stand in for each part that a month file which is missing, unreadable or short
// lacks.
struct CalendarNames {
  QStringList months;          // twelve, as a calendar heads a month: "Δεκέμβριος"
  QStringList months_in_date;  // twelve, as a date says it: "31 Δεκεμβρίου"
  QStringList days;            // seven, from Monday
  QStringList short_days;      // seven, from Monday, none like another: "Tu", "Th"

  QString ShortDay(QDate date) const { return short_days.value(date.dayOfWeek() - 1); }
  QString DayInFull(QDate date) const;  // as in "Thursday 31 December 2026"
};
CalendarNames CalendarNamesOf(const AppContext& context);
inline QStringList MonthNames(const AppContext& context) { return CalendarNamesOf(context).months; }

}  // namespace vantorel
