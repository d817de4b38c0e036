#pragma once

#include <gmock/gmock.h>

#include <deque>

#include "controls/form.h"
#include "harness/hands.h"
#include "harness/office.h"

namespace vantorel {
class TKVDBGrid;
}

namespace vantorel::test {

// Puts the grid's current cell in the column of `field`.
void SelectColumnOf(TKVDBGrid& grid, std::string_view field);

// Makes the one QApplication, without a display, unless it exists.
void StartApplication();

// Real forms on a fresh installation. A test says beforehand which dialogs it expects, in the order
// in which they appear; any other dialog fails it and is closed. Every form that is shown is also
// checked for texts that have no row in the translation table.
class WindowTest : public testing::Test {
 protected:
  WindowTest();
  ~WindowTest() override;
  void TearDown() override;

  void ExpectMessage(Msg number, Answer answer = Answer::Ok, const QString& containing = {});
  void ExpectMessage(const QString& containing, Answer answer = Answer::Ok);
  // `script` runs while the dialog is open, and must close it.
  void ExpectDialog(const QString& form_name, std::function<void(QDialog&)> script);
  // Types the path into a file dialog; cancels it when the path is empty.
  void ExpectFileDialog(const Path& answer);
  // For Qt's other dialogs, by class name, such as "QColorDialog".
  void ExpectStockDialog(const char* class_name, std::function<void(QDialog&)> script);
  // For a test that compares what its windows say with English words: ADMIN reads English, in
  // the windows that are opened from now on and at his next login, whatever VANTOREL_TEST_LANGUAGE.
  void SpeakEnglish();

  // Shows a window of the main window's kind on its own; it is deleted at the end of the test.
  template <typename Form, typename... Arguments>
  Form& Open(AppContext& user, Arguments&&... arguments) {
    auto form = std::make_unique<Form>(user, std::forward<Arguments>(arguments)...);
    Form& opened = *form;
    Show(std::move(form));
    return opened;
  }

  Office office;
  AppContext& admin = office.LogIn("ADMIN");

 private:
  class Watcher;
  struct Expectation {
    QString description;
    std::function<bool(QDialog&)> matches;
    std::function<void(QDialog&)> script;
  };

  void Show(std::unique_ptr<TChildForm> form);
  void Attend(QDialog& dialog);

  std::deque<Expectation> expected_;
  std::unique_ptr<Watcher> watcher_;
  std::vector<std::unique_ptr<TChildForm>> forms_;
};

}  // namespace vantorel::test
