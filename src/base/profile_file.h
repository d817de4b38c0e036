#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/paths.h"

namespace vantorel {

// A settings file of [sections] with key=value lines; names ignore case. Nothing is cached, and a
// write changes only its own keys, under a lock, so two processes never undo each other. A file
// that does not exist reads as empty; one that cannot be read is an Error and is never written.
class ProfileFile {
 public:
  struct Entry {
    std::string section;
    std::string key;
    std::string value;
  };

  explicit ProfileFile(Path path) : path_(std::move(path)) {}

  const Path& Location() const { return path_; }

  std::optional<std::string> Read(std::string_view section, std::string_view key) const;
  int ReadInteger(std::string_view section, std::string_view key, int otherwise) const;
  bool ReadBool(std::string_view section, std::string_view key, bool otherwise) const;

  void Write(const std::vector<Entry>& entries) const;
  // Writes the entries only if the file does not exist.
  void Create(const std::vector<Entry>& entries) const;

 private:
  Path path_;
};

}  // namespace vantorel
