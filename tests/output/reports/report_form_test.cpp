/*
 * Drives the report window through its own controls: a test chooses a source and fields, sets
 * filters, runs the report and compares the rows in the grid, the messages or the saved file.
 * Filter, sort, title and visibility controls act on the chosen field being edited, so a test
 * clicks a field in QueryFields before it changes an earlier one. Answers to dialogs and messages
 * are registered before the action that opens them. Saving, printing and the font areas work on a
 * report that has been run, which is why RunAndRead comes before them.
 */
#include <QColorDialog>
#include <QFontDialog>

#include "output/text_lines.h"
#include "report_fixture.h"

namespace vantorel::test {
namespace {

using enum ReportSource;

// The three companies are the whole data of the company reports here. Their country ids come back
// as names in the rows, 23 as IRELAND, 19 as GREECE and 18 as GERMANY, and as bare numbers in a
// saved report.
class ReportFormTest : public ReportWindowTest {
 protected:
  ReportFormTest() {
    AddCompany("O'BRIEN & SONS",
               {{"C_CITY", "DUBLIN"}, {"COUNTRY_ID", 23}, {"C_ADDRESS2", "DOCK 4"}});
    AddCompany("ΑΙΓΑΙΟ Α.Ε.", {{"C_CITY", "ΠΕΙΡΑΙΑΣ"}, {"COUNTRY_ID", 19}});
    AddCompany("BAUER GMBH", {{"C_CITY", "HAMBURG"}, {"COUNTRY_ID", 18}});
  }

  // A single click opens a chosen field's settings; a double click would send the field back to
  // FileFields.
  void EditField(QWidget& form, ReportSource source, const QString& select_expr) {
    auto& list = Find<QListWidget>(form, "QueryFields");
    Click(list, PlaceOf(list, TitleOf(source, select_expr)));
  }

