/*
 * Gives the administration tests a way to run a menu command with a script for its dialog, and
 * helpers for lists and groups. Administer leaves the main window back on its main menu, so calls
 * can follow one another.
 */
#pragma once

#include "app/main_window_fixture.h"

namespace vantorel::test {

class AdminTest : public MainWindowTest {
 protected:
  using Script = std::function<void(QDialog&)>;

  // Runs a command of the administration menu, and closes its dialog after the script.
  void Administer(TMainForm& main, const QString& command, const QString& form,
                  const Script& script) {
    Choose(main, "AdministrationItem");
    // Set up before the command is chosen, because the script has to run while the dialog is open.
    ExpectDialog(form, [&](QDialog& dialog) {
      script(dialog);
      dialog.close();
    });
    Choose(main, command);
    Choose(main, "MainMenuItem");
  }

  static QStringList ItemsOf(const QWidget& form, const QString& name) {
    const auto& list = Find<QListWidget>(form, name);
    QStringList items;
    for (int row = 0; row < list.count(); ++row) items << list.item(row)->text();
    return items;
  }

  static void DoubleClickItem(QWidget& form, const QString& name, int row) {
    auto& list = Find<QListWidget>(form, name);
    DoubleClick(list, list.visualItemRect(list.item(row)).center());
  }

  RecordId AddGroup(const QString& name) {
    return AddRecord(admin, admin.Common("US_GROUP.DBF"), "UG_ID", {{"UG_NAME", name}});
  }
};

}  // namespace vantorel::test
