/*
 * Moves the label and bar of a progress window on behalf of the code that does the work, and
 * processes pending events after label and progress changes so that they become visible.
 */
#include "controls/progress_form.h"

#include <QCoreApplication>

namespace vantorel {
namespace {

// Timers and other events are still delivered, so their handlers can run in the middle of the
// caller's operation.
void LetWindowsRepaint() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

}  // namespace

TProgressForm::TProgressForm(QWidget* parent, AppContext& context)
    : QWidget(parent, Qt::Dialog), TForm(*this, context, "ProgressForm", "Progress ") {
  ApplyFormColor();
  ProgressGauge->setObjectName("ProgressGauge");
  ProgressGauge->setValue(0);
  SetContent(Column{ProgressLabel, ProgressGauge}, 16);
  setFixedSize(400, sizeHint().height());
}

void TProgressForm::SetProgressMax(int max) {
  max_ = max;
  // Read before the maximum changes, because Qt resets the bar when its value falls outside the
  // new range. With 60 done and a new maximum of 40, the bar ends at 40.
  const int done = ProgressGauge->value();
  // To Qt, a maximum of 0 means a bar that swings to and fro.
  ProgressGauge->setMaximum(std::max(max, 1));
  ProgressGauge->setValue(std::max(0, std::min(done, max)));
}

void TProgressForm::SetProgressLabel(const QString& text) {
  ProgressLabel->setText(text);
  LetWindowsRepaint();
}

void TProgressForm::AddProgress(int amount) {
  const int done = ProgressGauge->value() + amount;
  // At 95 of 100, a step of 10 leaves the bar at 95 rather than filling it.
  if (done >= 0 && done <= max_) ProgressGauge->setValue(done);
  LetWindowsRepaint();
}

}  // namespace vantorel
