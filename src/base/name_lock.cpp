#include "base/name_lock.h"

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

bool NameLock::Take(LockKind kind, Patience patience) {
  if (locks_) return locks_->Lock(byte_, kind, patience);
  if (kind == LockKind::Shared) return true;
  throw Error("Cannot write " + file_.string() + ": its folder is missing or read-only.");
}

}  // namespace vantorel