  const Path save_dir = admin.User.PrivateDir / "SAVE";
};

TEST_F(ReportFormTest, FieldsAreChosenMovedFilteredAndSorted) {
  const auto title = [this](const QString& select_expr) { return TitleOf(Companies, select_expr); };
  TReportForm& form = OpenReport(
      Companies, {"company.C_CITY", "company.C_FAX1", "company.C_NAME", "country.COUNTRY_NM"});
  EXPECT_EQ(TextOf(form, "Header"), Find<QComboBox>(form, "FileCombo").itemText(1));
  // The line break enters the text, and a beginning is enough: IREL is listed as IRELAND and GERM
  // as GERMANY.
  for (const char* country : {"GREECE", "IREL", "GERM"})
    Fill(form, "FilterCombo", QString(country) + '\n');
  // A double click takes an entry out of the filter again, so only IRELAND and GERMANY are left to
  // let rows through.
  DoubleClickItem(form, "FilterList", "GREECE");
  ChooseItem(form, "SortRadioGroup", 1);
  DoubleClickItem(form, "QueryFields", title("company.C_FAX1"));
  // A field given back returns to its described place, between its old neighbours, and not to the
  // end of the list. The other three chosen fields are still missing from it.
  EXPECT_EQ(ItemsOf(form, "FileFields").mid(4, 3),
            TitlesOf(Companies, {"company.C_TEL2", "company.C_FAX1", "company.C_E_MAIL"}));
  auto& chosen = Find<QListWidget>(form, "QueryFields");
  // Dropping the city near the bottom edge makes the order name, country, city, which the cells of
  // the rows below follow.
  DragAndDrop(chosen, PlaceOf(chosen, title("company.C_CITY")), chosen, {40, chosen.height() - 20});
  EXPECT_EQ(RunAndRead(form),
            QStringList({"BAUER GMBH:GERMANY:HAMBURG", "O'BRIEN & SONS:IRELAND:DUBLIN"}));
  EXPECT_EQ(TextOf(form, "NoOfRecords"), Counted(Msg::RecordCount, 2));

  EditField(form, Companies, "company.C_NAME");
  Fill(form, "FromEdit", "o'b");
  Fill(form, "EditTitles", "Customer");
  EditField(form, Companies, "country.COUNTRY_NM");
  EXPECT_EQ(ItemsOf(form, "FilterList"), QStringList({"IRELAND", "GERMANY"}));
  // The filter now keeps what is not listed, so the Irish and the German company drop out. The
  // Greek name passes the lower bound "o'b" because Greek letters sort after Latin ones. Hiding
  // the country takes away its cell but not its filter, hence two cells in the one row left.
  Click(form, "CheckNot");
  Click(form, "VisibleCheck");
  EXPECT_EQ(RunAndRead(form), QStringList{"ΑΙΓΑΙΟ Α.Ε.:ΠΕΙΡΑΙΑΣ"});
  EXPECT_EQ(Find<TKVDBGrid>(form, "QueryList").Columns()[0]->DisplayLabel(), "Customer");

  // Another source has other fields, so neither the chosen fields nor the old record count may
  // stay.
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
  // No arrow key comes between these two Enters, yet they choose city and then country: the list
  // has to keep a current item when a chosen field leaves it.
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
  // None of these commands has anything to work on before the first run, so each must answer with
  // the same message instead of opening its dialog.
  for (const char* command : {"PrintButton", "PreviewReport", "PrintSetupButton", "PageSetupButton",
                              "SaveReport", "Design", "ExportReport"}) {
    ExpectMessage(Msg::RunReportFirst);
    Choose(form, command);
  }
  ExpectMessage(Msg::NoReportFieldChosen);
  Choose(form, "SeeReport");
  // A position alone names no person, so this source refuses to run until a field of the person,
  // here the birth date, is chosen too.
  DoubleClickItem(form, "FileFields", TitleOf(PeopleAndCompanies, "comppos.CPOS_NM"));
  ExpectMessage(Msg::ReportNeedsPersonField);
  Choose(form, "SeeReport");
  const QString birth = TitleOf(PeopleAndCompanies, "people.P_DOB");
  DoubleClickItem(form, "FileFields", birth);
  // February has no 31st day. The message quotes the text as typed, so that the user can find it.
  Fill(form, "ToDateEdit", "31/2/1990");
  TakePicture(form, "reports-dates");
  ExpectMessage("31/2/1990");
  Choose(form, "SeeReport");

  EditField(form, PeopleAndCompanies, "people.P_DOB");
  // The bad date has to go first, or its message would come again before the missing table is
  // noticed.
  Fill(form, "ToDateEdit", "");
  RemoveFile(admin.Resource("CPOS.DBF").path);
  ExpectMessage(Msg::PeopleReportFailed, Answer::Ok, "CPOS");
  Choose(form, "SeeReport");

  RemoveFile(admin.Folders.ReportsDir / "crdesc.rpt");
  ExpectMessage("crdesc.rpt");
  ChooseItem(form, "FileCombo", static_cast<int>(Courier));
  // Without a description there are no fields to offer, and those of the source before must not
  // stay either.
  EXPECT_EQ(ItemsOf(form, "FileFields") + ItemsOf(form, "QueryFields"), QStringList());
}

TEST_F(ReportFormTest, FiltersOfferOnlyWhatTheUserMaySee) {
  const RecordId boris = office.AddUser("BORIS", "BORIS");
  // These rights keep the administrator from the contacts of BORIS, so his name is refused as a
  // filter below and only ADMINISTRATOR is listed.
  admin.SettingsOf(boris).Write(settings::kContactsRights, "[1,1]");
  AddRow(admin.Common("PTM_GRP.DBF"), {{"S_USER_ID", boris}, {"PG_ID", 1}, {"PG_NAME", "HIS"}});
  AddRow(admin.Common("PTM_GRP.DBF"), {{"S_USER_ID", 1}, {"PG_ID", 2}, {"PG_NAME", "MINE"}});

  TReportForm& form = OpenReport(Contacts, {"owner.S_USERNAME"});
  Fill(form, "FilterCombo", "ADM\n");
  ExpectMessage(Msg::RightNotGranted);
  Fill(form, "FilterCombo", "BOR\n");
  EXPECT_EQ(ItemsOf(form, "FilterList"), QStringList{"ADMINISTRATOR"});
  Fill(form, "FilterCombo", "A");
  Press(Qt::Key_Up);
  Type("\n");
  EXPECT_EQ(ItemsOf(form, "FilterList"), QStringList());

  ChooseItem(form, "FileCombo", static_cast<int>(PTM));
  DoubleClickItem(form, "FileFields", TitleOf(PTM, "groups.PG_NAME"));
  // The group HIS belongs to the other user and is not offered; what gets listed is MINE, the
  // administrator's own.
  Fill(form, "FilterCombo", "HIS\n");
  EXPECT_EQ(ItemsOf(form, "FilterList"), QStringList{"MINE"});
  DoubleClickItem(form, "FileFields", TitleOf(PTM, "ptm.T_DONE_P"));
  // The box counts from 0 and ListItem from 1, so index 2 showing item 2 means that one entry
  // stands before the texts of the list file.
  ChooseItem(form, "ChoiceComboBox", 2);
  EXPECT_EQ(TextOf(form, "ChoiceComboBox"), ListItem("l_yesno.rpt", 2));
}

// Another user's rights on his contacts that cannot be read are told, and no contacts are offered
// until they can be.
TEST_F(ReportFormTest, RightsOnContactsThatCannotBeReadAreToldBeforeAnyContactIsOffered) {
  const RecordId boris = office.AddUser("BORIS", "BORIS");
  admin.SettingsOf(boris).Write(settings::kContactsRights, "[1,x]");
  TReportForm& form = OpenReport(Companies, {"company.C_NAME"});
  const QStringList offered = ItemsOf(form, "FileFields");
  ExpectMessage("[1,x]");
  ChooseItem(form, "FileCombo", static_cast<int>(Contacts));
  // The refused choice must be undone as a whole: the box, the fields on offer and the chosen
  // fields all still belong to Companies.
  EXPECT_EQ(Find<QComboBox>(form, "FileCombo").currentIndex(), static_cast<int>(Companies));
  EXPECT_EQ(ItemsOf(form, "FileFields"), offered);
  EXPECT_EQ(ItemsOf(form, "QueryFields"), TitlesOf(Companies, {"company.C_NAME"}));

  // The same window accepts the choice once the text can be read, so the rights are read at each
  // change of source and not just when the window opens.
  admin.SettingsOf(boris).Write(settings::kContactsRights, "[1,0]");
  ChooseItem(form, "FileCombo", static_cast<int>(Contacts));
  EXPECT_EQ(Find<QComboBox>(form, "FileCombo").currentIndex(), static_cast<int>(Contacts));
  DoubleClickItem(form, "FileFields", TitleOf(Contacts, "owner.S_USERNAME"));
  RunAndRead(form);
  ExpectFileDialog(save_dir / "contacts");
  Choose(form, "SaveReport");

  // Nor does a saved report of contacts come back.
  admin.SettingsOf(boris).Write(settings::kContactsRights, "[1,x]");
  // Going back to Companies first gives the failed load a different source to leave in place.
  ChooseItem(form, "FileCombo", static_cast<int>(Companies));
  ExpectFileDialog(save_dir / "contacts.rpt");
  ExpectMessage(Msg::ReportNotLoaded, Answer::Ok, "[1,x]");
  Choose(form, "LoadReport");
  EXPECT_EQ(Find<QComboBox>(form, "FileCombo").currentIndex(), static_cast<int>(Companies));
}

// A column without a saved width is as wide as its field, however long its title, and is saved so.
TEST_F(ReportFormTest, AColumnWithoutASavedWidthIsAsWideAsItsField) {
  TReportForm& form = OpenReport(Companies, {"company.C_L_CHANGE", "company.C_NAME"});
  // With a title no longer than the field, the width of 7 below would prove nothing.
  ASSERT_GT(TitleOf(Companies, "company.C_L_CHANGE").size(), 7);
  RunAndRead(form);
  EXPECT_EQ(Find<TKVDBGrid>(form, "QueryList").Columns()[0]->DisplayWidth(), 7);
  ExpectFileDialog(save_dir / "narrow");
  Choose(form, "SaveReport");
  EXPECT_EQ(ReadLines(save_dir / "narrow.rpt").mid(27, 3).join('|'), "2|7|38");
}

// The titles and the rows of the grid show in the colours that they print in.
TEST_F(ReportFormTest, TheGridShowsTheColoursOfItsTitlesAndRows) {
  TReportForm& form = OpenReport(Companies, {"company.C_NAME"});
  RunAndRead(form);
  auto& grid = Find<TKVDBGrid>(form, "QueryList");
  // Looks for one dot near the wanted colour, as smoothed letters have few dots of the pure one.
  // The three differences must add up to less than 90: (20, 20, 190) is 50 away from the blue and
  // is found, while black is 200 away and is not.
  const auto shows = [&](QRect cell, QColor wanted) {
    const QImage image = grid.viewport()->grab(cell).toImage();
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QColor dot = image.pixelColor(x, y);
        if (std::abs(dot.red() - wanted.red()) + std::abs(dot.green() - wanted.green()) +
                std::abs(dot.blue() - wanted.blue()) <
            90)
          return true;
      }
    }
    return false;
  };
  const QColor blue(0, 0, 200), red(200, 0, 0);
  // Row -1 is the title row. Neither colour may be there yet, or finding it later would not show
  // that the dialog put it there.
  EXPECT_FALSE(shows(grid.CellRect(0, -1), blue));
  EXPECT_FALSE(shows(grid.CellRect(0, 1), red));
  for (const auto& [area, colour] : {std::pair(1, blue), {2, red}}) {
    ExpectStockDialog("QFontDialog", [this, colour](QDialog& dialog) {
      // The colour dialog opens from inside the font dialog, so its answer is registered while
      // that one is open.
      ExpectStockDialog("QColorDialog", [colour](QDialog& colors) {
        static_cast<QColorDialog&>(colors).setCurrentColor(colour);
        colors.accept();
      });
      Click(dialog, "ColorBtn");
      dialog.accept();
    });
    ChooseItem(form, "FontAreas", area);
  }
  Settle();
  EXPECT_TRUE(shows(grid.CellRect(0, -1), blue)) << "the titles";
  EXPECT_TRUE(shows(grid.CellRect(0, 1), red)) << "a row";
  EXPECT_FALSE(shows(grid.CellRect(0, 1), blue));
}

