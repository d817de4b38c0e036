#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/paths.h"

namespace vantorel {

enum class LockKind { Shared, Exclusive };
using Patience = std::chrono::milliseconds;

// An open file: the one seam through which the system reads, writes and locks. Every failure is an
// Error that names the file.
class File {
 public:
  enum class Mode {
    Read,
    Update,        // falls back on reading when writing is not permitted; writes then fail
    Create,        // the file must not exist yet
    OpenOrCreate,  // as Update; a new file is open to everybody who may write to its folder
  };

  File(Path path, Mode mode);
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  ~File();

  const Path& Location() const { return path_; }
  bool IsWritable() const { return writable_; }
  uint64_t Size() const;
  // False once the file has been deleted, or another has taken its name.
  bool IsStillInPlace() const;

  // Fewer bytes than asked for where the file ends.
  std::string ReadUpTo(uint64_t offset, size_t size) const;
  // The file counts as damaged when it ends before `offset + size`.
  std::string Read(uint64_t offset, size_t size) const;
  void Write(uint64_t offset, std::string_view bytes);
  // Cuts the file short; watchers see it as a write of no bytes at `size`.
  void Truncate(uint64_t size);
  // Returns when everything written is on the disk.
  void Sync();
  // Takes the permissions and, where allowed, the owner and group of `model`.
  void TakeAccessOf(const Path& model);
  // Lets everybody read and write the file who may read and write its folder.
  void TakeAccessOfFolder();

  // Locks belong to this object and die with it. False when others still hold the byte after
  // `patience`. Locking a byte again changes the kind of the lock.
  bool Lock(uint64_t byte, LockKind kind, Patience patience);
  // The same for a byte that is taken again and again: nobody overtakes the one who is next.
  bool LockInTurn(uint64_t byte, LockKind kind, Patience patience);
  void Unlock(uint64_t byte) noexcept;

 private:
  Path path_;
  int descriptor_ = -1;
  bool writable_ = true;
  uint64_t device_ = 0;
  uint64_t inode_ = 0;
};

std::string ReadWholeFile(const Path& path);
// Both are on the disk when they return. Removing a file that does not exist is no failure.
void MoveFile(const Path& from, const Path& to);
void RemoveFile(const Path& path);

[[noreturn]] void ThrowDamaged(const Path& path, std::string_view what);

// Tests see every change to a file just before it is made; they throw or exit to stand in for a
// full disk or a crash.
struct FileChange {
  enum class Kind { Write, Sync, Move, Remove };
  Kind kind;
  const Path& path;  // the target of a move
  uint64_t offset = 0;
  std::string_view bytes;
};
void WatchFileChanges(std::function<void(const FileChange&)> watcher);

}  // namespace vantorel
