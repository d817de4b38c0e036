#pragma once

#include <QSocketNotifier>
#include <memory>

#include "base/handler.h"

namespace vantorel {

// While it lives, the signals that ask a process to end call OnSignal from the event loop instead
// of ending it. There can be only one.
class TerminationWatch {
 public:
  TerminationWatch();
  TerminationWatch(const TerminationWatch&) = delete;
  TerminationWatch& operator=(const TerminationWatch&) = delete;
  ~TerminationWatch();

  Handler OnSignal;

 private:
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace vantorel
