#pragma once

#include <QString>
#include <chrono>

// The syntax of a modem type's commands and reply words.
namespace vantorel {

using Milliseconds = std::chrono::milliseconds;

// A text cut at its first bracketed part. Without one, all of it is `before`.
struct BracketSplit {
  QString before;
  QString bracket;  // with its "[" and "]"
  QString rest;
};
BracketSplit SplitBracket(const QString& text);

// The character that a marker such as "[A13]" stands for; carriage return for any other text.
QChar ParseTerminator(const QString& marker);
// A pause such as "[2.5]", in seconds and tenths.
Milliseconds ParseDelay(const QString& bracket);
// The command with the number in place of its first bracketed part, as in "ATS0=[n]".
QString InsertNumber(const QString& command, int number);
// Takes the next command off a series in which each ends with the terminator marker.
QString FirstCommand(QString& series, const QString& marker);

// Replies and reply words are compared in capitals, without blanks and control characters.
QString AsReplyText(const QString& text);

}  // namespace vantorel
