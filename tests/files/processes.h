#pragma once

#include <sys/types.h>

#include <functional>

namespace vantorel::test {

// A real second process. It shares its parent's open files and with them their locks, so start it
// while no table is open. It is killed with this object.
class ChildProcess {
 public:
  // The exit code is 0 when `work` returns, and 1 when it throws.
  explicit ChildProcess(const std::function<void()>& work);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess() { Kill(); }

  int Wait();  // the exit code, or -1 after a signal
  void Kill();

 private:
  pid_t id_;
};

// Runs `work` in so many processes at once, each with its number from 0. True when all succeed.
bool RunAtOnce(int count, const std::function<void(int number)>& work);

}  // namespace vantorel::test
