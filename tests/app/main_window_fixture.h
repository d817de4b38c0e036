#pragma once

#include "app/main_window.h"
#include "harness/window_fixture.h"

namespace vantorel::test {

// The real main window, as a user has it after his login. `admin` only looks at the tables: he is
// another user to the window, so a table that he keeps open stands in the way of exclusive work.
class MainWindowTest : public WindowTest {
 protected:
  // Returns when the user's start-up windows are open; ADMIN's is Companies.
  TMainForm& Start(const QString& login = "ADMIN",
                   TMainForm::ChildFactory make_child = subsystems::MakeChildWindow) {
    TMainForm& window = *main_windows_.emplace_back(
        std::make_unique<TMainForm>(office.LogIn(login), std::move(make_child)));
    window.Start();
    window.showNormal();
    window.resize(1024, 740);
    if (!QTest::qWaitFor([&] { return !window.FirstPaintPending(); }, 60'000))
      throw Error("The main window was never painted");
    Activate(window);
    return window;
  }

  void TearDown() override {
    WindowTest::TearDown();
    for (const auto& window : main_windows_) window->hide();
    main_windows_.clear();
  }

 private:
  std::vector<std::unique_ptr<TMainForm>> main_windows_;
};

}  // namespace vantorel::test
