/*
 * Converts between dates, hour-minute texts, counts of minutes and day serials. StartSerial joins
 * a row's date and time through DaySerial, DueSerial takes the lead time off that, and IsPast
 * compares such a serial with the clock.
 */
#include "schedule/times.h"

#include <array>
#include <cmath>

#include "dataset/formats.h"

namespace vantorel {
namespace {

// 1 January 0001 is Julian day 1,721,426, which makes it serial 1.
constexpr qint64 kJulianDayOfSerialZero = 1'721'425;
// Serials are stored with eight decimals, so two that mean the same minute may differ a little.
constexpr double kTolerance = 1e-6;

}  // namespace

std::optional<int> MinutesIn(const Datum& hour_minute_text) {
  const QTime time = FromHourMinuteText(hour_minute_text.AsString());
  return time.isValid() ? std::optional(MinutesOf(time)) : std::nullopt;
}

QString FormatMinutes(int minutes) {
  const auto two_digits = [](int number) { return QString::number(number).rightJustified(2, '0'); };
  return two_digits(minutes / 60) + TimeSeparator() + two_digits(minutes % 60);
}

// Minutes become a fraction of the day: 360 of them, 06:00, add 0.25.
double DaySerial(QDate date, int minutes) {
  return static_cast<double>(date.toJulianDay() - kJulianDayOfSerialZero) +
         static_cast<double>(minutes) / kMinutesPerDay;
}

double StartSerial(const Record& entry) {
  const QDate date = entry["T_DATETODO"].AsDate();
  return date.isValid() ? DaySerial(date, MinutesIn(entry["T_TIMETODO"]).value_or(0)) : 0;
}

double DueSerial(const Record& entry) { return StartSerial(entry) - entry["T_REM_TIME"].AsFloat(); }

// The tolerance is about 0.09 seconds: a serial rounded to just below the current minute is not
// past, while one a whole minute earlier (about 0.0007) is.
bool IsPast(double serial, const QDateTime& now) {
  return serial + kTolerance < DaySerial(now.date(), MinutesOf(now.time()));
}

QDate StartOfWork(const Record& entry) {
  const QDate date = entry["T_DATETODO"].AsDate();
  if (!date.isValid()) return {};
  // The lead time counts back from midnight, not from the row's time: day 100 less 0.25 is 99.75,
  // which the cast cuts to day 99. The bounds keep the result a date.
  const double serial = std::clamp(DaySerial(date) - entry["T_REM_TIME"].AsFloat(), 1.0,
                                   DaySerial(QDate(9999, 12, 31)));
  return QDate::fromJulianDay(kJulianDayOfSerialZero + static_cast<qint64>(serial));
}

QStringList IntervalNames() { return {"  1 Hour", "30 Mins", "15 Mins", "10 Mins", "  5 Mins"}; }

int SlotMinutes(int interval_index) {
  constexpr std::array kLengths{60, 30, 15, 10, 5};
  // Lengths follow the order of IntervalNames. An index of -1, a combo without a choice, gives 60.
  return kLengths[std::clamp<int>(interval_index, 0, kLengths.size() - 1)];
}

}  // namespace vantorel
