#pragma once

#include <QProgressBar>

#include "controls/form.h"

namespace vantorel {

// Shows how far a long operation has got. Its caller makes it on the stack and calls show(). All
// its texts are the caller's, so it is not translated.
class TProgressForm : public QWidget, public TForm {
 public:
  TProgressForm(QWidget* parent, AppContext& context);

  void SetProgressCaption(const QString& caption) { setWindowTitle(caption); }
  void SetProgressMax(int max);
  // These two let the windows repaint. Keys and clicks wait until the operation is over, so that
  // nothing can be started or closed in the middle of it.
  void SetProgressLabel(const QString& text);
  void AddProgress(int amount);  // ignored when it would leave the range

 private:
  int max_ = 100;
  QLabel* ProgressLabel = Label("ProgressLabel");
  QProgressBar* ProgressGauge = new QProgressBar;
};

}  // namespace vantorel
