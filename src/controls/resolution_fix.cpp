/*
 * Walks the tree of a form's controls and rescales those that no layout places. A TResolutionFix
 * child does the work once and, by staying on the form, marks it as done for FixResolutionOf.
 */
#include "controls/resolution_fix.h"

#include <QGroupBox>
#include <QLayout>
#include <QScreen>

namespace vantorel {
namespace {

// Searches nested layouts too. An item that is not a layout passes null to the recursion, which
// then finds nothing.
bool Places(const QLayout* layout, const QWidget* control) {
  for (int i = 0; layout != nullptr && i < layout->count(); ++i) {
    QLayoutItem* item = layout->itemAt(i);
    if (item->widget() == control || Places(item->layout(), control)) return true;
  }
  return false;
}

// Any other control arranges its own insides.
bool IsContainer(const QWidget& control) {
  return typeid(control) == typeid(QWidget) || typeid(control) == typeid(QGroupBox);
}

void StretchControls(const QWidget& container, int design_res, int ppi) {
  // Multiplies before dividing to keep the precision: 100 pixels with 120 over 96 become 12000 /
  // 96 = 125.
  const auto scaled = [&](int pixels) { return pixels * design_res / ppi; };
  for (QWidget* control : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // A child window has its own place on the screen, not one inside the container.
    if (control->isWindow()) continue;
    if (!Places(container.layout(), control)) {
      control->setGeometry(scaled(control->x()), scaled(control->y()), scaled(control->width()),
                           control->height());
    }
    // A container that a layout places is still entered, as its own children may be placed by
    // hand.
    if (IsContainer(*control)) StretchControls(*control, design_res, ppi);
  }
}

}  // namespace

void TResolutionFix::FixResolution() {
  // A second pass would multiply positions that are already stretched.
  if (std::exchange(done_, true)) return;
  StretchControls(form_, DesignRes, qRound(form_.screen()->logicalDotsPerInch()));
}

void FixResolutionOf(QWidget& form) {
  for (QObject* child : form.children()) {
    if (dynamic_cast<TResolutionFix*>(child) != nullptr) return;
  }
  const int screen_width = form.screen()->size().width();
  auto* fix = new TResolutionFix(form);
  // At 96 pixels per inch, a screen 640 wide leaves 100 pixels at 100, one of 800 makes them 125,
  // and any other width 159.
  fix->DesignRes = screen_width == 640 ? 96 : screen_width == 800 ? 120 : 153;
  fix->FixResolution();
}

}  // namespace vantorel
