/*
 * Tests the people window from entry to stored record: adding a person along with a new company,
 * taking the company away again, and working with quick editing switched off. User settings are
 * changed before the window opens, and results are read back from the tables as well as from the
 * form.
 */
#include "app/main_window_fixture.h"
#include "contacts/people_form.h"
#include "sample/sample_data.h"

namespace vantorel::test {
namespace {

using PeopleTest = MainWindowTest;

TEST_F(PeopleTest, APersonGetsACompanyFromQuickEntryAndLosesHisOfficeWithIt) {
  admin.User.DefaultCountryId = 3;
  auto& form = Open<TPeopleForm>(admin);
  Click(form, "NavigatorInsert");
  ExpectMessage(Msg::MissingValue);
  Click(form, "NavigatorPost");
  Type("smith\tjohn");

  // Closing the first dialog must neither save the company nor use up an id; the second dialog
  // shows this by getting id 2.
  ExpectDialog("SmallCompanyForm", [](QDialog& dialog) {
    Type("never saved");
    dialog.close();
  });
  Choose(form, "NewCompany");
  ExpectDialog("SmallCompanyForm", [](QDialog& dialog) {
    Type("harbour optics ltd\t12 mill lane\t10442\tleeds\t020 5550101");
    TakePicture(dialog, "quick-company");
    Type("\n");
  });
  Choose(form, "NewCompany");
  // "har" finds the company just entered, and its telephone appears on the person's form.
  Fill(form, "C_ID", "har\n");
  EXPECT_EQ(TextOf(form, "C_TEL1"), "020 5550101");
  Fill(form, "P_PRV_TEL1", "555");
  Click(form, "NavigatorPost");
  const Record saved = RowsOf(admin.People()).back();
  EXPECT_EQ(saved["C_ID"].AsInteger(), 2) << "the dialog that was closed took no id";
  EXPECT_EQ(saved["COUNTRY_ID"].AsInteger(), 3);
  EXPECT_EQ(saved["P_PRV_TEL1"].AsString(), "555");
  const Record company = RowsOf(admin.Companies()).back();
  EXPECT_EQ(company["CCAT_ID"].AsInteger(), 0);
  EXPECT_TRUE(company["CCAT2_ID"].IsNull()) << "unlike in the Companies window";

  Fill(form, "C_ID", "");
  Click(form, "NavigatorPost");
  // The office telephone belongs to the link with the company, so posting without a company
  // empties it as well.
  EXPECT_TRUE(RowsOf(admin.People()).back()["P_PRV_TEL1"].IsNull());
  EXPECT_FALSE(Find(form, "C_ID").isVisible());
  Click(form, "NavigatorEdit");
  EXPECT_TRUE(Find(form, "C_ID").isVisible());
}

TEST_F(PeopleTest, WithoutQuickEditRecordsChangeOnlyThroughTheButtons) {
  sample::FillStaffAndLists(admin);
  sample::FillCompanies(admin, 40);
  // The account is changed before Start, which then brings up the people window without a button
  // being clicked.
  office.ChangeUser("ADMIN", {{"S_AUTOEDIT", false}, {"S_APPLICAT", "1,"}});
  TMainForm& main = Start();
  QWidget& form = *main.Window(Application::People);
  EXPECT_FALSE(Find(form, "NavigatorNext").isVisible());
  EXPECT_EQ(TextOf(form, "RECORDS"), "80");
  Type("mur\n");
  // Typing no longer starts an edit, so the found name stays as it is until NavigatorEdit is
  // clicked.
  Fill(form, "P_L_NAME", "x");
  EXPECT_EQ(TextOf(form, "P_L_NAME"), "MURPHY");
  Click(form, "NavigatorEdit");
  TakePicture(main, "people");
  // However long the labels are in the user's language.
  EXPECT_EQ(LeftEdge(form, "C_ID"), LeftEdge(form, "P_L_NAME"));
  EXPECT_EQ(LeftEdge(form, "P_PRV_TEL1"), LeftEdge(form, "P_ADDRESS"));
}

}  // namespace
}  // namespace vantorel::test
