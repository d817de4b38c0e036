/*
 * Keeps the register of named figures and does the timing for them. Constants of type Figure enter
 * themselves in the register while the program starts; a figure's function then usually calls
 * Measure, which times both contenders in turn and returns their medians.
 */
#include "figure.h"

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <vector>

#include "base/error.h"
#include "dataset/text.h"

namespace vantorel::bench {
namespace {

double TimeOfOneCall(const Contender& contender, int calls) {
  // Runs once per turn, before the clock starts, however many calls follow.
  Fire(contender.prepare);
  const auto start = std::chrono::steady_clock::now();
  for (int call = 0; call < calls; ++call) contender.run();
  const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;
  return time.count() / calls;
}

double Median(std::vector<double> times) {
  std::ranges::sort(times);
  // Needs at least one time. Seven turns give index 3, the true middle; an even number gives the
  // upper of the middle two.
  return times[times.size() / 2];
}

}  // namespace

Figure::Figure(std::string name, std::function<Result()> measure) {
  All().emplace(std::move(name), std::move(measure));
}

std::map<std::string, std::function<Result()>>& Figure::All() {
  // Local to the function, so that it exists as soon as the first Figure constant of any file
  // registers, whatever order the files are initialised in.
  static std::map<std::string, std::function<Result()>> figures;
  return figures;
}

Result Measure(const Contender& ours, const Contender& yardstick, int turns, int calls) {
  std::vector<double> our_times, their_times;
  for (int turn = 0; turn < turns; ++turn) {
    our_times.push_back(TimeOfOneCall(ours, calls));
    their_times.push_back(TimeOfOneCall(yardstick, calls));
  }
  return {Median(our_times), Median(their_times)};
}

const Path& ScratchFolder() {
  static const QTemporaryDir kFolder;
  static const Path kPath = ToPath(kFolder.path());
  if (!kFolder.isValid()) throw Error(kFolder.errorString().toStdString());
  return kPath;
}

}  // namespace vantorel::bench
