#include "output/text_lines.h"

#include <QRegularExpression>

#include "base/file.h"

namespace vantorel {

QString ReplaceFirst(QString line, const QString& mark, const QString& text) {
  const qsizetype at = line.indexOf(mark);
  return at < 0 ? line : line.replace(at, mark.size(), text);
}

QString LineReader::Text() {
  if (AtEnd()) ThrowDamaged(file_, "it ends too early");
  return lines_[done_++];
}

int LineReader::Integer(int least, int most) {
  static const QRegularExpression kLeadingNumber(R"(^\s*(-?\d+))");
  bool readable = false;
  const int number = kLeadingNumber.match(Text()).captured(1).toInt(&readable);
  if (!readable || number < least || number > most) Reject();
  return number;
}

std::vector<int> LineReader::Integers() {
  std::vector<int> numbers;
  for (const QString& word : Text().split(' ', Qt::SkipEmptyParts)) {
    bool readable = false;
    numbers.push_back(word.toInt(&readable));
    if (!readable) Reject();
  }
  return numbers;
}

QStringList LineReader::CountedLines() {
  QStringList lines;
  for (int left = Integer(0); left > 0; --left) lines << Text();
  return lines;
}

void LineReader::Reject() const {
  ThrowDamaged(file_, "line " + std::to_string(done_) + " makes no sense");
}

}  // namespace vantorel
