/*
 * Checks the Reports window of a main window that runs inside the test's own process. The delivery
 * list borrows that window from the user's own report, so the tests go back and forth between the
 * two and compare header, columns and record count at each change. The other tests close
 * applications to a user before he logs in, then check that the sources built on them are gone
 * from the list, from the keyboard and from saved reports. Rights have to be written before Start.
 * Dialogs and messages are announced before the command that raises them.
 */
#include <QListView>

#include "controls/radio_group.h"
#include "files/temp_folder.h"
#include "main_window_fixture.h"

namespace vantorel::test {
namespace {

// Stands for the Deliveries window's rows.
class DeliveryListTest : public MainWindowTest {
 protected:
  // Three deliveries, the middle one done; the delivery list counts the two that are not.
  // R_COMPANY is calculated and has to be added before SetColumns can name it. The numbers of a
  // column are its width and its tag, so ZIP is 5 wide with tag 12.
  DeliveryListTest() {
    for (const bool done : {false, true, false})
      AddRecord(admin, admin.Deliveries(), "R_ID", {{"R_NOTES", "RING"}, {"R_DONE", done}});
    rows.AddCalculatedField("R_COMPANY", FieldType::Text, 38);
    rows.SetColumns({{"R_ZIP", "ZIP", 5, 12},
                     {"R_COMPANY", "COMPANY", 11, 9},
                     {"R_NOTES", "NOTES", 80, 15},
                     {"R_ID", "DEL ID", 5, 17}});
  }

  // Gives the visible columns from left to right as tag,width. The columns set in the constructor
  // read "12,5|9,11|15,80|17,5", so a hidden, moved or resized column shows in one comparison.
  QString Columns() const {
    QStringList columns;
    for (const Field* field : rows.Fields()) {
      if (field->Visible()) columns << QString("%1,%2").arg(field->Tag).arg(field->DisplayWidth());
    }
    return columns.join('|');
  }

