/*
 * Prepares the offices that the window figures are measured on, and measures windows on them.
 * OfficeWith starts Qt if need be, installs and fills an office on first use, and hands the same
 * one out afterwards; MeasureBySize then times one action on the large and on the small office.
 * FillRoot and PrintResidentMemory work on a folder given by the caller instead.
 */
#include "window_figure.h"

#include <unistd.h>

#include <QApplication>
#include <fstream>
#include <iostream>
#include <list>

#include "contacts/companies_form.h"
#include "sample/sample_data.h"
#include "setup/installation.h"

namespace vantorel::bench {
namespace {

void StartApplication() {
  if (QApplication::instance() != nullptr) return;
  // Must be set before the QApplication is made, which reads it to choose its platform.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  // QApplication keeps references to the count and the array, so both have to outlive it.
  static int argument_count = 1;
  static char name[] = "vantorel-bench";
  static char* arguments[] = {name, nullptr};
  new QApplication(argument_count, arguments);
  ApplyProgramLook();
}

AppContext& LogIn(const Path& root) {
  // A list, because its elements stay where they are as others are added; callers keep the
  // references.
  static std::list<AppContext> users;
  AppContext& user = users.emplace_back(root);
  user.User = CurrentUser::From(Table(user.Users()).Lookup("S_LOGIN", {"ADMIN"}));
  user.AssignFiles(DatabaseKind::Shared);
  return user;
}

}  // namespace

AppContext& OfficeWith(Fill fill, int rows) {
  static std::map<std::pair<Fill, int>, AppContext*> offices;
  StartApplication();
  // A new key yields a null slot here, already counted in size() below, so the first folder is
  // "office1".
  AppContext*& user = offices[{fill, rows}];
  if (user != nullptr) return *user;
  const Path root = ScratchFolder() / ("office" + std::to_string(offices.size()));
  Install({root, ScratchFolder(), {}});
  {
    // Another user fills it, so that the one who is measured has nothing in his caches.
    AppContext& filler = LogIn(root);
    sample::FillStaffAndLists(filler);
    fill(filler, rows);
  }
  return *(user = &LogIn(root));
}

void ShowAndPaint(TChildForm& form) {
  form.Present();
  form.resize(1016, 660);
  form.show();
  form.FormActivate();
  QApplication::processEvents();
  form.repaint();
}

Result MeasureBySize(Fill fill, const std::function<void(AppContext&)>& use) {
  AppContext& large = OfficeWith(fill, kManyRows);
  AppContext& small = OfficeWith(fill, kFewRows);
  return Measure({[&] { use(large); }}, {[&] { use(small); }}, 15);
}

void FillRoot(const Path& root, int rows) {
  AppContext& user = LogIn(root);
  if (Table(user.Companies()).Lookup("C_NAME1", {}))
    throw Error(root.string() + " has companies already.");
  sample::FillOffice(user, rows);
}

void PrintResidentMemory(const Path& root) {
  StartApplication();
  TCompaniesForm form(LogIn(root));
  ShowAndPaint(form);
  // The second number in statm is the resident size in pages; the first is read just to get past
  // it. 25,000 pages of 4,096 bytes print as 102.4.
  double total_pages = 0, resident_pages = 0;
  std::ifstream("/proc/self/statm") >> total_pages >> resident_pages;
  std::cout << resident_pages * getpagesize() / 1e6 << '\n';
  form.hide();
}

}  // namespace vantorel::bench
