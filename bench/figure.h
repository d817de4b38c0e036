#pragma once

#include <functional>
#include <map>
#include <string>

#include "base/handler.h"
#include "base/paths.h"

// A figure compares us with a yardstick. A new one is a constant in any file of this folder:
//
//   const Figure kSort("sort", [] { return Measure({SortOurs}, {SortTheirs}); });
namespace vantorel::bench {

// Milliseconds, unless the figure says otherwise; less is better.
struct Result {
  double ours = 0;
  double yardstick = 0;
};

struct Figure {
  Figure(std::string name, std::function<Result()> measure);
  static std::map<std::string, std::function<Result()>>& All();
};

struct Contender {
  Handler run;
  Handler prepare;  // before each run, and not timed
};

// The median time of one call. The two take turns, so that a busy machine slows both alike; a turn
// is `calls` calls in a row.
Result Measure(const Contender& ours, const Contender& yardstick, int turns = 7, int calls = 1);

// Goes away with the process. It lies under TMPDIR, which so chooses the disk that is measured.
const Path& ScratchFolder();

}  // namespace vantorel::bench
