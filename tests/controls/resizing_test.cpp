/*
 * Drags, resizes and rescales controls on an open form and compares their geometry in pixels. The
 * tests cover a panel whose height follows its strip and the window, handles that move and size
 * loose boxes, and a rescaling for another screen resolution.
 */
#include <QScreen>

#include "controls/editors.h"
#include "controls/resize_panel.h"
#include "controls/resolution_fix.h"
#include "controls/trial_form.h"

namespace vantorel::test {
namespace {

void DragBy(QWidget& widget, QPoint from, QPoint distance) {
  DragAndDrop(widget, from, widget, from + distance);
}

QWidget* Box(QWidget& parent, const QRect& bounds) {
  auto* box = new QWidget(&parent);
  box->setGeometry(bounds);
  box->show();
  return box;
}

class ResizingTest : public WindowTest {
 protected:
  // Declared before form because members are initialized in that order and the lambda given to
  // Open already uses panel.
  TGridPanel* panel = new TGridPanel(new TMemo("Rows"), 200);
  TrialForm& form = Open<TrialForm>(admin, [this](TrialForm&) {
    return Column{Grow(new TMemo("Details", 8)), panel};
  });
};

TEST_F(ResizingTest, TheStripSizesThePanelWithinItsLimitsAndLeavesTheKeyboardAlone) {
  panel->SetLimits(50, 300);
  Focus(Find(form, "Rows"));
  // Each drag starts from the height the last one left: 200, then 240, then 740 cut to 300, then
  // -600 raised to 50.
  for (const auto& [distance, height] : {std::pair(0, 200), {-40, 240}, {-500, 300}, {900, 50}}) {
    DragBy(Find(form, "ResizePanel"), {30, 3}, {0, distance});
    EXPECT_EQ(panel->height(), height);
    EXPECT_EQ(panel->PanelHeight(), height);
  }
  EXPECT_TRUE(Find(form, "Rows").hasFocus());
  TakePicture(form, "grid-panel");
}

TEST_F(ResizingTest, ATallPanelGivesWayToASmallWindowAndComesBack) {
  const QSize least = form.minimumSizeHint();
  panel->SetPanelHeight(450);
  form.resize(600, 300);
  Settle();
  EXPECT_EQ(form.minimumSizeHint(), least);
  EXPECT_EQ(form.height(), 300);
  EXPECT_LT(panel->geometry().bottom(), 300);
  form.resize(600, 700);
  Settle();
  EXPECT_EQ(panel->height(), 450);
}

TEST_F(ResizingTest, AHandleSizesByItsGripsAndTwoHandlesOnlyMoveTogether) {
  QWidget* first = Box(form, {100, 100, 80, 40});
  QWidget* second = Box(form, {300, 100, 80, 40});
  TKVStretchHandle handle;
  EXPECT_THROW(handle.Attach(&form), EBadChild);
  handle.Attach(first);
  DragBy(handle, {2, 42}, {-10, 20});
  EXPECT_EQ(first->geometry(), QRect(90, 100, 90, 60));
  handle.SetSnapToGrid(true);
  // The distance snaps, not the position: 13 counts as 8 and 3 as 0, so x goes from 90 to 98.
  DragBy(handle, {40, 24}, {13, 3});
  EXPECT_EQ(first->pos(), QPoint(98, 100));

  TKVStretchHandle other;
  other.Attach(second);
  // This is a corner grip, yet with two handles attached both boxes move by 5 and keep their
  // sizes; the key adds 1.
  DragBy(other, {2, 2}, {5, 5});
  Press(Qt::Key_Down);
  EXPECT_EQ(first->geometry(), QRect(103, 106, 90, 60));
  EXPECT_EQ(second->geometry(), QRect(305, 106, 80, 40));

  other.Detach();
  DragBy(handle, {92, 62}, {-200, -200});
  EXPECT_EQ(first->geometry(), QRect(103, 106, 5, 5));
}

TEST_F(ResizingTest, OnlyControlsPlacedByHandAreStretchedAndOnlyOnce) {
  QWidget* box = Box(form, {100, 40, 200, 30});
  const QRect laid_out = panel->geometry();
  auto* fix = new TResolutionFix(form);
  // Derived from the screen in use, so the factor is 5/4 everywhere: 100 becomes 125 once, and the
  // later calls add nothing.
  fix->DesignRes = qRound(form.screen()->logicalDotsPerInch()) * 5 / 4;
  fix->FixResolution();
  fix->FixResolution();
  FixResolutionOf(form);
  EXPECT_EQ(box->geometry(), QRect(125, 50, 250, 30));
  EXPECT_EQ(panel->geometry(), laid_out);
}

}  // namespace
}  // namespace vantorel::test
