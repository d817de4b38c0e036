/*
 * Drives the import dialog from the administration menu through a one-column CSV file to a new
 * company record. The dialog's script is queued first, because choosing the menu item sets it off.
 */
#include "base/replacement.h"
#include "main_window_fixture.h"

namespace vantorel::test {
namespace {

using ImportCommand = MainWindowTest;

TEST_F(ImportCommand, AddsCompaniesFromTheAdministrationMenu) {
  const Path file = office.ProgramDir() / "firms.csv";
  ReplaceFile(file, "Name\r\nAcme\r\n");
  TMainForm& main = Start();
  Choose(main, "AdministrationItem");
  ExpectDialog("ImportExportForm", [&](QDialog& form) {
    ExpectFileDialog(file);
    Click(form, "SpeedButtonFile");
    ChooseItem(form, "FileFields", 0);
    ChooseItem(form, "FieldsList", 0);
    Click(form, "AssignBtn");
    ExpectMessage(Msg::ConfirmBackupBeforeImport, Answer::Yes);
    ExpectMessage(Msg::ExchangeDone);
    Click(form, "GoBtn");
    Click(form, "CloseBtn");
  });
  Choose(main, "ImportItem");
  // The file says "Acme", but the record is looked up as "ACME".
  EXPECT_TRUE(Table(admin.Companies()).Lookup("C_NAME", {"ACME"}));
}

}  // namespace
}  // namespace vantorel::test
