/*
 * Measures the companies window in three ways: the time to open it, the time to find a company by
 * typing, and the memory that a process holds with it open. The large office is set against the
 * small one in each. The first two run in this process; the memory is taken in a child process
 * that opens the same installation folder.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QProcess>

#include "contacts/companies_form.h"
#include "dataset/text.h"
#include "sample/sample_data.h"
#include "window_figure.h"

namespace vantorel::bench {
namespace {

void FillCompanies(AppContext& user, int rows) { sample::FillCompanies(user, rows); }

void FindByTyping(TCompaniesForm& form, const QString& text) {
  auto* search = form.findChild<QLineEdit*>("SearchCompanyCombo");
  for (const QChar letter : text + '\r') {
    // Qt's key codes for capital letters equal their character codes (T is 0x54), so the text must
    // be in capitals; the added '\r' is sent as Return.
    QKeyEvent key(QEvent::KeyPress, letter == '\r' ? int{Qt::Key_Return} : letter.unicode(), {},
                  letter);
    QApplication::sendEvent(search, &key);
    QApplication::processEvents();
  }
  form.repaint();
  if (!form.findChild<QLineEdit*>("C_NAME")->text().startsWith(text))
    throw Error("The company was not found.");
}

double ResidentMegabytes(int rows) {
  QProcess process;
  process.start("/proc/self/exe",
                {"--resident", FromPath(OfficeWith(FillCompanies, rows).Folders.BaseDir)});
  process.waitForFinished(-1);
  return process.readAllStandardOutput().trimmed().toDouble();
}

const Figure kOpen("open_companies", [] { return MeasureOpening<TCompaniesForm>(FillCompanies); });

const Figure kFind("find_company", [] {
  AppContext& many = OfficeWith(FillCompanies, kManyRows);
  TCompaniesForm large(many), small(OfficeWith(FillCompanies, kFewRows));
  const auto find_two = [](TCompaniesForm& form) {
    // Two names, so that each search has to leave the company that the one before it found.
    return Contender{[&form] {
                       FindByTyping(form, "TIDEWATER");
                       FindByTyping(form, "BEACON");
                     },
                     [&form] { ShowAndPaint(form); }};
  };
  return Measure(find_two(large), find_two(small), 15);
});

// In megabytes.
const Figure kMemory("memory", [] {
  return Result{ResidentMegabytes(kManyRows), ResidentMegabytes(kFewRows)};
});

}  // namespace
}  // namespace vantorel::bench
