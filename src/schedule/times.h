#pragma once

#include <QDateTime>
#include <QStringList>
#include <optional>

#include "dataset/record.h"

// The times of a schedule row, and the slots that the grids cut a day into.
namespace vantorel {

inline constexpr int kMinutesPerDay = 24 * 60;
inline constexpr const char* kDefaultDuration = "0015";
inline constexpr double kDefaultLeadTime = 15.0 / kMinutesPerDay;

inline int MinutesOf(QTime time) { return time.msecsSinceStartOfDay() / 60'000; }
inline QTime TimeAfter(int minutes) { return QTime(0, 0).addSecs(60 * minutes); }
// Of a field that holds "hhnn"; nothing when it is empty or no time.
std::optional<int> MinutesIn(const Datum& hour_minute_text);
// "hh:nn", with as many hours as it takes.
QString FormatMinutes(int minutes);

// A moment as T_TDATEREM keeps it: day 1 is 1 January 0001, and the fraction is the time of day.
double DaySerial(QDate date, int minutes = 0);
// When a row begins, which is midnight when it has no time, and when its reminder is due.
double StartSerial(const Record& entry);
double DueSerial(const Record& entry);
// Whether a serial lies before the minute that `now` is in.
bool IsPast(double serial, const QDateTime& now);
// The day on which the row's lead time begins; null when it has no date.
QDate StartOfWork(const Record& entry);

// The choices of the interval combos, and the length of a slot for each.
QStringList IntervalNames();
int SlotMinutes(int interval_index);

}  // namespace vantorel
