/*
 * Reads the built-in text files from the Qt resources and cuts them up for the parsers.
 * ForEachStatement and AsStoredText both walk a text through ForEachLine, which puts file and line
 * number in front of an Error, and both convert line by line from UTF-8 to the code page.
 */
#include "setup/source.h"

#include <QDir>
#include <QFile>
#include <charconv>

#include "base/code_page.h"
#include "base/error.h"
#include "base/text.h"

namespace vantorel::setup {
namespace {

QString ResourceName(const Path& name) {
  return ":/setup/" + QString::fromStdString(name.string());
}

void ForEachLine(const Source& source, const std::function<void(std::string_view)>& take) {
  std::string_view rest = source.text;
  for (int number = 1; !rest.empty(); ++number) {
    std::string_view line = rest.substr(0, rest.find('\n'));
    // The last line may lack its newline, hence the minimum: in "a\nb" the first step removes 2
    // characters and the second 1, not 2. A newline at the very end yields no extra empty line.
    rest.remove_prefix(std::min(rest.size(), line.size() + 1));
    if (line.ends_with('\r')) line.remove_suffix(1);
    try {
      take(line);
    } catch (const Error& error) {
      throw Error("install/" + source.name.string() + ":" + std::to_string(number) + ": " +
                  error.what());
    }
  }
}

}  // namespace

Source ReadSource(const Path& name) {
  QFile file(ResourceName(name));
  if (!file.open(QIODevice::ReadOnly)) {
    throw Error("The set-up was built without install/" + name.string() + ".", Fault::Missing);
  }
  return {name, file.readAll().toStdString()};
}

std::vector<Source> ReadSources(const Path& folder) {
  std::vector<Source> sources;
  for (const QString& name : QDir(ResourceName(folder)).entryList(QDir::Files, QDir::Name)) {
    sources.push_back(ReadSource(folder / name.toStdString()));
  }
  return sources;
}

void ForEachStatement(const Source& source, const std::function<void(std::string_view)>& take) {
  ForEachLine(source, [&](std::string_view line) {
    line = Trim(line);
    // A '#' counts here just at the start of a line; one further on stays in the statement for
    // `take` to deal with.
    if (!line.empty() && !line.starts_with('#')) take(cp1253::FromUtf8(line));
  });
}

std::string AsStoredText(const Source& source) {
  std::string stored;
  // LF and CR LF both come out as CR LF, and a last line without an end gains one.
  ForEachLine(source, [&](std::string_view line) { stored += cp1253::FromUtf8(line) + "\r\n"; });
  return stored;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  for (;;) {
    const size_t end = text.find(separator);
    // There is at least one piece, even for an empty text, and a separator at the end adds an
    // empty one: "a::" gives "a" and "".
    pieces.emplace_back(Trim(text.substr(0, end)));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + separator.size());
  }
}

int PositiveNumber(std::string_view text) {
  int number = 0;
  const char* end = text.data() + text.size();
  // The whole text must be used up, so "12x" fails. A number too large for int leaves `number` at
  // 0, as an empty text does, and so fails the second test.
  if (std::from_chars(text.data(), end, number).ptr != end || number <= 0) {
    throw Error("\"" + cp1253::ToUtf8(text) + "\" is not a number above 0.");
  }
  return number;
}

}  // namespace vantorel::setup
