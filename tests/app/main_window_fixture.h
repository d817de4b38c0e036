#pragma once

#include "app/main_window.h"
#include "harness/window_fixture.h"

namespace vantorel::test {

// Runs the event loop until the condition holds, for as long as a very busy machine may need.
inline bool Eventually(const std::function<bool()>& condition) {
  return QTest::qWaitFor(condition, 60'000);
}

// Where the programs of this build are.
inline Path BuiltProgram(const char* name) {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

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
    if (!Eventually([&] { return !window.FirstPaintPending(); }))
      throw Error("The main window was never painted");
    Activate(window);
    return window;
  }

  Record UserRow(const QString& login) { return Table(admin.Users()).Lookup("S_LOGIN", {login}); }

  void TearDown() override {
    WindowTest::TearDown();
    for (const auto& window : main_windows_) window->hide();
    main_windows_.clear();
  }

 private:
  std::vector<std::unique_ptr<TMainForm>> main_windows_;
};

}  // namespace vantorel::test
