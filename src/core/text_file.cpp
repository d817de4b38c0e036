/*
 * Reads and writes whole text files as lists of lines, converting to and from the stored encoding.
 */
#include "core/text_file.h"

#include "base/replacement.h"
#include "dataset/text.h"

namespace vantorel {

QStringList ReadLines(const Path& file) {
  QStringList lines = FromStored(ReadWholeFile(Resolve(file))).remove('\r').split('\n');
  // An empty file splits into one empty item, so last() is valid and the result is no lines.
  if (lines.last().isEmpty()) lines.removeLast();
  return lines;
}

void WriteLines(const Path& file, const QStringList& lines) {
  std::string content;
  for (const QString& line : lines) content += ToStored(line) + "\r\n";
  ReplaceFile(Resolve(file), content);
}

}  // namespace vantorel
