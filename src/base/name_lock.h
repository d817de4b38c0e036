#pragma once

#include <optional>

#include "base/file.h"

namespace vantorel {

// A lock on a file's name rather than on its content, so that it outlasts the file being replaced
// or deleted. It is one byte of the folder's VANTOREL.LCK, and is released with this object.
class NameLock {
 public:
  explicit NameLock(const Path& file);

  // Takes the lock or changes its kind. False, and no change, when others stand in the way.
  bool Take(LockKind kind, Patience patience);

 private:
  Path file_;
  std::optional<File> locks_;  // none in a folder that nobody has ever been able to write to
  uint64_t byte_;
};

}  // namespace vantorel
