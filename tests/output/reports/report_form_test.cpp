#include <QFontDialog>

#include "output/text_lines.h"
#include "report_fixture.h"

namespace vantorel::test {
namespace {

using enum ReportSource;

class ReportFormTest : public ReportWindowTest {
 protected:
  ReportFormTest() {
    AddCompany("O'BRIEN & SONS",
               {{"C_CITY", "DUBLIN"}, {"COUNTRY_ID", 23}, {"C_ADDRESS2", "DOCK 4"}});
    AddCompany("ΑΙΓΑΙΟ Α.Ε.", {{"C_CITY", "ΠΕΙΡΑΙΑΣ"}, {"COUNTRY_ID", 19}});
    AddCompany("BAUER GMBH", {{"C_CITY", "HAMBURG"}, {"COUNTRY_ID", 18}});
  }

  static void EditField(QWidget& form, const QString& title) {
    auto& list = Find<QListWidget>(form, "QueryFields");
    Click(list, PlaceOf(list, title));
  }

  const Path save_dir = admin.User.PrivateDir / "SAVE";
};

TEST_F(ReportFormTest, FieldsAreChosenMovedFilteredAndSorted) {
  TReportForm& form = OpenReport(Companies, {"City", "Fax", "Company", "Country"});
  EXPECT_EQ(TextOf(form, "Header"), "COMPANIES");
  for (const char* country : {"GREECE", "IREL", "GERM"})
    Fill(form, "FilterCombo", QString(country) + '\n');
  DoubleClickItem(form, "FilterList", "GREECE");
  ChooseItem(form, "SortRadioGroup", 1);
  DoubleClickItem(form, "QueryFields", "Fax");
  EXPECT_EQ(ItemsOf(form, "FileFields").mid(4, 3), QStringList({"Phone 2", "Fax", "E-Mail"}));
  auto& chosen = Find<QListWidget>(form, "QueryFields");
  DragAndDrop(chosen, PlaceOf(chosen, "City"), chosen, {40, chosen.height() - 20});
  EXPECT_EQ(RunAndRead(form),
            QStringList({"BAUER GMBH:GERMANY:HAMBURG", "O'BRIEN & SONS:IRELAND:DUBLIN"}));
  EXPECT_EQ(TextOf(form, "NoOfRecords"), "Record(s): 2");

  EditField(form, "Company");
  Fill(form, "FromEdit", "o'b");
  Fill(form, "EditTitles", "Customer");
  EditField(form, "Country");
  EXPECT_EQ(ItemsOf(form, "FilterList"), QStringList({"IRELAND", "GERMANY"}));
  Click(form, "CheckNot");
  Click(form, "VisibleCheck");
  EXPECT_EQ(RunAndRead(form), QStringList{"ΑΙΓΑΙΟ Α.Ε.:ΠΕΙΡΑΙΑΣ"});
  EXPECT_EQ(Find<TKVDBGrid>(form, "QueryList").Columns()[0]->DisplayLabel(), "Customer");

  ChooseItem(form, "FileCombo", static_cast<int>(People));
  EXPECT_EQ(TextOf(form, "NoOfRecords"), "");
  EXPECT_EQ(ItemsOf(form, "QueryFields"), QStringList());
}

TEST_F(ReportFormTest, WorksFromTheKeyboardInAnyLanguage) {
  auto& form = Open<TReportForm>(admin);
  Focus(Find(form, "FileFields"));
  Press(Qt::Key_Home);
  Type("\n");
  for (int step = 0; step < 3; ++step) Press(Qt::Key_Down);
  Type("\n\n");
  EXPECT_EQ(RunAndRead(form).value(0), "O'BRIEN & SONS:DUBLIN:IRELAND");
  ChooseItem(form, "QueryFields", 2);
  Fill(form, "FilterCombo", "GRE\n");
  TakePicture(form, "reports");
  ExpectDialog("PageSetupForm", [](QDialog& setup) {
    TakePicture(setup, "page-setup");
    Press(Qt::Key_Escape);
  });
  Choose(form, "PageSetupButton");
}

TEST_F(ReportFormTest, SaysWhyThereIsNoReport) {
  TReportForm& form = OpenReport(PeopleAndCompanies, {});
  for (const char* command :
       {"PrintButton", "PreviewReport", "PrintSetupButton", "PageSetupButton", "SaveReport"}) {
    ExpectMessage(Msg::RunReportFirst);
    Choose(form, command);
  }
  ExpectMessage(Msg::NoReportFieldChosen);
  Choose(form, "SeeReport");
  DoubleClickItem(form, "FileFields", "Position");
  ExpectMessage(Msg::ReportNeedsPersonField);
  Choose(form, "SeeReport");
  DoubleClickItem(form, "FileFields", "Date of Birth");
  Fill(form, "ToDateEdit", "31/2/1990");
  TakePicture(form, "reports-dates");
  ExpectMessage("31/2/1990");
  Choose(form, "SeeReport");

  EditField(form, "Date of Birth");
  Fill(form, "ToDateEdit", "");
  RemoveFile(admin.Resource("CPOS.DBF").path);
  ExpectMessage(Msg::PeopleReportFailed, Answer::Ok, "CPOS");
  Choose(form, "SeeReport");

  RemoveFile(admin.Folders.ReportsDir / "crdesc.rpt");
  ExpectMessage("crdesc.rpt");
  ChooseItem(form, "FileCombo", static_cast<int>(Courier));
  EXPECT_EQ(ItemsOf(form, "FileFields") + ItemsOf(form, "QueryFields"), QStringList());
}

TEST_F(ReportFormTest, FiltersOfferOnlyWhatTheUserMaySee) {
  const RecordId boris = office.AddUser("BORIS", "BORIS");
  admin.SettingsOf(boris).Write(settings::kContactsRights, "[1,1]");
  AddRow(admin.Common("PTM_GRP.DBF"), {{"S_USER_ID", boris}, {"PG_ID", 1}, {"PG_NAME", "HIS"}});
  AddRow(admin.Common("PTM_GRP.DBF"), {{"S_USER_ID", 1}, {"PG_ID", 2}, {"PG_NAME", "MINE"}});

  TReportForm& form = OpenReport(Contacts, {"User"});
  Fill(form, "FilterCombo", "ADM\n");
  ExpectMessage(Msg::RightNotGranted);
  Fill(form, "FilterCombo", "BOR\n");
  EXPECT_EQ(ItemsOf(form, "FilterList"), QStringList{"ADMINISTRATOR"});
  Fill(form, "FilterCombo", "A");
  Press(Qt::Key_Up);
  Type("\n");
  EXPECT_EQ(ItemsOf(form, "FilterList"), QStringList());

  ChooseItem(form, "FileCombo", static_cast<int>(PTM));
  DoubleClickItem(form, "FileFields", "Task Group");
  Fill(form, "FilterCombo", "HIS\n");
  EXPECT_EQ(ItemsOf(form, "FilterList"), QStringList{"MINE"});
  DoubleClickItem(form, "FileFields", "Completed");
  ChooseItem(form, "ChoiceComboBox", 2);
  EXPECT_EQ(TextOf(form, "ChoiceComboBox"), "Yes");
}

TEST_F(ReportFormTest, ASavedReportComesBackAsItWas) {
  TReportForm& form = OpenReport(Companies, {"Address 2", "Address", "Company", "Country"});
  for (const char* country : {"IRELAND\n", "GREECE\n"}) Fill(form, "FilterCombo", country);
  ChooseItem(form, "SortRadioGroup", 1);
  EditField(form, "Address");
  Click(form, "VisibleCheck");
  Fill(form, "Header", "Πελάτες\n&D");
  const QStringList rows = RunAndRead(form);
  Find<TKVDBGrid>(form, "QueryList").Columns()[1]->SetDisplayWidth(21);
  ExpectStockDialog("QFontDialog", [](QDialog& dialog) {
    QFont font("DejaVu Sans", 14, QFont::Normal, true);
    font.setStrikeOut(true);
    static_cast<QFontDialog&>(dialog).setCurrentFont(font);
    dialog.accept();
  });
  ChooseItem(form, "FontAreas", 0);
  ExpectFileDialog(save_dir / "first");
  Choose(form, "SaveReport");
  const QStringList lines = ReadLines(save_dir / "first.rpt");
  EXPECT_EQ(lines.mid(0, 4).join('|'), "DejaVu Sans|0|14|0101");
  EXPECT_EQ(
      lines.mid(16, 19).join('|'),
      "0|1.0|1.0|1.0|1.0|1|0|0|1|1.5|0|3|30|21|32|1|========================|4|company.C_ADDRESS2");
  EXPECT_TRUE(lines.contains("2 23 19 "));
  form.close();

  TReportForm& again = OpenReport(Companies, {"Country"});
  Fill(again, "FilterCombo", "GERMANY\n");
  ExpectFileDialog(save_dir / "first.rpt");
  Choose(again, "LoadReport");
  EditField(again, "Country");
  EXPECT_EQ(ItemsOf(again, "FilterList"), QStringList({"IRELAND", "GREECE"}));
  EXPECT_EQ(RunAndRead(again), rows);
  ExpectFileDialog(save_dir / "second.rpt");
  Choose(again, "SaveReport");
  EXPECT_EQ(ReadLines(save_dir / "second.rpt"), lines);
}

TEST_F(ReportFormTest, AFailedSaveOrLoadIsReportedAndLosesNothing) {
  TReportForm& form = OpenReport(Companies, {"City"});
  const QStringList rows = RunAndRead(form);
  WriteLines(save_dir / "cut.rpt", {"Courier", "0", "30"});
  ExpectFileDialog(save_dir / "cut.rpt");
  ExpectMessage(Msg::ReportNotLoaded, Answer::Ok, "cut.rpt");
  Choose(form, "LoadReport");
  EXPECT_EQ(RunAndRead(form), rows);

  WatchFileChanges([](const FileChange&) { throw Error("The disk is full."); });
  ExpectFileDialog(save_dir / "new.rpt");
  ExpectMessage(Msg::ReportNotSaved, Answer::Ok, "full");
  Choose(form, "SaveReport");
  WatchFileChanges({});
  EXPECT_FALSE(Exists(save_dir / "new.rpt"));
}

}  // namespace
}  // namespace vantorel::test
