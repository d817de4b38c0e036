#include "files/processes.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <deque>
#include <iostream>
#include <utility>

#include "base/error.h"

namespace vantorel::test {

ChildProcess::ChildProcess(const std::function<void()>& work) : id_(fork()) {
  if (id_ < 0) throw Error("Cannot start a process.");
  if (id_ > 0) return;
  try {
    work();
    _exit(0);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
  } catch (...) {
    std::cerr << "The work was aborted.\n";
  }
  _exit(1);
}

int ChildProcess::Wait() {
  int status = 0;
  if (id_ == 0 || waitpid(std::exchange(id_, 0), &status, 0) < 0) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ChildProcess::Kill() {
  if (id_ != 0) kill(id_, SIGKILL);
  Wait();
}

bool RunAtOnce(int count, const std::function<void(int)>& work) {
  std::deque<ChildProcess> children;
  for (int number = 0; number < count; ++number) children.emplace_back([&] { work(number); });
  bool succeeded = true;
  for (ChildProcess& child : children) succeeded &= child.Wait() == 0;
  return succeeded;
}

}  // namespace vantorel::test
