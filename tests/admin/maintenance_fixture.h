/*
 * Drives the maintenance dialog for the tests. Maintain runs a script inside it, where Select
 * picks rows by the file name they carry and Complete presses a button that must end in success,
 * while AddCompany and Delete prepare the tables behind the window.
 */
#pragma once

#include "admin/admin_fixture.h"

namespace vantorel::test {

class MaintenanceTest : public AdminTest {
 protected:
  enum Mode { kPrivate, kShared, kCommon };

  void Maintain(TMainForm& main, const Script& script) {
    Administer(main, "MaintenanceItem", "DBUtilsForm", script);
  }

  static void Select(QDialog& form, const QStringList& names) {
    auto& list = Find<QListWidget>(form, "FileList");
    list.clearSelection();
    for (const QString& name : names) {
      QListWidgetItem* item = nullptr;
      for (int row = 0; row < list.count() && item == nullptr; ++row) {
        if (list.item(row)->data(Qt::UserRole).toString() == name) item = list.item(row);
      }
      if (item == nullptr) throw Error(name.toStdString() + " is not listed");
      list.scrollToItem(item);
      // With Control held, a click adds its row to those selected before.
      Click(list, list.visualItemRect(item).center(), Qt::ControlModifier);
    }
  }

  void Complete(QDialog& form, const QString& button, std::optional<Msg> question = {}) {
    // Both messages are announced before the click, because the click itself brings them up.
    if (question) ExpectMessage(*question, Answer::Yes);
    ExpectMessage(Msg::OperationCompleted);
    Click(form, button);
  }

  RecordId AddCompany(const QString& name) {
    return AddRecord(admin, admin.Companies(), "C_ID", {{"C_NAME", name}});
  }

  static void Delete(const TableRef& file, const std::string& tag, RecordId id) {
    Table table(file, tag);
    ASSERT_TRUE(table.FindKey({id}));
    table.Delete();
  }
};

}  // namespace vantorel::test