// OK without a change changes nothing, and an italic text leaves the titles upright, in the window
// as on the page.
TEST_F(ReportFormTest, TheFontDialogOpensOnTheFontInEffectAndEachAreaKeepsItsOwn) {
  TReportForm& form = OpenReport(Companies, {"company.C_NAME"});
  RunAndRead(form);
  auto& grid = Find<TKVDBGrid>(form, "QueryList");
  for (const int area : {0, 1, 2, 3}) {
    ExpectStockDialog("QFontDialog", [area](QDialog& dialog) {
      const QFont shown = static_cast<QFontDialog&>(dialog).currentFont();
      EXPECT_FALSE(shown.italic()) << area;
      // Areas 0 and 1 start bold, 2 and 3 do not.
      EXPECT_EQ(shown.bold(), area < 2) << area;
      dialog.accept();
    });
    ChooseItem(form, "FontAreas", area);
  }
  const auto upright = [](const QFont& font) { return !font.italic(); };
  EXPECT_TRUE(upright(grid.font()));
  EXPECT_TRUE(upright(Find<QWidget>(form, "Header").font()));
  EXPECT_TRUE(upright(Find<QWidget>(form, "Footer").font()));

  ExpectStockDialog("QFontDialog", [](QDialog& dialog) {
    auto& fonts = static_cast<QFontDialog&>(dialog);
    QFont italic = fonts.currentFont();
    italic.setItalic(true);
    // Qt lets a style name win over the italic flag when it matches a font, so a name left from
    // the upright font could undo the line above.
    italic.setStyleName({});
    fonts.setCurrentFont(italic);
    dialog.accept();
  });
  ChooseItem(form, "FontAreas", 2);
  // The rows use the grid's own font, from which the titles take whatever their font leaves unset.
  // A title font that did not say it is upright would turn italic here.
  EXPECT_TRUE(grid.font().italic());
  // As the painter takes it, with what it does not set from the grid's own font.
  EXPECT_TRUE(upright(grid.TitleFont().resolve(grid.font())));
  EXPECT_TRUE(grid.TitleFont().bold());
}

