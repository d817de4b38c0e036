#include "controls/radio_group.h"
#include "main_window_fixture.h"

namespace vantorel::test {
namespace {

// Stands for the Deliveries window's rows.
class DeliveryListTest : public MainWindowTest {
 protected:
  DeliveryListTest() {
    for (const bool done : {false, true, false})
      AddRecord(admin, admin.Deliveries(), "R_ID", {{"R_NOTES", "RING"}, {"R_DONE", done}});
    rows.AddCalculatedField("R_COMPANY", FieldType::Text, 38);
    rows.SetColumns({{"R_ZIP", "ZIP", 5, 12},
                     {"R_COMPANY", "COMPANY", 11, 9},
                     {"R_NOTES", "NOTES", 80, 15},
                     {"R_ID", "DEL ID", 5, 17}});
  }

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
  Fill(reports, "Header", "FIRST\nSECOND");
  Fill(reports, "Footer", "OWN");
  TakePicture(main, "main-reports");
  Choose(main, "CompaniesItem");

  main.PrintDeliveryList({rows, "10/03/2026", "HERMES"});
  ASSERT_EQ(main.ActiveWindow(), &reports);
  EXPECT_EQ(TextOf(reports, "Header"),
            admin.GetLangMessage(Msg::DeliveryListTitle) + " : 10/03/2026   -   HERMES\nSECOND");
  EXPECT_EQ(Columns(), "9,38|15,254|17,5");
  EXPECT_THROW(Choose(reports, "SeeReport"), Error);
  ExpectDialog("PageSetupForm", [](QDialog& setup) {
    EXPECT_EQ(TextOf(setup, "Left") + ' ' + TextOf(setup, "Spacing"), "0.2 2.0");
    EXPECT_EQ(Find<TRadioGroup>(setup, "POrientation").ItemIndex(), 1);
    Click(setup, "OkBtn");
  });
  Choose(reports, "PageSetupButton");
  EXPECT_EQ(TextOf(reports, "Footer"), "OWN");
  EXPECT_EQ(TextOf(reports, "NoOfRecords"), admin.GetLangMessage(Msg::RecordCount) + "2");
  rows["R_NOTES"].SetDisplayWidth(30);
  rows["R_ID"].SetIndex(0);

  Choose(main, "CompaniesItem");
  EXPECT_EQ(Columns(), "12,5|9,11|15,80|17,5");
  EXPECT_EQ(TextOf(reports, "Header"), "");
  EXPECT_EQ(TextOf(reports, "NoOfRecords"), admin.GetLangMessage(Msg::RecordCount) + "0");

  main.PrintDeliveryList({rows, "11/03/2026", ""});
  EXPECT_EQ(TextOf(reports, "Header"),
            admin.GetLangMessage(Msg::DeliveryListTitle) + " : 11/03/2026");
  EXPECT_EQ(Columns(), "17,5|9,38|15,30");
  Choose(main, "ReportsItem");
  Choose(reports, "SeeReport");
}

TEST_F(DeliveryListTest, IsAllThatAUserWithoutTheReportsRightGets) {
  admin.Settings().WriteBool(settings::AccessTo(Application::Reports), false);
  TMainForm& main = Start();
  main.Context().FreeResources = [] { return 34; };
  ExpectMessage(Msg::LowResources);
  main.PrintDeliveryList({rows, "10/03/2026", ""});
  main.Context().FreeResources = [] { return 35; };
  main.PrintDeliveryList({rows, "10/03/2026", ""});
  EXPECT_EQ(TextOf(*main.ActiveWindow(), "NoOfRecords"),
            admin.GetLangMessage(Msg::RecordCount) + "2");

  Choose(main, "CompaniesItem");
  EXPECT_EQ(main.Window(Application::Reports), nullptr);
}

}  // namespace
}  // namespace vantorel::test
