/*
 * Checks two indicators by what they show: a panel clock that a click switches from the time to
 * the free resources, and a progress gauge that stays within its range. The test itself supplies
 * the time, the lock keys and the resources.
 */
#include "controls/panel_clock.h"
#include "controls/progress_form.h"
#include "controls/trial_form.h"

namespace vantorel::test {
namespace {

using IndicatorsTest = WindowTest;

// A cell in the alert font ends in "!".
bool ComesToShow(const TKVPanelClock& clock, const QStringList& wanted) {
  // The clock redraws in its own time, so the wanted cells are waited for instead of being read at
  // once.
  return QTest::qWaitFor([&] {
    QStringList shown;
    for (const auto& cell : clock.ShownCells()) shown << cell.text + (cell.alert ? "!" : "");
    return shown == wanted;
  });
}

TEST_F(IndicatorsTest, TheClockFollowsTimeAndKeysAndAClickShowsTheResources) {
  auto* clock = new TKVPanelClock(admin);
  clock->SetShowKeyStates(true);
  Open<TrialForm>(admin, [&](TrialForm&) { return Column{Stretch(), Row{Stretch(), clock}}; });
  EXPECT_TRUE(ComesToShow(*clock, {"10:20:00", "", "", ""}));
  office.Now = office.Now.addSecs(1);
  clock->ReadKeys = [] { return LockKeys{.caps = true}; };
  EXPECT_TRUE(ComesToShow(*clock, {"10:20:01", "", "CAPS", ""}));
  TakePicture(*clock, "clock");

  admin.FreeResources = [] { return 15; };
  Click(*clock);
  EXPECT_TRUE(ComesToShow(*clock, {"GDI:15%!", "SYS:15%!", "USR:15%!"}));
  EXPECT_EQ(clock->Hint, "Click to see clock");
  TakePicture(*clock, "clock-resources");
  // Were clicks still allowed, the next one would bring the time back.
  clock->AllowClick = false;
  Click(*clock);
  EXPECT_EQ(clock->PanelMode(), pmResources);
}

TEST_F(IndicatorsTest, ProgressStaysWithinItsRange) {
  TProgressForm form(nullptr, admin);
  const auto& gauge = Find<QProgressBar>(form, "ProgressGauge");
  form.SetProgressMax(0);
  form.show();
  form.AddProgress(1);
  EXPECT_EQ(gauge.text(), "0%");
  form.SetProgressMax(4);
  form.SetProgressLabel("CVANTORE.DBF");
  form.AddProgress(3);
  // 3 of 4 is 75%; 2 more would make 5, so that step is left out. The earlier step against a
  // maximum of 0 does not count either.
  form.AddProgress(2);
  EXPECT_EQ(gauge.text(), "75%");
  TakePicture(form, "progress");
}

}  // namespace
}  // namespace vantorel::test
