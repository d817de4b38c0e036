/*
 * Finds files whose stored names differ in case or separator from those that exist, and compares
 * names without regard to case. FoldName is the common measure: Resolve uses it for the names of a
 * path, MatchesMask for both name and mask, and ListFiles for its order. Resolve tries the exact
 * spelling first and reads a folder only where that fails.
 */
#include "base/paths.h"

#include <algorithm>

#include "base/code_page.h"
#include "base/error.h"

namespace vantorel {
namespace {

namespace fs = std::filesystem;

bool ExistsExactly(const Path& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

// A folder that cannot be read gives the entries seen so far, or none. Sorting makes the same file
// win each time when several names differ only in case.
std::vector<fs::directory_entry> Entries(const Path& folder) {
  std::vector<fs::directory_entry> entries;
  std::error_code failure;
  for (fs::directory_iterator entry(folder.empty() ? "." : folder, failure), end;
       !failure && entry != end; entry.increment(failure)) {
    entries.push_back(*entry);
  }
  std::ranges::sort(entries);
  return entries;
}

Path NameAsStored(const Path& folder, const Path& name) {
  if (ExistsExactly(folder / name)) return name;
  const std::string wanted = FoldName(name.string());
  for (const fs::directory_entry& entry : Entries(folder)) {
    if (FoldName(entry.path().filename().string()) == wanted) return entry.path().filename();
  }
  return name;
}

bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }

bool MatchesFolded(std::string_view name, std::string_view mask) {
  if (mask.empty()) return name.empty();
  if (mask.front() == '*') {
    for (size_t taken = 0; taken <= name.size(); ++taken) {
      if (MatchesFolded(name.substr(taken), mask.substr(1))) return true;
    }
    return false;
  }
  if (name.empty() || (mask.front() != '?' && mask.front() != name.front())) return false;
  // A Greek letter takes two bytes in UTF-8, so "?" must swallow the continuation byte too.
  size_t taken = 1;
  while (mask.front() == '?' && taken < name.size() && IsContinuation(name[taken])) ++taken;
  return MatchesFolded(name.substr(taken), mask.substr(1));
}

}  // namespace

Path Resolve(const Path& path) {
  if (ExistsExactly(path)) return path;
  std::string text = path.string();
  std::ranges::replace(text, '\\', '/');
  Path resolved;
  for (const Path& name : Path(text)) {
    // The part already resolved is the folder for the next name, so for DATA\items.dbf the
    // spelling of DATA is settled first.
    if (!name.empty()) resolved /= NameAsStored(resolved, name);
  }
  return resolved;
}

bool Exists(const Path& path) { return ExistsExactly(Resolve(path)); }

std::string FoldName(std::string_view name) {
  std::string folded;
  for (size_t i = 0; i < name.size(); ++i) {
    const auto lead = static_cast<unsigned char>(name[i]);
    if ((lead == 0xCE || lead == 0xCF) && i + 1 < name.size()) {
      // The bytes CE B1 give 0x380 | 0x31, which is 0x3B1, a small alpha.
      if (const auto greek = cp1253::FromUnicode((lead & 0x1F) << 6 | (name[i + 1] & 0x3F))) {
        folded += cp1253::ToUtf8(std::string(1, cp1253::Upper(*greek)));
        ++i;
        continue;
      }
    }
    // Upper works on code page bytes and could take part of another UTF-8 character for a Greek
    // letter, so only ASCII goes through it.
    folded += lead < 0x80 ? cp1253::Upper(name[i]) : name[i];
  }
  return folded;
}

bool MatchesMask(std::string_view name, std::string_view mask) {
  return MatchesFolded(FoldName(name), FoldName(mask));
}

std::vector<Path> ListFiles(const Path& folder, std::string_view mask) {
  std::vector<Path> files;
  for (const fs::directory_entry& entry : Entries(Resolve(folder))) {
    std::error_code ignored;
    if (entry.is_regular_file(ignored) && MatchesMask(entry.path().filename().string(), mask)) {
      files.push_back(entry.path());
    }
  }
  std::ranges::stable_sort(files, {}, [](const Path& file) { return FoldName(file.string()); });
  return files;
}

bool IsPlainFileName(std::string_view name) {
  // Where char is signed, the bytes of UTF-8 letters are negative and would pass for control
  // characters without the cast.
  const auto unfit = [](char byte) {
    return static_cast<unsigned char>(byte) < ' ' ||
           std::string_view("/\\:*?\"<>|").find(byte) != std::string_view::npos;
  };
  return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, unfit);
}

void CreateFolders(const Path& folder) {
  std::error_code failure;
  fs::create_directories(Resolve(folder), failure);
  if (failure) throw Error("Cannot create " + folder.string() + ": " + failure.message() + ".");
}

}  // namespace vantorel
