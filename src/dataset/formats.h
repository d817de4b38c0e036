#pragma once

#include <QDateTime>
#include <QString>

// Dates, times and numbers as the user reads and types them. They follow the default QLocale,
// always with a four-digit year; the C locale gives dd/MM/yyyy, HH:mm and a point. A null value is
// shown as the empty text. Each Parse function throws on a text it cannot read.
namespace vantorel {

QString DateFormat();
QChar DateSeparator();
QString FormatDate(QDate date);
// Day, month and year in the locale's order, with any separators. Years 0 to 49 mean 2000 to 2049,
// and 50 to 99 mean 1950 to 1999.
QDate ParseDate(const QString& text);

QChar TimeSeparator();
QString FormatTime(QTime time);
QString FormatLongTime(QTime time);      // with seconds
QString FormatDuration(QTime duration);  // always "hh:nn"
// Hours, then perhaps minutes, then perhaps AM or PM.
QTime ParseTime(const QString& text);

// Tables keep a time of day or a duration as the four digits "hhnn".
QString ToHourMinuteText(QTime time);
QTime FromHourMinuteText(const QString& hhnn);  // a null time when it is empty or no time

QDateTime TruncToMinute(const QDateTime& moment);

QString DecimalSeparator();
QString FormatNumber(double number);
double ParseNumber(const QString& text);
// For a text that ParseNumber has refused: takes any other sign for the decimal separator.
double StrToFloatLenient(const QString& text, double otherwise);

}  // namespace vantorel
