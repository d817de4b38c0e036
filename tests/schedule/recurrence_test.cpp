/*
 * Checks the date arithmetic of recurrence rules in three ways. FallsOn restates a rule as a yes
 * or no question about one day, and the first test walks the calendar with it, comparing the days
 * it picks with what CalculateNextOccurrence and OccurrenceAfter return. The other tests hold
 * worked dates and rules that cannot be read. CalculateNextOccurrence may return the very day it
 * is given, while OccurrenceAfter looks strictly past it.
 */
#include "schedule/recurrence.h"

#include <gtest/gtest.h>

namespace vantorel {
namespace {

// Whether the rule picks this day, said plainly and with no code in common with the calculation.
// `first` is the series' first occurrence, from whose week or month the gaps are counted.
bool FallsOn(const QString& rule, QDate day, QDate first) {
  const auto digits = [&](int at, int count = 1) { return rule.mid(at, count).toInt(); };
  const int kind = digits(0);
  // Qt counts Monday as 1 and Sunday as 7; here Sunday is 1 and Saturday 7, which is also the
  // position of that day's digit in a weekly rule.
  const int weekday = day.dayOfWeek() % 7 + 1;
  if (kind == 0) return digits(1) == 1 || (weekday != 1 && weekday != 7);
  if (kind <= 2) {
    // Julian days divisible by 7 are Mondays, so the added 1 makes the week number change on
    // Sundays.
    const auto week = [](QDate date) { return (date.toJulianDay() + 1) / 7; };
    return digits(weekday) == 1 && (week(day) - week(first)) % kind == 0;
  }
  const int months = (day.year() - first.year()) * 12 + day.month() - first.month();
  if ((kind == 4 && months % 3 != 0) || (kind == 5 && months % 6 != 0)) return false;
  // The month is stored from zero: "601403" means 14 April.
  if (kind == 6 && day.month() != digits(4, 2) + 1) return false;

  const auto is_last = [&](int step) { return day.addDays(step).month() != day.month(); };
  // A day that the month lacks falls on its last day, so "3031" picks 28 February in a common
  // year.
  if (digits(1) == 0) return day.day() == digits(2, 2) || (day.day() < digits(2, 2) && is_last(1));
  const int step = digits(3) == 0 ? 1 : 7;
  if (digits(3) != 0 && digits(3) != weekday) return false;
  // The third digit counts from zero and 4 means the last: "3112" is the second Monday, as (13 -
  // 1) / 7 = 1 for 13 April 2026.
  return digits(2) == 4 ? is_last(step) : (day.day() - 1) / step == digits(2);
}

QStringList EveryKindOfRule() {
  QStringList rules{"00", "01"};
  for (const char* days : {"0100000", "0000001", "1000000", "1000001", "0101001", "1111111"}) {
    rules << QString("1") + days << QString("2") + days;
  }
  for (const char* day : {"001", "015", "029", "030", "031", "100", "130", "140", "102", "117",
                          "131", "141", "146"}) {
    for (const char* kind : {"3", "4", "5"}) rules << QString(kind) + day;
    for (const char* month : {"00", "01", "11"}) rules << QString("6") + day + month;
  }
  return rules;
}

TEST(Recurrence, EverySeriesAgreesWithAPlainStatementOfItsRule) {
  for (const QString& rule : EveryKindOfRule()) {
    EXPECT_EQ(RecurrenceRule::Parse(rule)->Text(), rule);
    // The starts include a year's end and a leap day, and the last series runs through 2100, which
    // has no 29 February.
    for (const QDate start : {QDate(2023, 12, 31), QDate(2024, 2, 29), QDate(2025, 8, 16),
                              QDate(2026, 1, 1), QDate(2098, 11, 30)}) {
      const QDate first = CalculateNextOccurrence(rule, start);
      // The series counts from its start's week or month, so the first is the first such day.
      QDate expected = start;
      while (!FallsOn(rule, expected, start)) expected = expected.addDays(1);
      // Must stop the test on a mismatch, because the loop below steps both dates on from this
      // common day.
      ASSERT_EQ(first, expected) << rule.toStdString();
      for (QDate date = first; date < start.addYears(5);) {
        do expected = expected.addDays(1);
        while (!FallsOn(rule, expected, first));
        date = OccurrenceAfter(rule, date);
        ASSERT_EQ(date, expected) << rule.toStdString() << " " << qPrintable(expected.toString());
      }
    }
  }
}

TEST(Recurrence, TheWorkedExamplesComeOutAsWritten) {
  const auto day = [](int month, int day, int year = 2026) { return QDate(year, month, day); };
  const struct {
    const char* rule;
    QDate from, first;
  } firsts[] = {
      {"00", day(3, 14), day(3, 16)},           {"01", day(3, 14), day(3, 14)},
      {"11000010", day(3, 11), day(3, 13)},     {"11000010", day(3, 14), day(3, 15)},
      {"3015", day(3, 16), day(4, 15)},         {"3015", day(3, 15), day(3, 15)},
      {"5015", day(9, 16), day(3, 15, 2027)},   {"3112", day(3, 10), day(4, 13)},
      {"3146", day(3, 1), day(3, 27)},          {"3140", day(2, 1, 2000), day(2, 29, 2000)},
      {"601403", day(4, 15), day(4, 14, 2027)}, {"601403", day(2, 2), day(4, 14)},
      {"601403", day(4, 14), day(4, 14)},       {"610202", day(1, 10), day(3, 2)},
      {"610202", day(3, 2), day(3, 2)}};
  for (const auto& [rule, from, first] : firsts) {
    EXPECT_EQ(CalculateNextOccurrence(rule, from), first)
        << rule << " " << qPrintable(from.toString());
  }
  const struct {
    const char* rule;
    QDate instance, next;
  } successors[] = {{"20100000", day(3, 9), day(3, 23)},
                    {"20101000", day(3, 9), day(3, 11)},
                    {"20101000", day(3, 11), day(3, 23)},
                    {"601411", day(12, 14), day(12, 14, 2027)}};
  // Monday and Wednesday of alternate weeks: 9 March leads to 11 March, and from there a whole
  // week is skipped to reach the 23rd.
  for (const auto& [rule, instance, next] : successors) {
    EXPECT_EQ(OccurrenceAfter(rule, instance), next)
        << rule << " " << qPrintable(instance.toString());
  }
}

TEST(Recurrence, ARuleThatTheEditorWouldNotWriteHasNoFurtherInstance) {
  const QDate day(2026, 3, 10);
  // Among these are a weekly rule without a weekday, day 00, day 32, a sixth ordinal, an eighth
  // weekday and a thirteenth month.
  for (const char* rule : {"", "x", "7", "0", "10000000", "2abcdefg", "3", "3000", "3032", "3152",
                           "3118", "601412", "6014"}) {
    EXPECT_EQ(CalculateNextOccurrence(rule, day), day) << rule;
    EXPECT_TRUE(OccurrenceAfter(rule, day).isNull()) << rule;
  }
  EXPECT_EQ(OccurrenceAfter("30ab", day), QDate(2026, 4, 1));  // the editor does write this
}

}  // namespace
}  // namespace vantorel
