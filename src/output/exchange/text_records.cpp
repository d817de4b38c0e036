/*
 * Cuts text files into records and records into values, and joins values into lines.
 * TextRecordReader keeps a window of the file in memory: Take refills it, and FindEnd looks in it
 * for the end of a record, passing over line breaks inside quoted values. SplitRecord then takes
 * the record apart by slots or by delimiters. The quotes and the text mark that ProcessCSVString
 * adds to CSV values are taken off again by GetTextString, so the two must change together.
 */
#include "output/exchange/text_records.h"

namespace vantorel::exchange {
namespace {

constexpr size_t kNowhere = std::string_view::npos;
constexpr size_t kLookAhead = 1 << 16;
constexpr char kQuote = '"';
// Keeps a spreadsheet from taking a value for a formula.
constexpr char kTextMark = '\'';
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// The bytes that follow a lead byte, or nothing when the byte cannot lead.
std::optional<int> FollowersOf(uint8_t byte) {
  if (byte < 0x80) return 0;
  // C0 and C1 could only begin overlong forms, F5 and above lie beyond Unicode, and 80 to BF only
  // follow.
  if (byte >= 0xC2 && byte <= 0xDF) return 1;
  if (byte >= 0xE0 && byte <= 0xEF) return 2;
  if (byte >= 0xF0 && byte <= 0xF4) return 3;
  return {};
}

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

size_t ClosingQuote(std::string_view text, size_t opening) {
  size_t at = text.find(kQuote, opening + 1);
  // A doubled quote belongs to the value. In "a""b" the pair at 2 and 3 is passed over and the
  // result is 5.
  while (at != kNowhere && at + 1 < text.size() && text[at + 1] == kQuote) {
    at = text.find(kQuote, at + 2);
  }
  return at;
}

std::string Without(char delimiter, std::string_view text) {
  std::string result(text);
  std::erase(result, delimiter);
  return result;
}

std::string Unquote(std::string_view inside) {
  std::string value;
  // Of a doubled quote one is copied and both are passed: a""b gives a"b.
  for (size_t i = 0; i < inside.size(); i += inside[i] == kQuote ? 2 : 1) value += inside[i];
  return value;
}

// Takes the value at `at`, and moves `at` to the next one or past the end of the record.
std::string GetTextString(std::string_view record, size_t& at, const FileFormat& format) {
  const bool csv = format.kind == FileKind::CommaSeparated;
  std::string value;
  if (csv && at < record.size() && record[at] == kQuote) {
    // A quote that is never closed takes the rest of the record as its value.
    const size_t closing = std::min(ClosingQuote(record, at), record.size());
    value = Unquote(record.substr(at + 1, closing - at - 1));
    // Steps over the quote and the separator: in "a",b the quote closes at 2 and b stands at 4.
    at = closing + 2;
  } else {
    const size_t end = std::min(record.find(format.delimiters.field, at), record.size());
    value = Without(format.delimiters.text, record.substr(at, end - at));
    // Without a separator this lands beyond the size, which ends the loop in SplitRecord. A
    // separator at the very end makes it equal to the size, which yields one more, empty value.
    at = end + 1;
  }
  if (csv && value.starts_with(kTextMark)) value.erase(0, 1);
  return value;
}

std::string GetFixedLengthString(std::string_view record, size_t index, const FileFormat& format) {
  // substr throws when it starts past the end, so a slot beyond a short record must give an empty
  // value.
  const size_t start = std::min(static_cast<size_t>(format.layout[index].start), record.size());
  return Without(format.delimiters.text, record.substr(start, format.SlotWidth(index)));
}

std::string OnOneLine(std::string_view text) {
  std::string line;
  for (size_t i = 0; i < text.size(); ++i) {
    // Of a "\r\n" pair only the second byte leaves a blank: "a\r\nb" becomes "a b".
    if (text.substr(i, 2) != "\r\n") line += IsLineBreak(text[i]) ? ' ' : text[i];
  }
  return line;
}

std::string ProcessCSVString(std::string_view value, const FileFormat& format) {
  const bool quoted =
      value.find_first_of(std::string{format.delimiters.field, kQuote, '\r', '\n'}) != kNowhere;
  // Reading takes one mark away, so a value that begins with one needs another.
  const std::string_view marked = format.kind == FileKind::CommaSeparated ? "=+-'" : "=+-";
  std::string text;
  if (!value.empty() && marked.find(value.front()) != kNowhere) text += kTextMark;
  // The value =A"B becomes '=A""B here, and the quote in it has the whole put between quotes.
  for (const char c : value) text.append(c == kQuote ? 2 : 1, c);
  return quoted ? kQuote + text + kQuote : text;
}

std::string Join(const std::vector<std::string>& values, const FileFormat& format, bool quoting) {
  const Delimiters& delimiters = format.delimiters;
  std::string line;
  for (size_t i = 0; i < values.size(); ++i) {
    // Only CSV values may keep their line breaks, since quotes protect them there.
    std::string text = format.kind == FileKind::CommaSeparated ? values[i] : OnOneLine(values[i]);
    if (quoting) text = ProcessCSVString(text, format);
    if (delimiters.text != '\0') {
      text.insert(text.begin(), delimiters.text);
      text += delimiters.text;
    }
    if (format.kind == FileKind::FixedLength) {
      // Both calls only lengthen, so a text longer than its slot is not cut. With slots at 0 and
      // 8, the first 5 wide, "AB" is filled up to 5 and the line then to 8.
      line.resize(std::max<size_t>(line.size(), format.layout.at(i).start), ' ');
      text.resize(std::max<size_t>(text.size(), format.SlotWidth(i)), ' ');
    } else if (delimiters.field != ',' || i + 1 < values.size()) {
      // A comma only separates, but other delimiters also close the last value: a,b against a;b;
      // for the same two values.
      text += delimiters.field;
    }
    line += text;
  }
  return line + "\r\n";
}

}  // namespace

bool IsUtf8Text(const Path& file) {
  const File text(Resolve(file), File::Mode::Read);
  if (text.ReadUpTo(0, kUtf8Mark.size()) == kUtf8Mark) return true;
  bool multibyte = false;
  // Carried from one chunk to the next, as a character may straddle the boundary.
  int followers = 0;
  uint64_t at = 0;
  for (std::string chunk; !(chunk = text.ReadUpTo(at, kLookAhead)).empty(); at += chunk.size()) {
    for (const char c : chunk) {
      const auto byte = static_cast<uint8_t>(c);
      if (followers > 0) {
        if ((byte & 0xC0) != 0x80) return false;
        --followers;
        continue;
      }
      const std::optional<int> more = FollowersOf(byte);
      if (!more) return false;
      followers = *more;
      multibyte = multibyte || followers > 0;
    }
  }
  // Plain ASCII gives false, and so does a file that breaks off inside a character.
  return multibyte && followers == 0;
}

TextRecordReader::TextRecordReader(const Path& file, const FileFormat& format)
    : file_(Resolve(file), File::Mode::Read),
      delimiters_(format.delimiters),
      quoting_(format.kind == FileKind::CommaSeparated) {
  if (format.utf8 && file_.ReadUpTo(0, kUtf8Mark.size()) == kUtf8Mark) read_ = kUtf8Mark.size();
}

std::optional<std::string_view> TextRecordReader::Take(char delimiter) {
  // Refilling moves the unread rest to the front, so the window stays below 3 * 65536 bytes. A
  // read shorter than asked for marks the end of the file.
  if (!all_read_ && window_.size() - at_ < kLookAhead) {
    const std::string more = file_.ReadUpTo(read_, 2 * kLookAhead);
    read_ += more.size();
    all_read_ = more.size() < 2 * kLookAhead;
    window_ = window_.substr(at_) + more;
    at_ = 0;
  }
  const std::string_view rest = std::string_view(window_).substr(at_);
  // DOS programs end a file with Ctrl+Z.
  if (all_read_ && rest.find_first_not_of("\r\n\x1A") == kNowhere) return {};

  const size_t end = FindEnd(rest, delimiter);
  // The limit matters when no delimiter was found and end is already the size of the rest.
  at_ += std::min(rest.size(), end + (rest.substr(end, 2) == "\r\n" ? 2 : 1));
  std::string_view record = rest.substr(0, end);
  // With '\n' as delimiter, "AB\r\n" ends at 3 and the record still holds the '\r'.
  if (delimiter == '\n' && record.ends_with('\r')) record.remove_suffix(1);
  return record;
}

size_t TextRecordReader::FindEnd(std::string_view rest, char delimiter) const {
  const auto ends_record = [&](char c) {
    return delimiter == '\r' ? IsLineBreak(c) : c == delimiter;
  };
  for (size_t at = 0; at < rest.size(); ++at) {
    if (ends_record(rest[at])) return at;
    // A quote opens a value only at the start of the record or right after a field delimiter, so
    // the one in 5" pipe is an ordinary character.
    if (!quoting_ || rest[at] != kQuote || (at > 0 && rest[at - 1] != delimiters_.field)) continue;
    // Only quotes around a whole value hide line breaks: a stray one must not swallow records.
    const size_t closing = ClosingQuote(rest, at);
    if (closing == kNowhere) continue;
    const size_t after = closing + 1;
    if (after == rest.size() || rest[after] == delimiters_.field || ends_record(rest[after])) {
      // Goes on behind the value, so that a line break in "x\r\ny" does not end the record.
      at = closing;
    }
  }
  return rest.size();
}

std::vector<std::string> SplitRecord(std::string_view record, const FileFormat& format) {
  std::vector<std::string> values;
  if (format.kind == FileKind::FixedLength) {
    for (size_t i = 0; i < format.layout.size(); ++i) {
      values.push_back(GetFixedLengthString(record, i, format));
    }
  } else {
    // With <= an empty record still gives one empty value, and "a," gives two.
    for (size_t at = 0; at <= record.size();) values.push_back(GetTextString(record, at, format));
  }
  return values;
}

std::string JoinRecord(const std::vector<std::string>& values, const FileFormat& format) {
  // A Delimited file with commas has its values quoted like a CSV file; its titles are not.
  const bool commas = format.kind == FileKind::Delimited && format.delimiters.field == ',';
  return Join(values, format, commas || format.kind == FileKind::CommaSeparated);
}

std::string JoinTitles(const std::vector<std::string>& titles, const FileFormat& format) {
  return Join(titles, format, format.kind == FileKind::CommaSeparated);
}

}  // namespace vantorel::exchange
