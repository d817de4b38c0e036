#pragma once

#include <QStringList>

#include "core/app_context.h"

namespace vantorel {

// A lead time or a duration, which the tables keep in days, as the user reads and types it: a whole
// number and a unit. A month has 30 days and a year 365.
struct DurationText {
  enum Unit { NoUnit, Minutes, Hours, Days, Months, Years };
  static QStringList UnitNames() { return {"", "mins", "hours", "days", "months", "years"}; }

  // Rounded to the largest unit that fits; nothing has no unit.
  static DurationText Of(double days);
  // Refuses a number that calls for the next larger unit.
  double InDays(AppContext& context) const;
  QString NumberText() const { return unit == NoUnit ? QString() : QString::number(number); }

  bool operator==(const DurationText&) const = default;

  int number = 0;
  Unit unit = NoUnit;
};

}  // namespace vantorel
