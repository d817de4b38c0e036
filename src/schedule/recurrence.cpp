/*
 * Translates between the text of a recurrence rule and its fields, and works out the dates on
 * which a series falls due. The two date functions first pass the text through CompleteRule, so
 * the calculation below them can count on a chosen day, order and month. It then works with two
 * dates: the anchor fixes the week or month that counting starts from, and the other is the
 * earliest date allowed. CalculateNextOccurrence uses one date for both, while OccurrenceAfter
 * starts looking on the day after the instance.
 */
#include "schedule/recurrence.h"

#include <algorithm>

namespace vantorel {
namespace {

using Rule = RecurrenceRule;

int NumberIn(const QString& text, int otherwise) {
  bool read = false;
  const int number = text.toInt(&read);
  return read ? number : otherwise;
}

// QDate numbers Monday 1 to Sunday 7; the remainder turns Sunday into 0 and leaves the rest.
int DaysSinceSunday(QDate date) { return date.dayOfWeek() % 7; }

// The day that the rule picks in the month that begins with `first`.
QDate OccurrenceInMonth(const Rule& rule, QDate first) {
  const int length = first.daysInMonth();
  // Day 31 in April becomes min(31, 30), so the 30th.
  if (rule.pick == Rule::ByDay) return first.addDays(std::min(NumberIn(rule.day, 1), length) - 1);
  const bool last = rule.order == Rule::kLast;
  if (rule.weekday == Rule::kAnyDay) return first.addDays(last ? length - 1 : rule.order);
  // Seven days hold each weekday once, so the search starts at the right block of seven. For the
  // 3rd Tuesday (order 2, weekday 3) of a month that begins on a Friday, the block starts on
  // Friday the 15th; (3 - 1 - 5 + 7) % 7 = 4 leads to the 19th.
  const QDate week = first.addDays(last ? length - 7 : 7 * rule.order);
  return week.addDays((rule.weekday - 1 - DaysSinceSunday(week) + 7) % 7);
}

QDate CalculateNextMonthly(const Rule& rule, int step, int year, int month, QDate from) {
  const QDate first(year, month, 1);
  const QDate in_this_month = OccurrenceInMonth(rule, first);
  // One step is enough, because `from` is never later than the day after a date in the anchor's
  // own period. With day 15 and `from` on 20 March, 15 March is too early and 15 April is taken.
  return in_this_month >= from ? in_this_month : OccurrenceInMonth(rule, first.addMonths(step));
}

QDate NextWeekly(const Rule& rule, int step, QDate anchor, QDate from) {
  // Ends only because a complete rule has at least one weekday set. Bi-weekly on Monday and
  // Friday, after Friday the 9th: the week of Sunday the 4th has nothing left, so the next is
  // Sunday the 18th, giving Monday the 19th.
  for (QDate sunday = anchor.addDays(-DaysSinceSunday(anchor));;
       sunday = sunday.addDays(7 * step)) {
    for (int day = 0; day < 7; ++day) {
      if (rule.weekdays[day] && sunday.addDays(day) >= from) return sunday.addDays(day);
    }
  }
}

// The first occurrence from `from` on, in a series that falls due in the week or month of `anchor`.
QDate NextOccurrence(const Rule& rule, QDate anchor, QDate from) {
  switch (rule.kind) {
    case Rule::Daily:
      if (rule.every_day || from.dayOfWeek() <= Qt::Friday) return from;
      return from.addDays(8 - from.dayOfWeek());
    case Rule::Weekly:
      return NextWeekly(rule, 1, anchor, from);
    case Rule::BiWeekly:
      return NextWeekly(rule, 2, anchor, from);
    case Rule::Monthly:
      return CalculateNextMonthly(rule, 1, anchor.year(), anchor.month(), from);
    case Rule::ThreeMonthly:
      return CalculateNextMonthly(rule, 3, anchor.year(), anchor.month(), from);
    case Rule::SixMonthly:
      return CalculateNextMonthly(rule, 6, anchor.year(), anchor.month(), from);
    case Rule::Yearly:
      break;
  }
  // The rule counts months from 0 and QDate from 1. Only the anchor's year matters here.
  return CalculateNextMonthly(rule, 12, anchor.year(), rule.month + 1, from);
}

std::optional<Rule> CompleteRule(const QString& text) {
  const std::optional<Rule> rule = Rule::Parse(text);
  return rule && rule->IsComplete() ? rule : std::nullopt;
}

}  // namespace

std::optional<RecurrenceRule> RecurrenceRule::Parse(const QString& text) {
  const auto digits = [&](int at, int count, int highest) {
    const int number = NumberIn(text.mid(at, count), -1);
    return number >= 0 && number <= highest ? number : -1;
  };
  if (digits(0, 1, Yearly) < 0) return std::nullopt;
  RecurrenceRule rule;
  rule.kind = static_cast<Kind>(digits(0, 1, Yearly));
  if (rule.kind == Daily) {
    if (digits(1, 1, 1) < 0) return std::nullopt;
    rule.every_day = digits(1, 1, 1) == 1;
  } else if (rule.kind <= BiWeekly) {
    for (int day = 0; day < 7; ++day) rule.weekdays[day] = digits(1 + day, 1, 1) == 1;
  } else {
    rule.pick = static_cast<Pick>(digits(1, 1, ByOrder));
    if (rule.pick == ByDay) rule.day = text.mid(2, 2);
    if (rule.pick == ByOrder) rule.order = digits(2, 1, kLast);
    if (rule.pick == ByOrder) rule.weekday = digits(3, 1, 7);
    // The month sits at position 4 under either pick, since a day fills two characters just as
    // order and weekday do: "612511" is the 3rd Thursday of December.
    if (rule.kind == Yearly) rule.month = digits(4, 2, 11);
  }
  return rule;
}

QString RecurrenceRule::Text() const {
  QString text = QString::number(kind);
  if (kind == Daily) return text + (every_day ? '1' : '0');
  if (kind <= BiWeekly) {
    for (int each = 0; each < 7; ++each) text += weekdays[each] ? '1' : '0';
    return text;
  }
  text += QString::number(pick);
  text += pick == ByDay ? day.trimmed().rightJustified(2, '0')
                        : QString::number(order) + QString::number(weekday);
  return kind == Yearly ? text + QString::number(month).rightJustified(2, '0') : text;
}

bool RecurrenceRule::IsComplete() const {
  if (kind == Daily) return true;
  if (kind <= BiWeekly) return weekdays.any();
  if (pick == NotChosen || (kind == Yearly && month < 0)) return false;
  if (pick == ByOrder) return order >= 0 && weekday >= 0;
  // Text that is no number passes as the 1st, while a blank, 0 or 32 leaves the rule incomplete.
  return !day.trimmed().isEmpty() && NumberIn(day, 1) >= 1 && NumberIn(day, 1) <= 31;
}

QDate CalculateNextOccurrence(const QString& rule, QDate from) {
  const std::optional<Rule> complete = CompleteRule(rule);
  return complete && from.isValid() ? NextOccurrence(*complete, from, from) : from;
}

QDate OccurrenceAfter(const QString& rule, QDate instance) {
  const std::optional<Rule> complete = CompleteRule(rule);
  if (!complete || !instance.isValid()) return {};
  return NextOccurrence(*complete, instance, instance.addDays(1));
}

}  // namespace vantorel
