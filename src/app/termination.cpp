#include "app/termination.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <csignal>

#include "base/error.h"

namespace vantorel {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// A signal handler can reach nothing but a variable like this.
volatile std::sig_atomic_t wake_up = -1;

void NoteSignal(int) { eventfd_write(wake_up, 1); }

}  // namespace

TerminationWatch::TerminationWatch() {
  wake_up = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (wake_up < 0) throw Error("The program cannot open enough files.");
  notifier_ = std::make_unique<QSocketNotifier>(wake_up, QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
    eventfd_t count = 0;
    if (eventfd_read(wake_up, &count) == 0) Fire(OnSignal);
  });
  for (const int signal : kSignals) {
    // One that the user has had ignored, as with nohup, stays ignored.
    if (std::signal(signal, NoteSignal) == SIG_IGN) std::signal(signal, SIG_IGN);
  }
}

TerminationWatch::~TerminationWatch() {
  for (const int signal : kSignals) std::signal(signal, SIG_DFL);
  notifier_.reset();
  close(wake_up);
}

}  // namespace vantorel
