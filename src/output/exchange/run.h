#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <optional>

#include "core/messages.h"

// What an import and an export have in common: both are watched, may be stopped, and may fail.
namespace vantorel::exchange {

struct Progress {
  // Is told the count after the first record, and then once in each interval; an import, after
  // each of its saves. It may show dialogs, because no table is held meanwhile. False stops the
  // work before the next record.
  std::function<bool(int count)> report = [](int) { return true; };
  std::chrono::milliseconds interval{500};
  // An import saves after the first record and then after every so many, whatever the clock says:
  // a slower disk takes longer over a save, but does not make more of them.
  int records_in_save = 25'000;
};

// Says when Progress::report is due.
class Pace {
 public:
  explicit Pace(const Progress& progress) : progress_(progress) {}

  bool IsDue() const { return Clock::now() >= next_; }
  bool Report(int count) {
    const bool go_on = progress_.report(count);
    next_ = Clock::now() + progress_.interval;
    return go_on;
  }

 private:
  using Clock = std::chrono::steady_clock;

  const Progress& progress_;
  Clock::time_point next_;
};

struct Outcome {
  int count = 0;  // of the records that are done, skipped ones included
  int lossy = 0;  // of those, the ones that held characters that the code page lacks
  bool stopped = false;
  std::optional<QString> failure;  // the reason, for the user
  std::optional<Msg> refusal;      // when the failure has a message of its own
};

}  // namespace vantorel::exchange
