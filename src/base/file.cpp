/*
 * Reads, writes and locks files by system calls on one descriptor for each File, and turns their
 * failures into an Error. Writes, truncations, flushes, moves and removals are announced to the
 * process-wide watcher before the call is made, so a watcher that throws stops the change. Reads
 * and writes pass their own offset, so they do not depend on a file position. Locks are polled:
 * Lock retries one byte until its deadline, and LockInTurn puts a second byte, the gate, before
 * it. MoveFile and RemoveFile also flush the folder, since a change of name is stored there.
 */
#include "base/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <thread>
#include <utility>

#include "base/error.h"

namespace vantorel {
namespace {

// The gate of byte 5 is byte 5 + 2^40. A lock may lie beyond the end of a file, so neither byte
// needs to exist.
constexpr uint64_t kGateDistance = uint64_t{1} << 40;

std::function<void(const FileChange&)> change_watcher;

void Announce(const FileChange& change) {
  if (change_watcher) change_watcher(change);
}

[[noreturn]] void Fail(std::string_view verb, const Path& path, int code = errno) {
  throw Error(
      "Cannot " + std::string(verb) + " " + path.string() + ": " + std::strerror(code) + ".",
      code == ENOENT ? Fault::Missing : Fault::Other);
}

Path FolderOf(const Path& path) { return path.has_parent_path() ? path.parent_path() : "."; }

// Some network file systems cannot flush a folder; their renames are durable without it.
void SyncFolderOf(const Path& path) {
  const int folder = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  fsync(folder);
  close(folder);
}

struct flock RangeOf(uint64_t byte, short type) {
  struct flock range {};
  range.l_type = type;
  range.l_whence = SEEK_SET;
  range.l_start = static_cast<off_t>(byte);
  range.l_len = 1;
  return range;
}

// Such a lock belongs to the open file and not to the process: two File objects of one process
// shut each other out, and closing one leaves the other's locks alone.
int SetLock(int descriptor, uint64_t byte, short type) {
  struct flock range = RangeOf(byte, type);
  return fcntl(descriptor, F_OFD_SETLK, &range);
}

// Asks about an exclusive lock, so that a shared one in other hands counts too. A failed query
// counts as taken, which only sends LockInTurn the longer way.
bool IsFree(int descriptor, uint64_t byte) {
  struct flock range = RangeOf(byte, F_WRLCK);
  return fcntl(descriptor, F_OFD_GETLK, &range) == 0 && range.l_type == F_UNLCK;
}

// Only the administrator may give a file away, and only a member of a group may give it to that.
void SetAccess(int descriptor, const struct stat& model, mode_t permissions) {
  if (fchown(descriptor, model.st_uid, model.st_gid) != 0) {
    [[maybe_unused]] const int ignored = fchown(descriptor, static_cast<uid_t>(-1), model.st_gid);
  }
  fchmod(descriptor, model.st_mode & permissions);
}

// A random pause keeps waiting processes from marching in step.
void Pause() {
  static std::minstd_rand random{std::random_device{}()};
  std::this_thread::sleep_for(std::chrono::microseconds(50 + random() % 1000));
}

}  // namespace

File::File(Path path, Mode mode) : path_(std::move(path)), writable_(mode != Mode::Read) {
  const auto open_with = [&](int flags) {
    // O_NONBLOCK keeps open from waiting on a pipe that has no writer; the check for a regular
    // file below turns the pipe away.
    descriptor_ = open(path_.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
    return descriptor_ >= 0;
  };
  struct stat status {};
  if (mode == Mode::Create) {
    if (!open_with(O_RDWR | O_CREAT | O_EXCL)) Fail("create", path_);
  } else if (mode == Mode::OpenOrCreate && open_with(O_RDWR | O_CREAT | O_EXCL)) {
    TakeAccessOfFolder();
  } else if (!writable_ || !open_with(O_RDWR)) {
    writable_ = false;
    // This last attempt supplies the errno for the message, so a missing file ends as
    // Fault::Missing even where creating it was refused.
    if (!open_with(O_RDONLY)) Fail("open", path_);
  }
  if (fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) {
    // The destructor does not run when a constructor throws.
    close(descriptor_);
    throw Error(path_.string() + " is not a file.");
  }
  device_ = status.st_dev;
  inode_ = status.st_ino;
}

File::File(File&& other) noexcept { *this = std::move(other); }

// The old descriptor passes to other, whose destructor closes it; a newly constructed File passes
// on -1.
File& File::operator=(File&& other) noexcept {
  std::swap(path_, other.path_);
  std::swap(descriptor_, other.descriptor_);
  std::swap(writable_, other.writable_);
  std::swap(device_, other.device_);
  std::swap(inode_, other.inode_);
  return *this;
}

File::~File() {
  if (descriptor_ >= 0) close(descriptor_);
}

uint64_t File::Size() const {
  struct stat status {};
  if (fstat(descriptor_, &status) != 0) Fail("read", path_);
  return status.st_size;
}

bool File::IsStillInPlace() const {
  struct stat status {};
  return stat(path_.c_str(), &status) == 0 && status.st_dev == device_ && status.st_ino == inode_;
}

std::string File::ReadUpTo(uint64_t offset, size_t size) const {
  std::string bytes(size, '\0');
  size_t done = 0;
  while (done < size) {
    const ssize_t count =
        pread(descriptor_, bytes.data() + done, size - done, static_cast<off_t>(offset + done));
    if (count == 0) break;
    if (count < 0 && errno != EINTR) Fail("read", path_);
    if (count > 0) done += count;
  }
  bytes.resize(done);
  return bytes;
}

std::string File::Read(uint64_t offset, size_t size) const {
  std::string bytes = ReadUpTo(offset, size);
  if (bytes.size() < size) ThrowDamaged(path_, "it ends too early");
  return bytes;
}

void File::Write(uint64_t offset, std::string_view bytes) {
  if (!writable_) Fail("write", path_, EACCES);
  Announce({FileChange::Kind::Write, path_, offset, bytes});
  while (!bytes.empty()) {
    const ssize_t count =
        pwrite(descriptor_, bytes.data(), bytes.size(), static_cast<off_t>(offset));
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) Fail("write", path_);
    bytes.remove_prefix(count);
    offset += count;
  }
}

void File::Truncate(uint64_t size) {
  if (!writable_) Fail("write", path_, EACCES);
  Announce({FileChange::Kind::Write, path_, size, {}});
  if (ftruncate(descriptor_, static_cast<off_t>(size)) != 0) Fail("write", path_);
}

void File::Sync() {
  Announce({FileChange::Kind::Sync, path_});
  if (fdatasync(descriptor_) != 0) Fail("write", path_);
}

void File::TakeAccessOf(const Path& model) {
  struct stat status {};
  if (stat(model.c_str(), &status) == 0) SetAccess(descriptor_, status, 0777);
}

void File::TakeAccessOfFolder() {
  struct stat status {};
  if (stat(FolderOf(path_).c_str(), &status) == 0) SetAccess(descriptor_, status, 0666);
}

bool File::Lock(uint64_t byte, LockKind kind, Patience patience) {
  if (kind == LockKind::Exclusive && !writable_) Fail("write", path_, EACCES);
  const auto deadline = std::chrono::steady_clock::now() + patience;
  // The deadline is checked after a failed attempt, so a patience of zero still tries once.
  while (SetLock(descriptor_, byte, kind == LockKind::Shared ? F_RDLCK : F_WRLCK) != 0) {
    if (errno != EAGAIN && errno != EACCES && errno != EINTR) Fail("lock", path_);
    if (std::chrono::steady_clock::now() >= deadline) return false;
    Pause();
  }
  return true;
}

bool File::LockInTurn(uint64_t byte, LockKind kind, Patience patience) {
  // Whoever waits for the byte holds its gate, so that its last holder cannot take it straight
  // back.
  const uint64_t gate = byte + kGateDistance;
  if (IsFree(descriptor_, gate) && Lock(byte, kind, Patience(0))) return true;
  const auto deadline = std::chrono::steady_clock::now() + patience;
  // The gate is taken in the same kind, so waiting readers share it, while a waiting writer keeps
  // newcomers behind him.
  if (!Lock(gate, kind, patience)) return false;
  try {
    const auto left = deadline - std::chrono::steady_clock::now();
    // Both waits share one deadline: with 100 ms of patience and 30 spent at the gate, about 70
    // remain. Rounding up keeps a last fraction from becoming zero.
    const bool locked = Lock(byte, kind, std::chrono::ceil<Patience>(left));
    Unlock(gate);
    return locked;
  } catch (...) {
    // Otherwise the gate would stay shut until this File is closed.
    Unlock(gate);
    throw;
  }
}

void File::Unlock(uint64_t byte) noexcept { SetLock(descriptor_, byte, F_UNLCK); }

std::string ReadWholeFile(const Path& path) {
  const File file(Resolve(path), File::Mode::Read);
  return file.ReadUpTo(0, file.Size());
}

void MoveFile(const Path& from, const Path& to) {
  Announce({FileChange::Kind::Move, to});
  // rename swaps the name in one step, so others find either the old file or the new one.
  if (rename(from.c_str(), to.c_str()) != 0) Fail("replace", to);
  SyncFolderOf(to);
}

void RemoveFile(const Path& path) {
  const Path file = Resolve(path);
  Announce({FileChange::Kind::Remove, file});
  if (unlink(file.c_str()) != 0 && errno != ENOENT) Fail("delete", file);
  SyncFolderOf(file);
}

void ThrowDamaged(const Path& path, std::string_view what) {
  throw Error(path.string() + " is damaged: " + std::string(what) + ".", Fault::Damaged);
}

void WatchFileChanges(std::function<void(const FileChange&)> watcher) {
  change_watcher = std::move(watcher);
}

}  // namespace vantorel