  Table rows{admin.Deliveries(), "DATE"};
};

TEST_F(DeliveryListTest, BorrowsTheReportWindowUntilItIsLeft) {
  TMainForm& main = Start();
  Choose(main, "ReportsItem");
  TChildForm& reports = *main.ActiveWindow();
  ChooseItem(reports, "FileFields", 0);
  Type("\n");
  Choose(reports, "SeeReport");
  // Two lines, because the delivery list replaces the first and keeps the second.
  Fill(reports, "Header", "FIRST\nSECOND");
  Fill(reports, "Footer", "OWN");
  TakePicture(main, "main-reports");
  Choose(main, "CompaniesItem");

  main.PrintDeliveryList({rows, "10/03/2026", "HERMES"});
  ASSERT_EQ(main.ActiveWindow(), &reports);
  // The same window now shows the list: its title has taken the place of FIRST, the ZIP column is
  // hidden, and company and notes have grown to 38 and 254.
  EXPECT_EQ(TextOf(reports, "Header"), "Delivery List : 10/03/2026   -   HERMES\nSECOND");
  EXPECT_EQ(Columns(), "9,38|15,254|17,5");
  // While the list has the window, the command to run a report cannot be chosen, and Choose
  // throws.
  EXPECT_THROW(Choose(reports, "SeeReport"), Error);
  ExpectDialog("PageSetupForm", [](QDialog& setup) {
    EXPECT_EQ(TextOf(setup, "Left") + ' ' + TextOf(setup, "Spacing"), "0.2 2.0");
    EXPECT_EQ(Find<TRadioGroup>(setup, "POrientation").ItemIndex(), 1);
    Click(setup, "OkBtn");
  });
  Choose(reports, "PageSetupButton");
  EXPECT_EQ(TextOf(reports, "Footer"), "OWN");
  EXPECT_EQ(TextOf(reports, "NoOfRecords"), "Record(s): 2");
  // Stands for a user who narrows the notes and moves the id to the front. Leaving the window must
  // give the rows their old columns back, yet the next list must open with this layout,
  // "17,5|9,38|15,30".
  rows["R_NOTES"].SetDisplayWidth(30);
  rows["R_ID"].SetIndex(0);

  Choose(main, "CompaniesItem");
  EXPECT_EQ(Columns(), "12,5|9,11|15,80|17,5");
  EXPECT_EQ(TextOf(reports, "Header"), "");
  EXPECT_EQ(TextOf(reports, "NoOfRecords"), "Record(s): 0");

  main.PrintDeliveryList({rows, "11/03/2026", ""});
  // With no courier's name the title ends at the date, without the dash.
  EXPECT_EQ(TextOf(reports, "Header"), "Delivery List : 11/03/2026");
  EXPECT_EQ(Columns(), "17,5|9,38|15,30");
  Choose(main, "ReportsItem");
  // Choose would throw if the command were still blocked, so this line shows that the user's own
  // report has the window again.
  Choose(reports, "SeeReport");
}

TEST_F(DeliveryListTest, IsAllThatAUserWithoutTheReportsRightGets) {
  admin.Settings().WriteBool(settings::AccessTo(Application::Reports), false);
  TMainForm& main = Start();
  // Puts a fixed figure in place of the real measure to test the limit from both sides: 34 brings
  // the message, 35 lets the list open.
  main.Context().FreeResources = [] { return 34; };
  ExpectMessage(Msg::LowResources);
  main.PrintDeliveryList({rows, "10/03/2026", ""});
  main.Context().FreeResources = [] { return 35; };
  main.PrintDeliveryList({rows, "10/03/2026", ""});
  EXPECT_EQ(TextOf(*main.ActiveWindow(), "NoOfRecords"), "Record(s): 2");

  Choose(main, "CompaniesItem");
  // This user may not keep the Reports window, so leaving the list closes it instead of handing it
  // back.
  EXPECT_EQ(main.Window(Application::Reports), nullptr);
}

// A report is made only of what the user may open. ADMIN saves a report on every source; BETA, who
// may not open one application, is not offered the sources made from it, by the list or by the
// keyboard, and his saved reports on them are refused, so that no rows of them reach labels or
// export.
QString ApplicationName(Application application) {
  // Indexed by the value of the enumeration, so the order must follow that of Application, and no
  // value beyond these may be passed. The names end up in test names, where letters, digits and
  // underscores are allowed, so they have no spaces.
  constexpr const char* kNames[] = {"People", "Companies", "Contacts", "Deliveries", "Schedule"};
  return kNames[static_cast<int>(application)];
}

// Runs once for each application that is closed to the user.
class ReportSources : public MainWindowTest, public testing::WithParamInterface<Application> {
 protected:
  static bool IsMadeOf(int source, Application application) {
    using enum Application;
    // One entry for each row of FileCombo, in its order; kSources must match their number. A
    // source is lost when any application in its entry is closed: without People, sources 0 and 2
    // go and four remain.
    static const std::vector<Application> kMadeOf[] = {{People, Companies}, {Companies}, {People},
                                                       {Contacts},          {Courrier},  {PTM}};
    return std::ranges::count(kMadeOf[source], application) > 0;
  }
  static constexpr int kSources = 6;
};

TEST_P(ReportSources, LeaveOutWhatTheUserMayNotOpen) {
  const Application closed = GetParam();
  office.AddUser("BETA", "BETA,BOB");
  office.LogIn("BETA").Settings().WriteBool(settings::AccessTo(closed), false);
  const TempFolder saved;

  TMainForm& his = Start();
  Choose(his, "ReportsItem");
  TChildForm& all = *his.ActiveWindow();
  for (int source = 0; source < kSources; ++source) {
    ChooseItem(all, "FileCombo", source);
    ChooseItem(all, "FileFields", 0);
    Type("\n");
    Choose(all, "SeeReport");
    // The name is given without an extension; the loading below asks for the same name with .rpt,
    // which saving has added.
    ExpectFileDialog(saved / std::to_string(source));
    Choose(all, "SaveReport");
  }

  TMainForm& main = Start("BETA");
  Choose(main, "ReportsItem");
  TChildForm& reports = *main.ActiveWindow();
  auto& combo = Find<QComboBox>(reports, "FileCombo");
  QStringList offered, listed, reached;
  for (int source = 0; source < kSources; ++source) {
    if (!IsMadeOf(source, closed)) offered << combo.itemText(source);
    // Closed sources are hidden rows and not removed ones, so an index means the same source for
    // BETA as for ADMIN.
    if (!qobject_cast<QListView*>(combo.view())->isRowHidden(source))
      listed << combo.itemText(source);
  }
  EXPECT_EQ(listed, offered);
  combo.showPopup();
  TakePicture(*combo.view()->window(), "report-sources-" + ApplicationName(closed));
  combo.hidePopup();
  Focus(combo);
  // End and then Home must land on the first source offered, even if the first row is hidden. As
  // many steps down as there are sources reach the last one for sure; where the choice stays put,
  // the repeat is left out.
  Press(Qt::Key_End);
  Press(Qt::Key_Home);
  for (int step = 0; step < kSources; ++step) {
    if (!reached.contains(combo.currentText())) reached << combo.currentText();
    Press(Qt::Key_Down);
  }
  EXPECT_EQ(reached, offered);

  for (int source = 0; source < kSources; ++source) {
    const int shown = combo.currentIndex();
    ExpectFileDialog(saved / (std::to_string(source) + ".rpt"));
    if (IsMadeOf(source, closed)) {
      ExpectMessage(Msg::ReportSourceClosed, Answer::Ok, combo.itemText(source));
      Choose(reports, "LoadReport");
      // The refused file must change nothing. The two commands after it still ask for a report to
      // be run, so nothing of the file can reach a label or an export.
      EXPECT_EQ(combo.currentIndex(), shown) << "the report in hand stays";
      for (const char* command : {"Design", "ExportReport"}) {
        ExpectMessage(Msg::RunReportFirst);
        Choose(reports, command);
      }
    } else {
      Choose(reports, "LoadReport");
      EXPECT_EQ(combo.currentIndex(), source);
    }
  }
}

// With none of the applications of the reports, the window still opens, and offers nothing.
TEST_F(DeliveryListTest, WithoutAnySourceTheReportWindowOffersNothing) {
  office.AddUser("BETA", "BETA,BOB");
  const UserIniFile settings = office.LogIn("BETA").Settings();
  for (const Application closed : {Application::People, Application::Companies,
                                   Application::Contacts, Application::Courrier, Application::PTM})
    settings.WriteBool(settings::AccessTo(closed), false);
  TMainForm& main = Start("BETA");
  Choose(main, "ReportsItem");
  TChildForm& reports = *main.ActiveWindow();
  // With every row hidden, no source is chosen and there are no fields to pick from. The commands
  // must answer with their usual messages.
  EXPECT_EQ(Find<QComboBox>(reports, "FileCombo").currentIndex(), -1);
  EXPECT_EQ(Find<QListWidget>(reports, "FileFields").count(), 0);
  ExpectMessage(Msg::NoReportFieldChosen);
  Choose(reports, "SeeReport");
  ExpectMessage(Msg::RunReportFirst);
  Choose(reports, "ExportReport");
}

// Names each run after the closed application instead of its number.
std::string ClosedName(const testing::TestParamInfo<Application>& closed) {
  return ApplicationName(closed.param).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EachApplication, ReportSources,
                         testing::Values(Application::People, Application::Companies,
                                         Application::Contacts, Application::Courrier,
                                         Application::PTM),
                         ClosedName);

}  // namespace
}  // namespace vantorel::test
