/*
 * Tests how an administrator changes labels by clicking controls with Shift and Ctrl held.
 * EditLabel clicks a label and its field, fills in the dialog through a script, and the tests then
 * look for the new text in the windows, in the rows of LANGS.DBF and in the report descriptions.
 * One change may reach several forms, so rows of other forms are checked too.
 */
#include "admin/admin_fixture.h"
#include "admin/report_titles.h"
#include "controls/grid.h"
#include "core/text_file.h"

namespace vantorel::test {
namespace {

constexpr Qt::KeyboardModifiers kShiftCtrl = Qt::ShiftModifier | Qt::ControlModifier;

class LabelEditors : public AdminTest {
 protected:
  QWidget& Companies(const QString& login = "ADMIN") {
    return *Start(login).Window(Application::Companies);
  }

  void EditLabel(QWidget& window, const QString& first, const QString& second,
                 const Script& script) {
    // The first click only picks one half of the pair. The dialog is expected after it, since the
    // second click is the one that opens it.
    Click(Find(window, first), {}, kShiftCtrl);
    ExpectDialog("LangUpdateForm", script);
    Click(Find(window, second), {}, kShiftCtrl);
  }

  Record Row(const QString& form, const QString& object, TextKind kind = TextKind::Caption) {
    // Looks the row up anew at each call, by language, form, object and kind, so a call after an
    // edit sees the stored result.
    return Table(admin.Common("LANGS.DBF"))
        .Lookup("ALL", {admin.CurrentLanguageCode(), form, object, static_cast<int>(kind)});
  }
};

TEST_F(LabelEditors, ALabelChangesInEveryWindowAndInTheReports) {
  const Path description = admin.Folders.ReportsDir / "codesc.rpt";
  // Becomes the expected file: the script makes the one replacement in it, and the comparison at
  // the end then fails if any other line has changed.
  QStringList lines = ReadLines(description);
  QWidget& window = Companies();
  EditLabel(window, "LabelCompanyName", "C_NAME", [&](QDialog& form) {
    EXPECT_FALSE(Find(form, "ResourceNameEdit").isVisible());
    const QString code = admin.CurrentLanguageCode() + ',';
    // Has to run before MainTitleEdit is filled, as it reads the old title from there. With code
    // US and title Company, "US,Company|" becomes "US,Client|".
    lines[1].replace(code + TextOf(form, "MainTitleEdit") + '|', code + "Client|");
    // Each refused character is tried in a different field, and the dialog must stay open after
    // each refusal for the next Fill to work.
    Fill(form, "FormLabelEdit", "A|B");
    ExpectMessage(Msg::CharacterNotAllowed);
    Click(form, "OkBtn");
    Fill(form, "FormLabelEdit", "Customer");
    Fill(form, "MainTitleEdit", "A@B");
    ExpectMessage(Msg::CharacterNotAllowed, Answer::Ok, "@");
    Click(form, "OkBtn");
    Fill(form, "MainTitleEdit", "Client");
    // The closing newline acts as Enter and accepts the dialog, so no click on OkBtn follows.
    Fill(form, "JointTitleEdit", "Firm\n");
  });
  EXPECT_EQ(TextOf(window, "LabelCompanyName"), "Customer");
  // The same label stands on other forms and as a column title. Each of these rows must take the
  // new text and be marked in LA_UCHANGE.
  for (const Record& row :
       {Row("CompaniesForm", "LabelCompanyName"), Row("PeopleForm", "CompanyLabel"),
        Row("SmallCompanyForm", "CompanyNameLabel"),
        Row("CompaniesForm", "CompanyTableC_NAME", TextKind::Title)}) {
    EXPECT_EQ(row["LA_TEXT"].AsString(), "Customer");
    EXPECT_TRUE(row["LA_UCHANGE"].AsBoolean());
  }
  EXPECT_EQ(ReadLines(description), lines);
  EXPECT_EQ(JointReportTitle(admin, "CompaniesForm", "C_NAME")->text, "Firm");
}

TEST_F(LabelEditors, ALookupListIsRenamedAndAChangeOfCaseIsNone) {
  EditLabel(Companies(), "CCAT2_ID", "LabelCategory2", [&](QDialog& form) {
    TakePicture(form, "update-labels");
    // Differs from the present label in case alone, so the row must stay unmarked although the
    // dialog is accepted.
    Fill(form, "FormLabelEdit", TextOf(form, "FormLabelEdit").toUpper());
    Fill(form, "ResourceNameEdit", QString(100, 'X'));
    ExpectMessage(Msg::ListNamesTooLong);
    Click(form, "OkBtn");
    Fill(form, "ResourceNameEdit", "REGION\n");
  });
  EXPECT_FALSE(Row("CompaniesForm", "LabelCategory2")["LA_UCHANGE"].AsBoolean());
  // The names of the lists are stored as one text of items; index 11, counted from 0, is the
  // twelfth.
  EXPECT_EQ(
      SplitList(Row("ResourceForm", "FileCombo", TextKind::Items)["LA_TEXT"].AsString()).value(11),
      "REGION");
}

TEST_F(LabelEditors, AContactsCompanyIsRenamedWhereverACompanyIsNamed) {
  TMainForm& main = Start();
  Click(main, "ContactsButton");
  QWidget& window = *main.Window(Application::Contacts);
  // Kept from before the dialog, to show that Cancel leaves the list names as they were.
  const Record names = Row("ResourceForm", "FileCombo", TextKind::Items);
  EditLabel(window, "MediumLabel", "NMED_ID", [&](QDialog& form) {
    EXPECT_EQ(TextOf(form, "ResourceNameEdit"), SplitList(names["LA_TEXT"].AsString()).value(7));
    Fill(form, "ResourceNameEdit", "CHANNEL");
    Click(form, "CancelBtn");
  });
  EXPECT_EQ(Row("ResourceForm", "FileCombo", TextKind::Items)["LA_TEXT"], names["LA_TEXT"]);
  EXPECT_TRUE(Row("ResourceForm", "FileCombo", TextKind::Items)["LA_UCHANGE"].AsBoolean());

  EditLabel(window, "CompanyNameLabel", "SearchCombo", [&](QDialog& form) {
    EXPECT_FALSE(Find(form, "ResourceNameEdit").isVisible());
    EXPECT_FALSE(Find(form, "JointTitleEdit").isVisible());
    // SearchCombo is what was clicked, but the title offered is the one that belongs to C_ID.
    EXPECT_EQ(TextOf(form, "MainTitleEdit"),
              MainReportTitle(admin, "ContactsForm", "C_ID").value().text);
    Fill(form, "FormLabelEdit", "Client\n");
  });
  EXPECT_EQ(TextOf(window, "CompanyNameLabel"), "Client");
  for (const Record& row :
       {Row("ContactsForm", "CompanyNameLabel"), Row("CompaniesForm", "LabelCompanyName"),
        Row("PeopleForm", "CompanyLabel"), Row("SmallCompanyForm", "CompanyNameLabel"),
        Row("CourrierForm", "LabelCompanyName"),
        Row("BDialerForm", "DialerTableC_NAME", TextKind::Title),
        Row("CompaniesForm", "CompanyTableC_NAME", TextKind::Title)}) {
    EXPECT_EQ(row["LA_TEXT"].AsString(), "Client") << row["LA_FORM"].AsString().toStdString();
    EXPECT_TRUE(row["LA_UCHANGE"].AsBoolean());
  }
}

TEST_F(LabelEditors, AnEntryIsFoundByItsOwnWholeField) {
  const Path description = admin.Folders.ReportsDir / "pedesc.rpt";
  // The entry titled Second begins with P_TEL12 and has P_TEL1 on the next line and in its
  // condition. Taking either as a match would return the wrong title.
  WriteLines(description,
             {"2", "!US,Second|", "0", "people.P_TEL12", "people.P_TEL1", "people.P_TEL1 > 0",
              "<NONE>", "!US,First|", "1", "people.P_TEL1", "", "", "<NONE>", "!GR,Χώρα|", "2",
              "country.NAME", "", "", "(people.COUNTRY_ID IN (#))"});
  admin.User.LanguageIndex = 2;
  // Just the entry whose own field is exactly P_TEL1 counts, hence "First". P_TEL, a mere
  // beginning of both names, finds nothing.
  EXPECT_EQ(MainReportTitle(admin, "PeopleForm", "P_TEL1")->text, "First");
  EXPECT_FALSE(MainReportTitle(admin, "PeopleForm", "P_TEL"));
  const QStringList before = ReadLines(description);
  // This entry is found by its last line, where people.COUNTRY_ID stands inside a condition; the
  // update must leave the file as it is.
  UpdateString(admin, MainReportTitle(admin, "PeopleForm", "COUNTRY_ID").value(), "Country");
  EXPECT_EQ(ReadLines(description), before);
}

TEST_F(LabelEditors, AColumnTitleIsCorrectedWhereItIsClicked) {
  auto& grid = Find<TKVDBGrid>(Companies(), "PeopleList");
  ExpectDialog("GridUpdateForm", [&](QDialog& form) {
    TakePicture(form, "update-grid-labels");
    // Typed without naming a field, so it goes to the one that has the focus when the dialog
    // opens.
    Type("Given name\n");
  });
  // Row -1 is the title row, and column 1 is the one whose DisplayLabel is read next.
  Click(grid, grid.CellRect(1, -1).center(), kShiftCtrl);
  EXPECT_EQ(grid.Columns()[1]->DisplayLabel(), "Given name");
  EXPECT_EQ(Row("CompaniesForm", "PeopleTableP_F_NAME", TextKind::Title)["LA_TEXT"].AsString(),
            "Given name");
}

TEST_F(LabelEditors, NeedAnAdministratorAndATranslatedLanguage) {
  office.AddUser("MARIA", "PAPPA,MARIA");
  QWidget& hers = Companies("MARIA");
  // No dialog or message is expected here: for a user who is no administrator both clicks must
  // pass without effect.
  for (const char* control : {"LabelCompanyName", "C_NAME"})
    Click(Find(hers, control), {}, kShiftCtrl);

  // Language 0 is the built-in one, whose texts cannot be edited, so the first click already
  // brings the message.
  office.ChangeUser("ADMIN", {{"S_LANG", 0}});
  QWidget& his = Companies();
  ExpectMessage(Msg::BuiltInTextsFixed);
  Click(Find(his, "LabelCompanyName"), {}, kShiftCtrl);
}

}  // namespace
}  // namespace vantorel::test
