/*
 * Reads and changes settings as a list of text lines, so that comments, blank lines and unknown
 * keys survive a write. Each read loads the file anew, and Find locates the key. A write takes the
 * name lock first, then loads the lines, sets its entries and replaces the whole file; loading
 * before the lock could drop what another process has just written.
 */
#include "base/profile_file.h"

#include <charconv>

#include "base/error.h"
#include "base/name_lock.h"
#include "base/replacement.h"
#include "base/text.h"

namespace vantorel {
namespace {

using Lines = std::vector<std::string>;

Lines ReadLines(const Path& path) {
  if (!Exists(path)) return {};
  const std::string content = ReadWholeFile(path);
  if (content.find('\0') != std::string::npos) ThrowDamaged(path, "it is not a text file");
  Lines lines;
  for (std::string_view rest = content; !rest.empty();) {
    std::string_view line = rest.substr(0, rest.find('\n'));
    rest.remove_prefix(std::min(rest.size(), line.size() + 1));
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.emplace_back(line);
  }
  return lines;
}

// Where a key stands, or where it would be added.
struct Place {
  bool has_section = false;
  bool has_key = false;
  size_t line = 0;
};

// The first matching key wins. Otherwise line is the place after the last filled line of the
// section: for [A], x=1, a blank and [B], a new key of A goes to index 2, before the blank.
Place Find(const Lines& lines, std::string_view section, std::string_view key) {
  Place place;
  bool inside = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = Trim(lines[i]);
    const size_t equals = line.find('=');
    if (line.starts_with('[')) {
      // Without a closing bracket the count is huge, and substr takes the rest of the line.
      inside = SameText(Trim(line.substr(1, line.find(']') - 1)), section);
    } else if (inside && equals != std::string_view::npos &&
               SameText(Trim(line.substr(0, equals)), key)) {
      return {true, true, i};
    }
    if (inside && !line.empty()) place = {true, false, i + 1};
  }
  return place;
}

void Set(Lines& lines, const ProfileFile::Entry& entry) {
  const std::string line = entry.key + "=" + entry.value;
  // A break would make the rest of the value a line of its own at the next read.
  if (line.find_first_of("\r\n") != std::string::npos) {
    throw Error("The setting " + entry.key + " cannot hold a line break.");
  }
  const Place place = Find(lines, entry.section, entry.key);
  if (place.has_key) {
    lines[place.line] = line;
  } else if (place.has_section) {
    lines.insert(lines.begin() + static_cast<ptrdiff_t>(place.line), line);
  } else {
    if (!lines.empty()) lines.emplace_back();
    lines.insert(lines.end(), {"[" + entry.section + "]", line});
  }
}

NameLock Hold(const Path& path) {
  NameLock lock(path);
  if (!lock.Take(LockKind::Exclusive, std::chrono::seconds(10))) {
    throw Error(path.string() + " is being changed by another user.", Fault::InUse);
  }
  return lock;
}

void Rewrite(const Path& path, const std::vector<ProfileFile::Entry>& entries) {
  Lines lines = ReadLines(path);
  for (const ProfileFile::Entry& entry : entries) Set(lines, entry);
  std::string content;
  for (const std::string& line : lines) content += line + "\r\n";
  ReplaceFile(path, content);
}

}  // namespace

std::optional<std::string> ProfileFile::Read(std::string_view section, std::string_view key) const {
  const Lines lines = ReadLines(path_);
  const Place place = Find(lines, section, key);
  if (!place.has_key) return {};
  const std::string_view line = lines[place.line];
  // Only the first "=" separates, so path=a=b reads as a=b.
  return std::string(Trim(line.substr(line.find('=') + 1)));
}

int ProfileFile::ReadInteger(std::string_view section, std::string_view key, int otherwise) const {
  const std::string text = Read(section, key).value_or("");
  int value = otherwise;
  // from_chars leaves value alone when the text does not start with a number or holds one too
  // large, so otherwise stands; 12abc reads as 12.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

bool ProfileFile::ReadBool(std::string_view section, std::string_view key, bool otherwise) const {
  return ReadInteger(section, key, otherwise ? 1 : 0) != 0;
}

void ProfileFile::Write(const std::vector<Entry>& entries) const {
  const NameLock lock = Hold(path_);
  Rewrite(path_, entries);
}

void ProfileFile::Create(const std::vector<Entry>& entries) const {
  const NameLock lock = Hold(path_);
  // Tested under the lock, so of two processes that start together only one writes.
  if (!Exists(path_)) Rewrite(path_, entries);
}

}  // namespace vantorel
