#pragma once

#include <QStringList>

#include "core/text_file.h"

// Text files of one value a line, in the code page.
namespace vantorel {

QString ReplaceFirst(QString line, const QString& mark, const QString& text);

// Reads such a file from the top. A line that is missing, or is not what is asked for, is an Error
// of the kind Fault::Damaged that names the file and the line.
class LineReader {
 public:
  explicit LineReader(const Path& file) : file_(file), lines_(ReadLines(file)) {}

  bool AtEnd() const { return done_ == lines_.size(); }
  QString Text();
  // The number that the line begins with.
  int Integer(int least = INT32_MIN, int most = INT32_MAX);
  bool Flag() { return Integer(0, 1) == 1; }
  std::vector<int> Integers();  // separated by blanks
  QStringList CountedLines();   // a count, then so many lines

  // Refuses the line that was read last.
  [[noreturn]] void Reject() const;

 private:
  Path file_;
  QStringList lines_;
  qsizetype done_ = 0;
};

}  // namespace vantorel
