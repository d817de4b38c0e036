#pragma once

#include <QDate>
#include <QString>
#include <bitset>
#include <optional>

namespace vantorel {

// When a series falls due. Its text, kept in T_REC_TIME, is the digit of the kind followed by
//
//   daily            "0" Monday to Friday, or "1" every day
//   (bi-)weekly      seven flags, Sunday first
//   monthly kinds    "0" and the day in two digits, or "1", the order and the weekday
//   yearly           as the monthly kinds, then the month as "00" to "11"
struct RecurrenceRule {
  enum Kind { Daily, Weekly, BiWeekly, Monthly, ThreeMonthly, SixMonthly, Yearly };
  enum Pick { NotChosen = -1, ByDay, ByOrder };
  static constexpr int kLast = 4;    // as an order
  static constexpr int kAnyDay = 0;  // as a weekday: the order counts days

  // As much as can be read; the rest stays unchosen. Nothing when the text names no kind.
  static std::optional<RecurrenceRule> Parse(const QString& text);
  QString Text() const;
  bool IsComplete() const;

  Kind kind = Daily;
  bool every_day = false;
  std::bitset<7> weekdays;  // Sunday is 0
  Pick pick = NotChosen;
  QString day;       // as typed: a text that is no number means the 1st
  int order = -1;    // 0 to 3 for the 1st to the 4th, or kLast
  int weekday = -1;  // 1 to 7 for Sunday to Saturday, or kAnyDay
  int month = -1;    // January is 0
};

// The rule of a series that was saved before one was chosen.
inline constexpr const char* kDefaultRule = "00";

// The first occurrence on or after `from`, whose week or month is the one that the series counts
// from. A day that a month lacks means its last. An incomplete rule leaves the date as it is.
QDate CalculateNextOccurrence(const QString& rule, QDate from);

// The occurrence that follows an instance, counted from the instance's own week or month. An
// incomplete rule has none, and gives a null date.
QDate OccurrenceAfter(const QString& rule, QDate instance);

}  // namespace vantorel
