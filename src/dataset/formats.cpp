/*
 * Turns dates, times and numbers into text and back by the default QLocale. The order of day,
 * month and year comes from the locale's short format and serves both DateFormat and ParseDate. A
 * text that a Parse function cannot read ends in Refuse, which throws with the text attached;
 * StrToFloatLenient and FromHourMinuteText return a substitute instead.
 */
#include "dataset/formats.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

#include "base/error.h"

namespace vantorel {
namespace {

bool IsCLocale() { return QLocale().language() == QLocale::C; }

[[noreturn]] void Refuse(const QString& text, const QString& kind, Fault fault) {
  throw Error(QString("'%1' is not a valid %2.").arg(text, kind).toStdString(), fault,
              text.toStdString());
}

QChar FirstSign(const QString& format, QChar otherwise) {
  const auto sign = std::ranges::find_if(
      format, [](QChar c) { return c == '/' || c == '.' || c == '-' || c == ':'; });
  return sign == format.end() ? otherwise : *sign;
}

// The letters d, M and y in the order in which the locale writes them.
QString DateOrder() {
  const QString format = IsCLocale() ? "dMy" : QLocale().dateFormat(QLocale::ShortFormat);
  QString order = "dMy";
  // Sorted by where each letter first stands: 'yyyy-MM-dd' has y at 0, M at 5 and d at 8, which
  // gives 'yMd'.
  std::ranges::sort(order, {}, [&](QChar letter) { return format.indexOf(letter); });
  return order;
}

bool HasTwelveHours() {
  return !IsCLocale() &&
         QLocale().timeFormat(QLocale::ShortFormat).contains('a', Qt::CaseInsensitive);
}

QString FormatTimeWith(QTime time, const QString& parts) {
  const QString format = QString(parts).replace(':', TimeSeparator());
  return time.toString(HasTwelveHours() ? "h" + format + " AP" : "HH" + format);
}

std::optional<double> ReadNumber(const QString& text) {
  QLocale locale;
  // Without this a point typed as the decimal sign could pass for a group separator, and '1.234'
  // be read as 1234 where points group.
  locale.setNumberOptions(QLocale::RejectGroupSeparator);
  bool read = false;
  const double number = locale.toDouble(text.trimmed(), &read);
  if (!read || !std::isfinite(number)) return {};
  return number;
}

}  // namespace

QChar DateSeparator() {
  return IsCLocale() ? QChar('/') : FirstSign(QLocale().dateFormat(QLocale::ShortFormat), '/');
}

QString DateFormat() {
  QStringList parts;
  for (const QChar letter : DateOrder()) parts << QString(letter == 'y' ? 4 : 2, letter);
  return parts.join(DateSeparator());
}

QString FormatDate(QDate date) { return date.toString(DateFormat()); }

QDate ParseDate(const QString& text) {
  static const QRegularExpression kThreeNumbers(R"(^\s*(\d{1,4})\W+(\d{1,4})\W+(\d{1,4})\s*$)");
  const QRegularExpressionMatch match = kThreeNumbers.match(text);
  const QString order = DateOrder();
  const auto part = [&](char letter) {
    return match.captured(static_cast<int>(order.indexOf(letter)) + 1);
  };
  int year = part('y').toInt();
  // Only a year typed with one or two digits gets a century: '49' gives 2049, '50' gives 1950, and
  // '0049' stays 49. Without a match the parts are empty, so the month is 0 and the date is
  // refused below.
  if (part('y').size() <= 2) year += year < 50 ? 2000 : 1900;
  const QDate date(year, part('M').toInt(), part('d').toInt());
  if (!date.isValid()) Refuse(text, "date", Fault::BadDate);
  return date;
}

QChar TimeSeparator() { return FirstSign(QLocale().timeFormat(QLocale::ShortFormat), ':'); }
QString FormatTime(QTime time) { return FormatTimeWith(time, ":mm"); }
QString FormatLongTime(QTime time) { return FormatTimeWith(time, ":mm:ss"); }
QString FormatDuration(QTime duration) {
  return duration.toString(QString("HH") + TimeSeparator() + "mm");
}

QTime ParseTime(const QString& text) {
  static const QRegularExpression kTime(R"(^\s*(\d{1,2})(?:[:.](\d{1,2}))?\s*(?:([AP])M?)?\s*$)");
  const QRegularExpressionMatch match = kTime.match(text.toUpper());
  int hour = match.hasMatch() ? match.captured(1).toInt() : -1;
  if (const QString half = match.captured(3); !half.isEmpty()) {
    // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15. An hour above 12 with AM or PM gets -1,
    // which makes the QTime invalid.
    hour = hour > 12 ? -1 : hour % 12 + (half == "P" ? 12 : 0);
  }
  // Minutes that were left out read as 0.
  const QTime time(hour, match.captured(2).toInt());
  if (!time.isValid()) Refuse(text, "time", Fault::BadTime);
  return time;
}

QString ToHourMinuteText(QTime time) { return time.toString("HHmm"); }

QTime FromHourMinuteText(const QString& hhnn) {
  if (hhnn.size() != 4 || !std::ranges::all_of(hhnn, [](QChar c) { return c.isDigit(); }))
    return {};
  return {hhnn.left(2).toInt(), hhnn.right(2).toInt()};
}

QDateTime TruncToMinute(const QDateTime& moment) {
  return {moment.date(), QTime(moment.time().hour(), moment.time().minute())};
}

QString DecimalSeparator() { return QLocale().decimalPoint(); }

QString FormatNumber(double number) {
  // Gives the shortest digits that read back as the same number, without exponent or grouping, so
  // ParseNumber can take the result.
  return QString::number(number, 'f', QLocale::FloatingPointShortest)
      .replace('.', DecimalSeparator());
}

double ParseNumber(const QString& text) {
  if (const std::optional<double> number = ReadNumber(text)) return *number;
  Refuse(text, "number", Fault::BadNumber);
}

double StrToFloatLenient(const QString& text, double otherwise) {
  if (text.contains(DecimalSeparator())) return otherwise;
  QString copy;
  // Each sign becomes the decimal separator: where that is a comma, '1.5' turns into '1,5'. A
  // second sign, as in '1.234.5', leaves the text unreadable, and the caller gets its own
  // substitute.
  for (const QChar c : text) copy += c.isLetterOrNumber() ? QString(c) : DecimalSeparator();
  return ReadNumber(copy).value_or(otherwise);
}

}  // namespace vantorel
