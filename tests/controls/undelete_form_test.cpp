/*
 * Runs the undelete dialog over a table whose rows have all been deleted. The handler given to
 * ExpectDialog comes first and plays the user once UndeleteRecords opens the dialog; the lines
 * after that call check the caller's cursor or the table. The fixture gives the cursor an index, a
 * range, columns and a calculated field, to show what the dialog takes over and what it leaves
 * alone.
 */
#include "controls/undelete_form.h"

#include <QMessageBox>

#include "controls/grid.h"
#include "controls/trial_form.h"

namespace vantorel::test {
namespace {

using Rows = std::vector<QStringList>;

class UndeleteTest : public WindowTest {
 protected:
  UndeleteTest() {
    for (const auto& [name, company] : {std::pair("ADAMS", 7), {"BROWN", 7}, {"CLARK", 8}})
      AddRecord(admin, admin.People(), "P_ID", {{"P_L_NAME", name}, {"C_ID", company}});
    people.Open(admin.People(), "LASTFIRST1");
    while (!people.IsEmpty()) people.Delete();
    // FIRM is not stored in the file; the dialog can show it only by taking the field and its
    // calculation from the caller.
    people.AddCalculatedField("FIRM", FieldType::Text, 12);
    people.OnCalcFields = [this] { people["FIRM"].Set("Firm " + people["C_ID"].AsString()); };
    people.SetColumns({{"P_L_NAME", "Surname"}, {"FIRM", "Company"}});
    people.SetIndexName("C_ID");
    // The range leaves out CLARK of company 8, yet the dialog lists him, as it does not inherit
    // the range.
    people.SetRangeTo({7});
  }

  static Rows Listed(QDialog& dialog) {
    return Find<TKVDBGrid>(dialog, "UndeleteGrid").ShownTexts();
  }

  Table people;
  TrialForm& form = Open<TrialForm>(admin, [](TrialForm&) { return Stretch(); });
};

TEST_F(UndeleteTest, BringsBackTheChosenRowsIntoTheCallersOwnOrderAndRange) {
  ExpectDialog("UndeleteForm", [](QDialog& dialog) {
    EXPECT_EQ(Listed(dialog),
              (Rows{{"ADAMS", "Firm 7"}, {"BROWN", "Firm 7"}, {"CLARK", "Firm 8"}}));
    Press(Qt::Key_Down);
    TakePicture(dialog, "undelete");
    Click(dialog, "UndeleteBtn");
    // BROWN is gone from the list after the first click and the cursor stands on CLARK, so this
    // click brings him back.
    Click(dialog, "UndeleteBtn");
    EXPECT_EQ(Listed(dialog), (Rows{{"ADAMS", "Firm 7"}}));
    Press(Qt::Key_Escape);
  });
  UndeleteRecords(form, people);
  EXPECT_EQ(people["P_L_NAME"].AsString(), "BROWN");
  // CLARK is outside the range of company 7, so the cursor counts one row although the table has
  // two again.
  EXPECT_EQ(people.CountRows(), 1);
  EXPECT_EQ(RowsOf(admin.People(), "LASTFIRST1").size(), 2);
}

TEST_F(UndeleteTest, TheCallerLimitsWhatIsShownAndMayRefuseARow) {
  bool allowed = false;
  ExpectDialog("UndeleteForm", [&](QDialog& dialog) {
    ExpectMessage(Msg::MayNotEditEntry);
    Click(dialog, "UndeleteBtn");
    EXPECT_EQ(Listed(dialog), (Rows{{"CLARK", "Firm 8"}}));
    allowed = true;
    Click(dialog, "UndeleteBtn");
    EXPECT_FALSE(Find(dialog, "UndeleteBtn").isEnabled());
    Click(dialog, "CloseBtn");
  });
  UndeleteRecords(
      form, people, [](const Record& row) { return row["C_ID"] == 8; },
      [&](const Record& row, const Handler& undelete) {
        // Refuse has to leave this handler by an exception, otherwise undelete would run on the
        // next line.
        if (!allowed) admin.Refuse(Msg::MayNotEditEntry);
        undelete();
        EXPECT_EQ(row["P_L_NAME"].AsString(), "CLARK");
      });
  EXPECT_EQ(RowsOf(admin.People(), "LASTFIRST1").size(), 1);
}

TEST_F(UndeleteTest, ARowThatAnotherUserHoldsIsToldAsANoticeAndStaysDeleted) {
  // A second login locks ADAMS, the row on which the dialog starts. Deleted rows must be shown
  // first, since the table has no others.
  Table held(office.LogIn("ADMIN").People(), "LASTFIRST1");
  held.ShowDeleted(true);
  held.First();
  held.Edit();
  ExpectDialog("UndeleteForm", [this](QDialog& dialog) {
    ExpectStockDialog("QMessageBox", [](QDialog& box) {
      EXPECT_EQ(box.property("message"), static_cast<int>(Msg::RecordLocked));
      EXPECT_EQ(qobject_cast<QMessageBox*>(&box)->icon(), QMessageBox::Information);
      box.reject();
    });
    Click(dialog, "UndeleteBtn");
    EXPECT_EQ(Listed(dialog).size(), 3);
    Click(dialog, "CloseBtn");
  });
  UndeleteRecords(form, people);
  EXPECT_TRUE(people.IsEmpty());
}

}  // namespace
}  // namespace vantorel::test
