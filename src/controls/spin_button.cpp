/*
 * Puts an up and a down arrow inside the right end of a line edit by giving the edit a layout of
 * its own.
 */
#include "controls/spin_button.h"

#include "controls/layout.h"

namespace vantorel {
namespace {

constexpr int kWidth = 16;

QToolButton* Arrow(const QString& name, const QString& icon, Handler click) {
  QToolButton* arrow = SpeedButton(name, icon, {}, std::move(click));
  arrow->setAutoRaise(true);
  arrow->setAutoRepeat(true);
  // Without this the arrows would inherit the text cursor of the edit.
  arrow->setCursor(Qt::ArrowCursor);
  arrow->setIconSize({12, 12});
  arrow->setFixedWidth(kWidth);
  // Ignored lets the two arrows share whatever height the edit has.
  arrow->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
  return arrow;
}

}  // namespace

void AddSpinButtons(QLineEdit& edit, const QString& name, Handler up, Handler down) {
  const Column arrows{Arrow(name + "UpButton", "up", std::move(up)),
                      Arrow(name + "DownButton", "down", std::move(down))};
  arrows.layout->setSpacing(0);
  edit.setLayout(Row{Stretch(), arrows}.layout);
  edit.layout()->setContentsMargins(1, 1, 1, 1);
  // Keeps the typed text from running under the arrows, so it must match their width.
  edit.setTextMargins(0, 0, kWidth, 0);
}

}  // namespace vantorel
