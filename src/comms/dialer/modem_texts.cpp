/*
 * Reads the bracket notation in modem commands. SplitBracket cuts a text at its first complete
 * bracketed part, and the functions for terminators, inserted numbers and command series build on
 * it. Unreadable markers and delays give defaults instead of errors.
 */
#include "comms/dialer/modem_texts.h"

namespace vantorel {

BracketSplit SplitBracket(const QString& text) {
  const qsizetype open = text.indexOf('[');
  // The closing bracket is sought from the opening one on, so a stray "]" before it is ignored.
  const qsizetype close = open < 0 ? -1 : text.indexOf(']', open);
  if (close < 0) return {text, {}, {}};
  return {text.left(open), text.mid(open, close - open + 1), text.mid(close + 1)};
}

QChar ParseTerminator(const QString& marker) {
  const QString bracket = SplitBracket(marker).bracket;
  if (!marker.startsWith("[A", Qt::CaseInsensitive) || bracket.isEmpty()) return '\r';
  bool is_number = false;
  // For "[A13]", mid(2) gives "13]" and chopped(1) gives "13", so the result is QChar(13).
  const uint code = bracket.mid(2).chopped(1).toUInt(&is_number);
  return is_number && code <= 255 ? QChar(code) : QChar('\r');
}

Milliseconds ParseDelay(const QString& bracket) {
  constexpr Milliseconds kUnreadable{1500};
  constexpr Milliseconds kLongest{60'000};
  const QString text = bracket.mid(1, bracket.size() - 2);
  const QChar separator = text.contains('.') ? '.' : ',';
  bool has_seconds = false;
  bool has_tenths = true;
  const int64_t seconds = text.section(separator, 0, 0).toUInt(&has_seconds);
  const int64_t tenths =
      text.contains(separator) ? text.section(separator, 1).toUInt(&has_tenths) : 0;
  if (!has_seconds || !has_tenths) return kUnreadable;
  // "[2.5]" or "[2,5]" gives 2 * 1000 + 5 * 100 = 2500 ms; "[90]" is cut to 60000.
  return std::min(Milliseconds(seconds * 1000 + tenths * 100), kLongest);
}

QString InsertNumber(const QString& command, int number) {
  const auto [before, bracket, rest] = SplitBracket(command);
  return bracket.isEmpty() ? command : before + QString::number(number) + rest;
}

QString FirstCommand(QString& series, const QString& marker) {
  QString command;
  // With marker "[A13]", the series "ATZ[A13]ATDT[A13]" yields "ATZ" and keeps "ATDT[A13]".
  // Markers before any text are skipped, and other brackets stay in the command.
  while (!series.isEmpty()) {
    const auto [before, bracket, rest] = SplitBracket(series);
    series = rest;
    command += before;
    if (bracket != marker) {
      command += bracket;
    } else if (!command.isEmpty()) {
      break;
    }
  }
  return command;
}

QString AsReplyText(const QString& text) {
  return text.toUpper().removeIf([](QChar c) { return c <= ' '; });
}

}  // namespace vantorel
