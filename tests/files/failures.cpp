#include "files/failures.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vantorel::test {
namespace {

bool SetUnchangeable(const Path& path, bool on) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return false;
  int flags = 0;
  bool done = ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
  flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
  done = done && ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
  close(descriptor);
  return done;
}

}  // namespace

Unchangeable::Unchangeable(Path path) : path_(std::move(path)) {
  if (!SetUnchangeable(path_, true))
    throw Error("Cannot make " + path_.string() + " unchangeable: " + std::strerror(errno) + ".");
}

Unchangeable::~Unchangeable() { SetUnchangeable(path_, false); }

bool Unchangeable::IsPossibleIn(const Path& folder) {
  const Path probe = folder / "unchangeable.probe";
  if (const int descriptor = open(probe.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0666);
      descriptor >= 0) {
    close(descriptor);
  }
  const bool possible = SetUnchangeable(probe, true) && SetUnchangeable(probe, false);
  unlink(probe.c_str());
  return possible;
}

}  // namespace vantorel::test
