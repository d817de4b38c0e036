/*
 * Provides month and day names through a plain text file in the user's private folder.
 * ProcessMonthFile writes it, keeping the lines of months.res for the current language, and
 * CalendarNamesOf reads it back by position over a set of built-in English names. The parts have
 * no headings, so their order and their number of lines are the whole format.
 */
#include "core/months.h"

#include <QLocale>

#include "base/replacement.h"
#include "dataset/text.h"

namespace vantorel {
namespace {

constexpr int kMonths = 12;
constexpr int kDays = 7;

QStringList LinesOf(const Path& file) {
  return FromStored(ReadWholeFile(Resolve(file))).remove('\r').split('\n', Qt::SkipEmptyParts);
}

CalendarNames BuiltInNames() {
  CalendarNames names;
  const QLocale english = QLocale::c();
  for (int month = 1; month <= kMonths; ++month) names.months << english.monthName(month);
  names.months_in_date = names.months;
  for (int day = 1; day <= kDays; ++day) {
    names.days << english.dayName(day);
    // Two letters, since one would not tell Tuesday from Thursday.
    names.short_days << english.dayName(day, QLocale::ShortFormat).left(2);
  }
  return names;
}

}  // namespace

Path MonthFile(const AppContext& context) {
  return Resolve(context.User.PrivateDir / "SAVE" / "months.txt");
}

void ProcessMonthFile(const AppContext& context) {
  const Path source = context.Folders.ResDir / "months.res";
  // Returns before anything is written, so an existing month file stays.
  if (!Exists(source)) return;
  QString names;
  for (const QString& line : LinesOf(source)) {
    if (const auto name = LanguageCodedText(line, context.CurrentLanguageCode()))
      names += *name + "\r\n";
  }
  CreateFolders(MonthFile(context).parent_path());
  ReplaceFile(MonthFile(context), ToStored(names));
}

QString CalendarNames::DayInFull(QDate date) const {
  // value() gives an empty text for an index out of range, as with an invalid date.
  return QString("%1 %2 %3 %4")
      .arg(days.value(date.dayOfWeek() - 1))
      .arg(date.day())
      .arg(months_in_date.value(date.month() - 1))
      .arg(date.year());
}

CalendarNames CalendarNamesOf(const AppContext& context) {
  CalendarNames names = BuiltInNames();
  QStringList lines;
  try {
    lines = LinesOf(MonthFile(context));
  } catch (const Error&) {
    return names;
  }
  // The file's parts, in the order of months.res; an older one holds the months alone.
  qsizetype at = 0;
  for (QStringList* part : {&names.months, &names.months_in_date, &names.days, &names.short_days}) {
    const qsizetype count = part->size();
    // A part is taken whole or not at all. With 31 lines the months, the months in dates and the
    // days are read (12 + 12 + 7), and the short days stay built in.
    if (lines.size() < at + count) break;
    *part = lines.mid(at, count);
    at += count;
  }
  // With the months alone, their names serve in dates too; otherwise a date would show the
  // built-in English month.
  if (at == kMonths) names.months_in_date = names.months;
  return names;
}

}  // namespace vantorel