TEST_F(ReportFormTest, ASavedReportComesBackAsItWas) {
  TReportForm& form = OpenReport(Companies, {"company.C_ADDRESS2", "company.C_ADDRESS",
                                             "company.C_NAME", "country.COUNTRY_NM"});
  for (const char* country : {"IRELAND\n", "GREECE\n"}) Fill(form, "FilterCombo", country);
  ChooseItem(form, "SortRadioGroup", 1);
  EditField(form, Companies, "company.C_ADDRESS");
  Click(form, "VisibleCheck");
  Fill(form, "Header", "Πελάτες\n&D");
  const QStringList rows = RunAndRead(form);
  // The hidden C_ADDRESS gets no column, so column 1 is C_NAME.
  Find<TKVDBGrid>(form, "QueryList").Columns()[1]->SetDisplayWidth(21);
  ExpectStockDialog("QFontDialog", [this](QDialog& dialog) {
    QFont font("DejaVu Sans", 14, QFont::Normal, true);
    font.setStrikeOut(true);
    static_cast<QFontDialog&>(dialog).setCurrentFont(font);
    ExpectStockDialog("QColorDialog", [](QDialog& colors) {
      static_cast<QColorDialog&>(colors).setCurrentColor(QColor(0, 0, 200));
      colors.accept();
    });
    Click(dialog, "ColorBtn");
    dialog.accept();
  });
  ChooseItem(form, "FontAreas", 0);
  EXPECT_EQ(Find<QPlainTextEdit>(form, "Header").palette().color(QPalette::Text),
            QColor(0, 0, 200));
  ExpectFileDialog(save_dir / "first");
  Choose(form, "SaveReport");
  const QStringList lines = ReadLines(save_dir / "first.rpt");
  // The colour is one number with blue in the highest of three bytes: 200 * 65536 = 13107200. Of
  // the four flags two are set, for italic and strike-out.
  EXPECT_EQ(lines.mid(0, 4).join('|'), "DejaVu Sans|13107200|14|0101");
  // The 3 is the number of visible columns and 30, 21, 32 are their widths, with the 21 set above.
  // The 4 after the line of equals signs counts the chosen fields, the hidden one included.
  EXPECT_EQ(
      lines.mid(16, 19).join('|'),
      "0|1.0|1.0|1.0|1.0|1|0|0|1|1.5|0|3|30|21|32|1|========================|4|company.C_ADDRESS2");
  // A filter by country is saved as the number of entries and then their ids in the order chosen:
  // IRELAND is 23 and GREECE 19.
  EXPECT_TRUE(lines.contains("2 23 19 "));
  form.close();

  // The new window starts with a field and a filter of its own, which loading has to replace and
  // not add to.
  TReportForm& again = OpenReport(Companies, {"country.COUNTRY_NM"});
  Fill(again, "FilterCombo", "GERMANY\n");
  ExpectFileDialog(save_dir / "first.rpt");
  Choose(again, "LoadReport");
  EditField(again, Companies, "country.COUNTRY_NM");
  EXPECT_EQ(ItemsOf(again, "FilterList"), QStringList({"IRELAND", "GREECE"}));
  EXPECT_EQ(RunAndRead(again), rows);
  ExpectFileDialog(save_dir / "second.rpt");
  Choose(again, "SaveReport");
  // Equal files show that fonts, widths, header and filters all survive loading, another run and
  // saving.
  EXPECT_EQ(ReadLines(save_dir / "second.rpt"), lines);
}

TEST_F(ReportFormTest, AFailedSaveOrLoadIsReportedAndLosesNothing) {
  TReportForm& form = OpenReport(Companies, {"company.C_CITY"});
  const QStringList rows = RunAndRead(form);
  // Three lines end long before the chosen fields, so the load fails part way; the same rows
  // afterwards show that nothing of it was taken over.
  WriteLines(save_dir / "cut.rpt", {"Courier", "0", "30"});
  ExpectFileDialog(save_dir / "cut.rpt");
  ExpectMessage(Msg::ReportNotLoaded, Answer::Ok, "cut.rpt");
  Choose(form, "LoadReport");
  EXPECT_EQ(RunAndRead(form), rows);

  // Makes any change to a file fail as a full disk would. The save must report that text and leave
  // no file under the new name.
  WatchFileChanges([](const FileChange&) { throw Error("The disk is full."); });
  ExpectFileDialog(save_dir / "new.rpt");
  ExpectMessage(Msg::ReportNotSaved, Answer::Ok, "full");
  Choose(form, "SaveReport");
  // Without this the handler would go on throwing at later file changes.
  WatchFileChanges({});
  EXPECT_FALSE(Exists(save_dir / "new.rpt"));
}

}  // namespace
}  // namespace vantorel::test
