#pragma once

#include "controls/form.h"
#include "figure.h"

// Figures that compare a window on a large table with the same window on a small one.
namespace vantorel::bench {

inline constexpr int kManyRows = 100'000, kFewRows = 1'000;

using Fill = void (*)(AppContext& user, int rows);
// The administrator of an installation that has staff, lookup lists, and what `fill` has added.
AppContext& OfficeWith(Fill fill, int rows);

// Shows the form as the main window would, and returns when it has been painted.
void ShowAndPaint(TChildForm& form);
// The time that `use` takes with many rows, against the time with few.
Result MeasureBySize(Fill fill, const std::function<void(AppContext&)>& use);

// The time from nothing to the painted window.
template <typename Form>
Result MeasureOpening(Fill fill) {
  return MeasureBySize(fill, [](AppContext& user) {
    Form form(user);
    ShowAndPaint(form);
    form.hide();
  });
}

void FillRoot(const Path& root, int rows);
// In megabytes, with the Companies window open; the figure "memory" starts a process for it.
void PrintResidentMemory(const Path& root);

}  // namespace vantorel::bench
