#include "base/name_lock.h"

#include <cerrno>
#include <cstring>

#include "base/bytes.h"
#include "base/error.h"

namespace vantorel {

NameLock::NameLock(const Path& file)
    : file_(Resolve(file)), byte_(Crc32(FoldName(file_.filename().string()))) {
  try {
    locks_.emplace(Resolve(file_.parent_path() / "VANTOREL.LCK"), File::Mode::OpenOrCreate);
  } catch (const Error& error) {
    if (error.Kind() != Fault::Missing) throw;
  }
}

// Where the folder may not be written, the user is told of the file that he wants to change: the
// lock file is none of his business.
bool NameLock::Take(LockKind kind, Patience patience) {
  if (kind == LockKind::Shared) return !locks_ || locks_->Lock(byte_, kind, patience);
  if (!locks_) {
    throw Error("Cannot write " + file_.string() + ": its folder is missing or read-only.");
  }
  if (!locks_->IsWritable()) {
    throw Error("Cannot write " + file_.string() + ": " + std::strerror(EACCES) + ".");
  }
  return locks_->Lock(byte_, kind, patience);
}

}  // namespace vantorel
