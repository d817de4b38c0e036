#pragma once

#include <QWidget>

namespace vantorel {

// Stretches the controls of a form that were placed by hand for a small screen. Those that a layout
// places are left to it. It belongs to the form.
class TResolutionFix : public QObject {
 public:
  explicit TResolutionFix(QWidget& form) : QObject(&form), form_(form) {}

  int DesignRes = 120;
  // Multiplies top, left and width by DesignRes over the screen's pixels per inch, once.
  void FixResolution();

 private:
  QWidget& form_;
  bool done_ = false;
};

// For a list window that is shown: chooses DesignRes by the screen's width. Only the first call
// acts.
void FixResolutionOf(QWidget& form);

}  // namespace vantorel
