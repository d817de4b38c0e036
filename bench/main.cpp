// vantorel-bench [NAME...] prints a line for each figure, or for those named: the name, our time
// and the yardstick's in milliseconds, and their ratio, separated by tabs.
// vantorel-bench --fill ROOT ROWS fills an empty installation with believable records.
#include <cstdio>
#include <iostream>
#include <vector>

#include "base/error.h"
#include "figure.h"
#include "window_figure.h"

namespace vantorel::bench {
namespace {

void PrintFigures(const std::vector<std::string>& names) {
  std::vector<std::string> known;
  std::string listed;  // with a blank before each name
  for (const auto& [name, measure] : Figure::All())
    listed.append(" ").append(known.emplace_back(name));
  for (const std::string& name : names) {
    if (!Figure::All().contains(name)) throw Error(name + " is none of the figures:" += listed);
  }
  for (const std::string& name : names.empty() ? known : names) {
    const auto [ours, yardstick] = Figure::All().at(name)();
    std::printf("%s\t%.4f\t%.4f\t%.2f\n", name.c_str(), ours, yardstick, ours / yardstick);
    std::fflush(stdout);
  }
}

}  // namespace
}  // namespace vantorel::bench

int main(int argc, char** argv) {
  try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 3 && arguments[0] == "--fill") {
      vantorel::bench::FillRoot(arguments[1], std::stoi(arguments[2]));
    } else if (arguments.size() == 2 && arguments[0] == "--resident") {
      vantorel::bench::PrintResidentMemory(arguments[1]);
    } else {
      vantorel::bench::PrintFigures(arguments);
    }
    return 0;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
