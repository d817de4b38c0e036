/*
 * Converts text between QString and the single bytes of the code page, one code unit to one byte,
 * so a converted text is as long as its source.
 */
#include "dataset/text.h"

#include "base/code_page.h"

namespace vantorel {

QString FromStored(std::string_view bytes) {
  QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  std::ranges::transform(bytes, text.data(),
                         [](char byte) { return QChar(cp1253::ToUnicode(byte)); });
  return text;
}

std::string ToStored(const QString& text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (const QChar character : text) {
    const std::optional<char> byte = cp1253::FromUnicode(character.unicode());
    if (!byte) return cp1253::FromUtf8(text.toStdString());  // throws, naming the character
    bytes += *byte;
  }
  return bytes;
}

bool CanStore(const QString& text) {
  return std::ranges::all_of(text,
                             [](QChar c) { return cp1253::FromUnicode(c.unicode()).has_value(); });
}

// A character outside the code page stays as it is. The others go through their byte, so the
// result has the capitals of cp1253::Upper, which UPPER() in a tag key uses too.
QString ToUpper(const QString& text) {
  QString capitals = text;
  for (QChar& character : capitals) {
    if (const std::optional<char> byte = cp1253::FromUnicode(character.unicode())) {
      character = QChar(cp1253::ToUnicode(cp1253::Upper(*byte)));
    }
  }
  return capitals;
}

}  // namespace vantorel
